#pragma once

// The service of the civilities people rows reference; the preset ones are made by the table
// and refused to changes and deletion. The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "schooldata/contacts/TableMrv_Civilite.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCivilite(M)                                            \
  M(void, CreerSurModele, (TypeCivilite&, ACivilite), (TSortie<uint32_t>, ANumeroCree)) \
  M(void, Creer, (const std::string&, ANomCivilite), (TSortie<uint32_t>, ANumeroCree))  \
  M(void, ModifierNom, (uint32_t, ANumeroCivilite), (const std::string&, ANom))         \
  M(void, ModifierOrigineCreation, (uint32_t, ANumeroCivilite),                         \
    (TypeOrigineCreationCivilite, AOrigineCreation))                                    \
  M(void, Supprimer, (uint32_t, ANumeroCivilite))
CALVANE_INTERFACE_INVOCABLE(IServiceCivilite, ::calvane::IInterface,
                            "{672C70C9-CDC7-4C50-9B9A-D5EA2A9935C8}",
                            CALVANE_METHODES_IServiceCivilite);

// Registers the interface's description; called at start-up.
void EnregistrerServiceCivilite();

}  // namespace calvane
