#pragma once

// The service of the items of a teaching of the school booklet. The slot numbers travel on the
// wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

#define CALVANE_METHODES_IServiceItemLivretScolaire(M)                                     \
  M(void, Creer, (uint32_t, ANumeroEnseignementLivretScolaire), (int32_t, ARangAffichage), \
    (const std::string&, ALibelle), (TSortie<uint32_t>, ANumeroCree))                      \
  M(void, Supprimer, (uint32_t, ANumeroItemLivretScolaire))

CALVANE_INTERFACE_INVOCABLE(IServiceItemLivretScolaire, ::calvane::IInterface,
                            "{34AEEBC7-110C-4F99-9C23-16C6C6EFC7DE}",
                            CALVANE_METHODES_IServiceItemLivretScolaire);

// Registers the interface's description; called at start-up.
void EnregistrerServiceItemLivretScolaire();

}  // namespace calvane
