/*
 * Wipes a string's bytes while size() still counts them, then empties it.
 */
#include "platform/crypto/EffacementSecret.h"

#include <openssl/crypto.h>

namespace calvane {

void EffacerSecret(std::string& ASecret) {
  OPENSSL_cleanse(ASecret.data(), ASecret.size());
  ASecret.clear();
}

}  // namespace calvane
