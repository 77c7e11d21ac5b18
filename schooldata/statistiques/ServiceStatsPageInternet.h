#pragma once

// The page statistics of the web spaces: the service's interface, which the tables also ask
// (an old base's rows of one page and day are folded into one). The slot numbers travel on
// the wire; the service itself lives with the other web-space services.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "schooldata/statistiques/TableMrv_StatsPageInternet.h"

namespace calvane {

#define CALVANE_METHODES_IServiceStatsPageInternet(M)                                            \
  M(void, CreerSurModele, (TypeStatsPageInternet&, AStatsPageInternet),                          \
    (TSortie<uint32_t>, ANumeroCree))                                                            \
  M(void, Creer, (TypeGenreOngletInternet, AOnglet), (TypeGenreEspace, AEspace),                 \
    (TDateTime, ADate), (uint32_t, ANombreDAcces), (uint32_t, ANombreDeVisualisation),           \
    (TDateTime, ATempsSurPage), (TSortie<uint32_t>, ANumeroCree))                                \
  M(void, ModifierNombreDAcces, (uint32_t, ANumeroStatsPageInternet), (uint32_t, ANombreDAcces)) \
  M(void, Supprimer, (uint32_t, ANumeroStatsPageInternet))
CALVANE_INTERFACE_INVOCABLE(IServiceStatsPageInternet, ::calvane::IInterface,
                            "{0AF5C0B3-C76E-4676-8822-9BCFBF72C76E}",
                            CALVANE_METHODES_IServiceStatsPageInternet);

}  // namespace calvane
