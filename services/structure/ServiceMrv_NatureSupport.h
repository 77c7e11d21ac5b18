#pragma once

// The kinds of teacher support of the school base. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/modalites/TableMrv_NatureSupport.h"

namespace calvane {

#define CALVANE_METHODES_IServiceNatureSupport(M)                                                 \
  M(void, CreerSurModele, (TypeNatureSupport&, ANatureSupport), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                \
  M(void, ModifierLibelle, (uint32_t, ANumeroNatureSupport), (const std::string&, ALibelle))      \
  M(void, Supprimer, (uint32_t, ANumeroNatureSupport))
CALVANE_INTERFACE_INVOCABLE(IServiceNatureSupport, ::calvane::IInterface,
                            "{A607533C-82B3-4EB5-A15F-4F9F8F0F952D}",
                            CALVANE_METHODES_IServiceNatureSupport);

// Registers the interface's description; called at start-up.
void EnregistrerServiceNatureSupport();

}  // namespace calvane
