/*
 * Builds the query objects on internship sessions and internships, each in its own step that takes
 * its tables, the year's parameters and other query objects from the factory. The steps are listed
 * in a constant table, which a single function hands out as a span. Nothing is built until a
 * caller runs a step with a factory.
 */
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/notation/Requetes_Bulletin.h"
#include "schooldata/profils/Requetes_Autorisation.h"
#include "schooldata/stages/Requetes_SessionDeStage.h"
#include "schooldata/stages/Requetes_Stage.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"
#include "schooldata/stages/TableMrv_RelationStageMaitreDeStage.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_RelationStageProfesseur.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvStages {
  static void SessionDeStage(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    AFabrique.Creer<TRequetesSessionDeStage>(AFabrique.Table<TXiSessionDeStage>(),
                                             AFabrique.Table<TXiDatesSession>(), annee);
  }
  static void Stage(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& eleves = AFabrique.Faite<TRequetesEleve>();
    auto& equipes = AFabrique.Faite<TRequetesEquipePedagogique>();
    auto& autorisations = AFabrique.Faite<TRequetesAutorisation>();
    // The sources are given by position, in the order in which TSourcesRequetesStage declares
    // them. All its members are references, so a source added there without a value here does not
    // compile. The struct itself is temporary: only the tables and query objects it refers to must
    // outlive the new object.
    AFabrique.Creer<TRequetesStage>(TSourcesRequetesStage{
        AFabrique.Table<TXiStage>(), AFabrique.Table<TXiDatesStage>(),
        AFabrique.Table<TXiRelationStageMaitreDeStage>(),
        AFabrique.Table<TXiRelationStageProfesseur>(),
        AFabrique.Table<TXiRelationStagePeriodeNotation>(), AFabrique.Table<TXiDatesSession>(),
        AFabrique.Table<TXiSessionDeStageHistorique>(), AFabrique.Table<TXiAnneePrecedente>(),
        annee, eleves, AFabrique.Table<TXiRelationSessionDeStageRessource>(),
        AFabrique.Faite<TRequetesBulletin>(), equipes, autorisations});
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvStages[] = {
    {TPhaseRequetesMrv::Requetes, 660, &TEtapesRequetesMrvStages::SessionDeStage},
    {TPhaseRequetesMrv::Requetes, 990, &TEtapesRequetesMrvStages::Stage},
};

}  // namespace

// The span points into a constant array of static storage, so it stays valid for the whole run and
// the caller has nothing to free.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvStages() {
  return kEtapesRequetesMrvStages;
}

}  // namespace calvane
