#pragma once

// The service of the schooling contracts that groups, national groups and national divisions
// name; the default-row manager of the contracts makes the empty contract through it. The slot
// numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"

namespace calvane {

#define CALVANE_METHODES_IServiceContrat(M)                                                  \
  M(void, CreerSurModele, (TypeContrat&, AContrat), (TSortie<uint32_t>, ANumeroCree))        \
  M(void, Creer, (const std::string&, ACode), (TSortie<uint32_t>, ANumeroCree))              \
  M(void, ModifierLabelLong, (uint32_t, ANumeroContrat), (const std::string&, ALabelLong))   \
  M(void, ModifierLabelCourt, (uint32_t, ANumeroContrat), (const std::string&, ALabelCourt)) \
  M(void, Supprimer, (uint32_t, ANumeroContrat))
CALVANE_INTERFACE_INVOCABLE(IServiceContrat, ::calvane::IInterface,
                            "{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}",
                            CALVANE_METHODES_IServiceContrat);

// Registers the interface's description; called at start-up.
void EnregistrerServiceContrat();

}  // namespace calvane
