/*
 * Declares the construction step for the class queries, run through a factory. The single step,
 * ranked 360 in the Requetes phase, wires TRequetesPartition to its two tables and to the part
 * queries it relies on.
 */
#include "schooldata/classes/Requetes_PartieDeClasse.h"
#include "schooldata/classes/Requetes_Partition.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvClasses {
  static void Partition(TFabriqueRequetesMrv& AFabrique) {
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& partitions = AFabrique.Table<TXiPartition>();
    auto& partiesDeClasse = AFabrique.Faite<TRequetesPartieDeClasse>();
    AFabrique.Creer<TRequetesPartition>(parties, partitions, partiesDeClasse);
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvClasses[] = {
    {TPhaseRequetesMrv::Requetes, 360, &TEtapesRequetesMrvClasses::Partition},
};

}  // namespace

// The span views a constant array with static storage, so callers may keep it.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvClasses() {
  return kEtapesRequetesMrvClasses;
}

}  // namespace calvane
