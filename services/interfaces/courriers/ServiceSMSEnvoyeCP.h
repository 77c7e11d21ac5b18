#pragma once

// The record of the SMS sent, as every product keeps it: the template reference, the delivery
// state reported afterwards, the deletions. The slot numbers travel on the wire.

#include <cstdint>
#include <span>
#include <string>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSMSEnvoyeCP(M)                                                 \
  M(TRef<IResultat>, ModifierSMSType, (uint32_t, ANumeroSMSEnvoye), (uint32_t, ANumeroSMSType)) \
  M(TRef<IResultat>, ModifierSMSTypeTableau, (std::span<const uint32_t>, ATableauSMSEnvoyes),   \
    (uint32_t, ANumeroSMSType), (TypeOptionOperationTableau, AOption))                          \
  M(TRef<IResultat>, ModifierEtat, (uint32_t, ANumeroSMSEnvoye), (int32_t, ACodeStatut),        \
    (const std::string&, AErreur), (double, ACout))                                             \
  M(TRef<IResultat>, Supprimer, (uint32_t, ANumeroSMSEnvoye))                                   \
  M(TRef<IResultat>, SupprimerTableau, (std::span<const uint32_t>, ATableauSMSEnvoyes),         \
    (TypeOptionOperationTableau, AOption))                                                      \
  M(TRef<IResultat>, SupprimerTous, (TypeOptionOperationTableau, AOption))
CALVANE_INTERFACE_INVOCABLE(IServiceSMSEnvoyeCP, ::calvane::IInterface,
                            "{614FE79B-4A86-4EFB-B57A-1ECC3D7B26A8}",
                            CALVANE_METHODES_IServiceSMSEnvoyeCP);

}  // namespace calvane
