#pragma once

#include <string>

#include "foundation/chiffrement/LoginChiffre.h"
#include "platform/crypto/ChiffreurAES128.h"

namespace calvane {

// The keys of the super-user's authentication over the administration pipe, which the server
// and the administration program must derive alike.

// The key made from a text: MD5 of its UTF-8 bytes, CBC.
TChiffreurAES128 ChiffreurDeTexteAS(const std::string& ATexte);
// "$" + login in comparison form 3 + "$".
std::string TexteCleLoginAS(const TypeLoginChiffre& ALogin);
// "$" + login + "-" + password + "$", each in the comparison form of its own mode.
std::string TexteCleLoginMotDePasseAS(const TypeLoginChiffre& ALogin,
                                      const TypeMotDePasseChiffre& AMotDePasse);

}  // namespace calvane
