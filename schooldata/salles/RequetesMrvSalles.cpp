/*
 * Lists the steps that build the room and site query objects. Each step asks the factory for the
 * tables it needs and has it create the object on them. The steps are reached through the function
 * pointers in the array, which EtapesRequetesMrvSalles hands out.
 */
#include "schooldata/salles/Requetes_Salle.h"
#include "schooldata/salles/Requetes_Site.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

struct TEtapesRequetesMrvSalles {
  static void Salle(TFabriqueRequetesMrv& AFabrique) {
    auto& salles = AFabrique.Table<TXiSalle>();
    auto& relationsSalles = AFabrique.Table<TXiRelationSalles>();
    AFabrique.Creer<TRequetesSalle>(salles, relationsSalles);
  }
  static void Site(TFabriqueRequetesMrv& AFabrique) {
    auto& salles = AFabrique.Table<TXiSalle>();
    AFabrique.Creer<TRequetesSite>(AFabrique.Table<TXiSite>(), salles);
  }
};

constexpr TEtapeRequetesMrv kEtapesRequetesMrvSalles[] = {
    {TPhaseRequetesMrv::Requetes, 630, &TEtapesRequetesMrvSalles::Salle},
    {TPhaseRequetesMrv::Requetes, 690, &TEtapesRequetesMrvSalles::Site},
};

}  // namespace

std::span<const TEtapeRequetesMrv> EtapesRequetesMrvSalles() {
  // The span views a static array, so it stays valid after the return.
  return kEtapesRequetesMrvSalles;
}

}  // namespace calvane
