#pragma once

// The postal-mail service of a school base: it drops the letter batches made
// for the outside postal service as files in the server's data folder, and
// keeps the school's account with that service in the application
// parameters, its password enciphered. Reached locally or across the link by
// the method numbers of its list below.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/chiffrement/LoginChiffre.h"
#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// Envoyer: the batch's bytes and the base's folder name; false when a folder cannot be made
// or the name is not a plain folder name.
#define CALVANE_METHODES_IServiceMailevaCP(M)                                              \
  M(bool, Envoyer, (const std::vector<uint8_t>&, AStream), (const std::string&, ANomBase)) \
  M(void, ModifierIdentifiants, (const std::string&, ALogin),                              \
    (const TypeMotDePasseChiffre&, AMotDePasse))                                           \
  M(void, GetIdentifiants, (TSortie<std::string>, ALogin),                                 \
    (TSortie<TypeMotDePasseChiffre>, AMotDePasse))                                         \
  M(bool, IdentifiantsSaisis)
CALVANE_INTERFACE_INVOCABLE(IServiceMailevaCP, ::calvane::IInterface,
                            "{1203E42E-A6E2-4BA1-8056-EFA0448C339E}",
                            CALVANE_METHODES_IServiceMailevaCP);

// Declares the interface's description, which proxies and skeletons of the service are made
// from.
void EnregistrerServiceMailevaCP();

}  // namespace calvane
