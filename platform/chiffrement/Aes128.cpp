/*
 * Runs AES-128 in counter mode through one OpenSSL context that lives for a single call and
 * carries the counter from piece to piece.
 */
#include "platform/chiffrement/Aes128.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>
#include <stdexcept>

namespace calvane {

void Aes128Ctr(const TBlocAes128& cle, const TBlocAes128& compteur, const uint8_t* entree,
               uint8_t* sortie, size_t taille) {
  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> contexte(EVP_CIPHER_CTX_new(),
                                                                           &EVP_CIPHER_CTX_free);
  if (!contexte || EVP_EncryptInit_ex(contexte.get(), EVP_aes_128_ctr(), nullptr, cle.data(),
                                      compteur.data()) != 1)
    throw std::runtime_error("Le chiffrement AES-128 n'a pas pu être initialisé");
  while (taille > 0) {
    // OpenSSL takes an int length, so longer input goes in pieces of at most 1073741823 bytes.
    // That is no multiple of 16, but the context keeps its place inside a keystream block between
    // updates.
    const int morceau = taille > INT_MAX / 2 ? INT_MAX / 2 : static_cast<int>(taille);
    int ecrits = 0;
    if (EVP_EncryptUpdate(contexte.get(), sortie, &ecrits, entree, morceau) != 1 ||
        ecrits != morceau)
      throw std::runtime_error("Le chiffrement AES-128 a échoué");
    entree += morceau;
    sortie += morceau;
    taille -= static_cast<size_t>(morceau);
  }
}

}  // namespace calvane
