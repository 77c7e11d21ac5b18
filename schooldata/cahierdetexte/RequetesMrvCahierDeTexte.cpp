/*
 * Plugs the homework-book queries into the building of the base. A constant table names one step,
 * with its phase and rank, and the accessor at the end hands that table out as a span. When the
 * step runs, it takes tables, the configuration block and query objects from the factory, gathers
 * them into one sources structure and has the factory create TRequetesCahierDeTexte from it. The
 * step keeps nothing itself: what it needs and what it makes both go through the factory.
 */
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

// Groups the step as a static member function, so that its plain address can stand in the constant
// table below without any object to call it on.
struct TEtapesRequetesMrvCahierDeTexte {
  static void CahierDeTexte(TFabriqueRequetesMrv& AFabrique) {
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& configuration = AFabrique.Parametres<TParametresConfiguration>();
    // These seven query objects are inputs of the new one and are asked for by class, so the steps
    // that make them have to run before this one.
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    auto& requetesCours = AFabrique.Faite<TRequetesCours>();
    auto& coursDeRessource = AFabrique.Faite<TRequetesCoursDeRessource>();
    auto& substituts = AFabrique.Faite<TRequetesSubstituts>();
    auto& coursDEleve = AFabrique.Faite<TRequetesCoursDEleve>();
    auto& emploiDuTemps = AFabrique.Faite<TRequetesEmploiDuTemps>();
    // The braces fill the sources by position, not by name. A source added to the structure needs
    // its entry here at the same place, because an entry put elsewhere shifts the ones after it.
    AFabrique.Creer<TRequetesCahierDeTexte>(
        TSourcesRequetesCahierDeTexte{AFabrique.Table<TXiCahierDeTexte>(),
                                      AFabrique.Table<TXiTravailAFaire>(),
                                      AFabrique.Table<TXiRelationCahierDeTexteElement>(),
                                      AFabrique.Table<TXiRelationTravailAFaireEleve>(),
                                      cours,
                                      substituts,
                                      places,
                                      eleves,
                                      coursDEleve,
                                      requetesCours,
                                      emploiDuTemps,
                                      configuration,
                                      AFabrique.Table<TXiVisaCahierDeTexte>(),
                                      AFabrique.Table<TXiContenuDeCours>(),
                                      AFabrique.Table<TXiDossierProgression>(),
                                      AFabrique.Table<TXiRelationDossierProgression>(),
                                      AFabrique.Table<TXiRelationDossierProgressionElement>(),
                                      AFabrique.Table<TXiDetachementCDT>(),
                                      AFabrique.Table<TXiRelationDetachementCDTRessource>(),
                                      liens,
                                      parties,
                                      coursDeRessource,
                                      AFabrique.Table<TXiProgression>(),
                                      AFabrique.Table<TXiDocumentJoint>(),
                                      AFabrique.Table<TXiRelationDocumentJointTAF>(),
                                      AFabrique.Table<TXiCategorieCahierDeTexte>()});
  }
};

// The rank places this step among those of the same phase, across the domains. If it changes, it
// must stay behind the ranks of the steps that make the query objects fetched above.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvCahierDeTexte[] = {
    {TPhaseRequetesMrv::Requetes, 940, &TEtapesRequetesMrvCahierDeTexte::CahierDeTexte},
};

}  // namespace

std::span<const TEtapeRequetesMrv> EtapesRequetesMrvCahierDeTexte() {
  // The span only points to the array. It stays valid after the return because the array has
  // static storage duration.
  return kEtapesRequetesMrvCahierDeTexte;
}

}  // namespace calvane
