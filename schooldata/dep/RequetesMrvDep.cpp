/*
 * Supplies the step that builds the DEP queries from the closed half-days table, the year's
 * settings and the DEP settings, all obtained from the factory.
 */
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/dep/ParametresDEP.h"
#include "schooldata/dep/Requetes_DEP.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvDep {
  static void DEP(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    // TRequetesDEP keeps references to these three objects, so they must outlive it.
    AFabrique.Creer<TRequetesDEP>(AFabrique.Table<TXiDemiJourneeFermeeDEP>(), annee,
                                  AFabrique.Parametres<TParametresDEP>());
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvDep[] = {
    {TPhaseRequetesMrv::Requetes, 160, &TEtapesRequetesMrvDep::DEP},
};

}  // namespace

// The span views a constant array of static duration, so it stays valid after the return.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvDep() {
  return kEtapesRequetesMrvDep;
}

}  // namespace calvane
