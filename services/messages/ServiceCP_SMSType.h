#pragma once

// The SMS templates, as every product keeps them: label, origin, text, offered by default,
// deletion. A predefined template keeps everything but its text. The slot numbers travel on
// the wire.

#include <cstdint>
#include <span>
#include <string>

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/tables/ResultatOperationTableau.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSMSTypeCP(M)                                                     \
  M(TRef<IResultat>, ModifierLibelle, (uint32_t, ANumeroSMSType), (const std::string&, ALibelle)) \
  M(TRef<IResultat>, ModifierOrigineCreation, (uint32_t, ANumeroSMSType),                         \
    (int32_t, AOrigineCreation))                                                                  \
  M(TRef<IResultat>, ModifierTexte, (uint32_t, ANumeroSMSType), (const std::string&, ATexte))     \
  M(TRef<IResultat>, ModifierProposeParDefaut, (uint32_t, ANumeroSMSType),                        \
    (bool, AProposeParDefaut))                                                                    \
  M(TRef<IResultat>, ModifierProposeParDefautTableau,                                             \
    (std::span<const uint32_t>, ATableauSMSTypes), (bool, AProposeParDefaut),                     \
    (TypeOptionOperationTableau, AOption))                                                        \
  M(TRef<IResultat>, Supprimer, (uint32_t, ANumeroSMSType))
CALVANE_INTERFACE_INVOCABLE(IServiceSMSTypeCP, ::calvane::IInterface,
                            "{E82F4905-A394-42E7-B7E7-48BFAF99B5A8}",
                            CALVANE_METHODES_IServiceSMSTypeCP);

}  // namespace calvane
