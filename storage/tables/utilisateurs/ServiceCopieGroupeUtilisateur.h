#pragma once

// The services of the base's copies of the users base's groups and users, which rows of the
// school base point at; their Synchroniser operations align the copies with the users base.
// The slot numbers travel on the wire.

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

#define CALVANE_METHODES_IServiceCopieGroupeUtilisateur(M)                                    \
  M(void, ModifierNom, (uint32_t, ANumeroCopieGroupeUtilisateur), (const std::string&, ANom)) \
  M(void, Supprimer, (uint32_t, ANumeroCopieGroupeUtilisateur))                               \
  M(void, Synchroniser, (bool, AEtCopieUtilisateur))
CALVANE_INTERFACE_INVOCABLE(IServiceCopieGroupeUtilisateur, ::calvane::IInterface,
                            "{DE86CD30-9AB6-4399-A19F-8AC410E6ADB5}",
                            CALVANE_METHODES_IServiceCopieGroupeUtilisateur);

#define CALVANE_METHODES_IServiceCopieUtilisateur(M)                                         \
  M(void, ModifierIdentite, (uint32_t, ANumeroCopieUtilisateur), (const std::string&, ANom), \
    (const std::string&, APrenom))                                                           \
  M(void, TransfererA, (uint32_t, ANumeroCopieUtilisateur), (uint32_t, ANumeroRemplacant))   \
  M(void, AffecterCopieGroupeParDefautANumero, (uint32_t, ANumeroCopieUtilisateur))          \
  M(void, Supprimer, (uint32_t, ANumeroCopieUtilisateur))                                    \
  M(void, Synchroniser)
CALVANE_INTERFACE_INVOCABLE(IServiceCopieUtilisateur, ::calvane::IInterface,
                            "{887900F8-22E8-4A2F-8611-90BBF66A2D45}",
                            CALVANE_METHODES_IServiceCopieUtilisateur);

// Registers the two interfaces' descriptions; called at start-up.
void EnregistrerServicesCopieUtilisateur();

}  // namespace calvane
