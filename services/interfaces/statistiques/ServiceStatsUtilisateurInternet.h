#pragma once

// The days on which each user of a web space connected. The slot numbers travel on the wire.

#include <cstdint>

#include "foundation/invocation/InterfaceInvocable.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/statistiques/TableMrv_StatsUtilisateurInternet.h"

namespace calvane {

#define CALVANE_METHODES_IServiceStatsUtilisateurInternet(M)                             \
  M(void, Creer, (TypeGenreEspace, AEspace), (uint32_t, ANumeroArticleEspace),           \
    (const TypeTableauFixeDeDomaineJour&, AConnexion), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, ModifierConnexion, (uint32_t, ANumeroStatsUtilisateurInternet),                \
    (const TypeTableauFixeDeDomaineJour&, AConnexion))                                   \
  M(void, Supprimer, (uint32_t, ANumeroStatsUtilisateurInternet))
CALVANE_INTERFACE_INVOCABLE(IServiceStatsUtilisateurInternet, ::calvane::IInterface,
                            "{B554403F-3188-4520-B87E-DC393DB06555}",
                            CALVANE_METHODES_IServiceStatsUtilisateurInternet);

}  // namespace calvane
