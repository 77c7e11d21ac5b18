/*
 * Contributes this domain's single step to the Requetes phase of query creation. When the step
 * runs, it takes the year parameters and the TXiStatsUtilisateurInternet table from the factory,
 * which creates the TRequetesStatsUtilisateurInternet with them.
 */
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/statistiques/Requetes_StatsUtilisateurInternet.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvAnnee {
  static void StatsUtilisateurInternet(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    AFabrique.Creer<TRequetesStatsUtilisateurInternet>(
        AFabrique.Table<TXiStatsUtilisateurInternet>(), annee);
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvAnnee[] = {
    {TPhaseRequetesMrv::Requetes, 720, &TEtapesRequetesMrvAnnee::StatsUtilisateurInternet},
};

}  // namespace

std::span<const TEtapeRequetesMrv> EtapesRequetesMrvAnnee() {
  // The span views an array of static storage, so it stays valid.
  return kEtapesRequetesMrvAnnee;
}

}  // namespace calvane
