#pragma once

// The course titles of the school base. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"

namespace calvane {

#define CALVANE_METHODES_IServiceLibelleCours(M)                                                \
  M(void, CreerSurModele, (TypeLibelleCours&, ALibelleCours), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))              \
  M(void, ModifierLibelle, (uint32_t, ANumeroLibelleCours), (const std::string&, ALibelle))     \
  M(void, Supprimer, (uint32_t, ANumeroLibelleCours))
CALVANE_INTERFACE_INVOCABLE(IServiceLibelleCours, ::calvane::IInterface,
                            "{03941B19-F3F2-405B-B1E1-35AF189E5C7F}",
                            CALVANE_METHODES_IServiceLibelleCours);

// Registers the interface's description; called at start-up.
void EnregistrerServiceLibelleCours();

}  // namespace calvane
