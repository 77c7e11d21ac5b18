#include "platform/aleatoire/OctetsAleatoires.h"

#include <openssl/rand.h>

#include <climits>

#include "platform/erreurs/Exception.h"

namespace calvane {

void RemplirOctetsAleatoires(uint8_t* destination, size_t taille) {
  while (taille > 0) {
    int morceau = taille > INT_MAX ? INT_MAX : static_cast<int>(taille);
    if (RAND_bytes(destination, morceau) != 1)
      throw EErreurPlateforme("Le générateur aléatoire n'a pas pu fournir d'octets");
    destination += morceau;
    taille -= static_cast<size_t>(morceau);
  }
}

}  // namespace calvane
