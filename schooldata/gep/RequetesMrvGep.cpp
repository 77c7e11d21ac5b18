/*
 * Builds five query objects from tables supplied by a factory. Each step fetches its tables by
 * type, then has the factory create one query object over them; the steps keep no state of their
 * own. A constant array pairs each step with a phase and a number, and EtapesRequetesMrvGep hands
 * that array out.
 */
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/contacts/Requetes_Pays.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/gep/Requetes_Sconet.h"
#include "schooldata/gep/Requetes_ServiceGEP.h"
#include "schooldata/gep/Requetes_StructuresGEP.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/gep/TableMrv_RelationCoursServiceGEP.h"
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/groupes/Requetes_Contrat.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"
#include "schooldata/tables/LiensTablesExterieures.h"

namespace calvane {

namespace {

// The steps are static functions, so their plain addresses fit in the constant array below and no
// instance is needed.
struct TEtapesRequetesMrvGep {
  static void Contrat(TFabriqueRequetesMrv& AFabrique) {
    // Named locals fix the order in which these tables are requested. Calls written inside an
    // argument list run in an order C++ leaves unspecified, so a step must not count on it.
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& groupes = AFabrique.Table<TXiGroupe>();
    auto& composantes = AFabrique.Table<TXiRelationGroupeComposante>();
    AFabrique.Creer<TRequetesContrat>(classes, LiensTablesExterieures(AFabrique.Base()),
                                      AFabrique.Table<TXiDivisionGEP>(), groupes, composantes);
  }
  static void Pays(TFabriqueRequetesMrv& AFabrique) {
    auto& professeurs = AFabrique.Table<TXiProfesseur>();
    auto& pays = AFabrique.Table<TXiPays>();
    AFabrique.Creer<TRequetesPays>(pays, AFabrique.Table<TXiEleve>(),
                                   AFabrique.Table<TXiEleveGEP>(),
                                   AFabrique.Table<TXiResponsable>(), professeurs);
  }
  static void Sconet(TFabriqueRequetesMrv& AFabrique) {
    // TRequetesSconet stores both tables as references, so they must outlive it.
    AFabrique.Creer<TRequetesSconet>(AFabrique.Table<TXiResponsable>(),
                                     AFabrique.Table<TXiEleve>());
  }
  static void ServiceGEP(TFabriqueRequetesMrv& AFabrique) {
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    // The arguments follow the constructor's order: course relations, services, groups, links,
    // then group divisions. The types differ, so two swapped tables fail to compile.
    AFabrique.Creer<TRequetesServiceGEP>(
        AFabrique.Table<TXiRelationCoursServiceGEP>(), AFabrique.Table<TXiServiceGEP>(),
        AFabrique.Table<TXiGroupeGEP>(), liens, AFabrique.Table<TXiRelationGroupeDivisionGEP>());
  }
  static void StructuresGEP(TFabriqueRequetesMrv& AFabrique) {
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& composantes = AFabrique.Table<TXiRelationGroupeComposante>();
    AFabrique.Creer<TRequetesStructuresGEP>(
        AFabrique.Table<TXiDivisionGEP>(), AFabrique.Table<TXiDisciplineGEP>(),
        AFabrique.Table<TXiMEFGEP>(), AFabrique.Table<TXiProfesseurGEP>(),
        AFabrique.Table<TXiEleveGEP>(), classes, parties, AFabrique.Table<TXiCivilite>(),
        composantes, AFabrique.Table<TXiRelationGroupeDivisionGEP>());
  }
};

// All entries share the phase Requetes and stand by rising number, from 120 to 740. A new step
// needs both its function above and its entry here, or nothing in this table leads to it.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvGep[] = {
    {TPhaseRequetesMrv::Requetes, 120, &TEtapesRequetesMrvGep::Contrat},
    {TPhaseRequetesMrv::Requetes, 370, &TEtapesRequetesMrvGep::Pays},
    {TPhaseRequetesMrv::Requetes, 640, &TEtapesRequetesMrvGep::Sconet},
    {TPhaseRequetesMrv::Requetes, 650, &TEtapesRequetesMrvGep::ServiceGEP},
    {TPhaseRequetesMrv::Requetes, 740, &TEtapesRequetesMrvGep::StructuresGEP},
};

}  // namespace

// The span stays valid for the whole program, since the array has static storage, and is the only
// way to the steps from outside this unit.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvGep() {
  return kEtapesRequetesMrvGep;
}

}  // namespace calvane
