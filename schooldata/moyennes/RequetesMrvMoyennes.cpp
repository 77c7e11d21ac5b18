/*
 * Supplies the factory with two creation steps: one makes the average calculator from the grading
 * parameters, the other makes the display queries over that calculator, which therefore has to
 * exist first.
 */
#include "schooldata/moyennes/RequetesVisuCalculMoyenne.h"
#include "schooldata/moyennes/Requetes_CalculMoyenne.h"
#include "schooldata/parametres/ParametresNotation.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvMoyennes {
  static void CalculMoyenne(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesCalculMoyenne>(AFabrique.Parametres<TParametresNotation>());
  }
  // Over the calculator that the query phase made.
  static void VisuCalculMoyenne(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesVisuCalculMoyenne>(AFabrique.Faite<TRequetesCalculMoyenne>());
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvMoyennes[] = {
    {TPhaseRequetesMrv::Requetes, 90, &TEtapesRequetesMrvMoyennes::CalculMoyenne},
    {TPhaseRequetesMrv::Visu, 60, &TEtapesRequetesMrvMoyennes::VisuCalculMoyenne},
};

}  // namespace

std::span<const TEtapeRequetesMrv> EtapesRequetesMrvMoyennes() {
  // The span views a constant array of static storage, so a caller may keep it.
  return kEtapesRequetesMrvMoyennes;
}

}  // namespace calvane
