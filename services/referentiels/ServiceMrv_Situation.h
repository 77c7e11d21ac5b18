#pragma once

// The guardians' situations with their national code; a deleted situation first leaves its
// profession links and the guardians. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/responsables/TableMrv_Situation.h"

namespace calvane {

#define CALVANE_METHODES_IServiceSituation(M)                                                      \
  M(void, CreerSurModele, (TypeSituation&, ASituation), (TSortie<uint32_t>, ANumeroCree))          \
  M(void, Creer, (const std::string&, ALibelleLong), (const std::string&, ALibelleCourt),          \
    (TSortie<uint32_t>, ANumeroCree))                                                              \
  M(void, ModifierLibelleLong, (uint32_t, ANumeroSituation), (const std::string&, ALibelleLong))   \
  M(void, ModifierLibelleCourt, (uint32_t, ANumeroSituation), (const std::string&, ALibelleCourt)) \
  M(void, ModifierCodeSconet, (uint32_t, ANumeroSituation), (const std::string&, ACodeSconet))     \
  M(void, Supprimer, (uint32_t, ANumeroSituation))
CALVANE_INTERFACE_INVOCABLE(IServiceSituation, ::calvane::IInterface,
                            "{B651A87C-3CB6-4DE4-93E2-0FCE97EE2BC5}",
                            CALVANE_METHODES_IServiceSituation);

}  // namespace calvane
