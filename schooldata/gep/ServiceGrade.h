#pragma once

// The service of the teachers' grades of the school base, found in the base's list of service
// proxies; the grade table's default-row manager makes the predefined grades through it. The
// slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/gep/TableMrv_Grade.h"

namespace calvane {

#define CALVANE_METHODES_IServiceGrade(M)                                            \
  M(void, CreerSurModele, (TypeGrade&, AGrade), (TSortie<uint32_t>, ANumeroCree))    \
  M(void, Creer, (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))   \
  M(void, ModifierLibelle, (uint32_t, ANumeroGrade), (const std::string&, ALibelle)) \
  M(void, Supprimer, (uint32_t, ANumeroGrade))
CALVANE_INTERFACE_INVOCABLE(IServiceGrade, ::calvane::IInterface,
                            "{971DCD28-F38C-49A1-A3D3-57EF0189B288}",
                            CALVANE_METHODES_IServiceGrade);

// Registers the interface's description; called at start-up.
void EnregistrerServiceGrade();

}  // namespace calvane
