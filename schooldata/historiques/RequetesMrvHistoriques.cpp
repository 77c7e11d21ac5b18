/*
 * Contributes one step to the building of the database queries: it creates the pupil queries from
 * the year's parameters and the tables they read. The step is a plain function taking the factory,
 * listed in a constant array that the last function hands out as a span.
 */
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvHistoriques {
  static void Eleve(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& groupes = AFabrique.Table<TXiGroupe>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& composantes = AFabrique.Table<TXiRelationGroupeComposante>();
    // The arguments are matched by position with the TRequetesEleve constructor. C++ does not fix
    // the order in which the Table calls inside this list run, so none may count on another having
    // run first.
    auto& eleves = AFabrique.Creer<TRequetesEleve>(
        annee, classes, groupes, parties, composantes,
        AFabrique.Table<TXiRelationPersonnelRessource>(),
        AFabrique.Table<TXiRelationRessourceEleve>(), AFabrique.Table<TXiHistorique>(),
        AFabrique.Table<TXiEleve>(), AFabrique.Table<TXiNiveau>(),
        AFabrique.Table<TXiPeriodeNotation>());
    // Attached after construction, through the reference Creer returned, since this table is not
    // among the constructor's arguments.
    eleves.AttacherInfosLivretScolaire(AFabrique.Table<TXiInfosLivretScolaireEleve>());
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvHistoriques[] = {
    {TPhaseRequetesMrv::Requetes, 200, &TEtapesRequetesMrvHistoriques::Eleve},
};

}  // namespace

// The span points into an array of static duration, so it stays valid after the call.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvHistoriques() {
  return kEtapesRequetesMrvHistoriques;
}

}  // namespace calvane
