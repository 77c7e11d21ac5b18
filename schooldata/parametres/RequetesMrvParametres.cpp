#include "schooldata/parametres/ParametresDalvarin.h"
#include "schooldata/parametres/Requetes_SuppressionArticleDalvarin.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvParametres {
  static void SuppressionArticleDalvarin(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesSuppressionArticleDalvarin>(
        AFabrique.Parametres<TParametresDalvarin>(), AFabrique.Base());
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvParametres[] = {
    {TPhaseRequetesMrv::Requetes, 1030, &TEtapesRequetesMrvParametres::SuppressionArticleDalvarin},
};

}  // namespace

std::span<const TEtapeRequetesMrv> EtapesRequetesMrvParametres() {
  return kEtapesRequetesMrvParametres;
}

}  // namespace calvane
