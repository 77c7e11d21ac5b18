/*
 * Fills a buffer from OpenSSL's generator in pieces, since RAND_bytes takes its count as an int.
 */
#include "platform/aleatoire/OctetsAleatoires.h"

#include <openssl/rand.h>

#include <climits>

#include "platform/erreurs/Exception.h"

namespace calvane {

void RemplirOctetsAleatoires(uint8_t* ADestination, size_t ATaille) {
  while (ATaille > 0) {
    int morceau = ATaille > INT_MAX ? INT_MAX : static_cast<int>(ATaille);
    // Pieces written before a failure stay in the buffer.
    if (RAND_bytes(ADestination, morceau) != 1)
      throw EErreurPlateforme("Le générateur aléatoire n'a pas pu fournir d'octets");
    ADestination += morceau;
    ATaille -= static_cast<size_t>(morceau);
  }
}

}  // namespace calvane
