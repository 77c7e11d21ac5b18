/*
 * Keeps one process-wide marker that tells whether the digest algorithms have been checked.
 * GetContexte goes through Initialiser, which runs the check only while the marker is 0.
 */
#include "application/securite/CryptographieMS.h"

#include <exception>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/crypto/HacheurCrypto.h"

namespace calvane {

namespace {

constexpr const char* KNomFournisseur = "Microsoft Enhanced RSA and AES Cryptographic Provider";

uintptr_t& Contexte() {
  static uintptr_t contexte = 0;
  return contexte;
}

bool FournisseurUtilisable() {
  try {
    for (TypeAlgorithmeHachage algorithme :
         {TypeAlgorithmeHachage::MD5, TypeAlgorithmeHachage::SHA1, TypeAlgorithmeHachage::SHA256}) {
      THacheurCrypto hacheur(algorithme);
      // Hashing an empty message is enough to exercise each algorithm; an exception counts as
      // unusable, like a digest of the wrong size.
      hacheur.Ajouter("", 0);
      if (hacheur.Empreinte().size() != TailleEmpreinte(algorithme)) return false;
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

void TSingletonCryptographieMS::Initialiser() {
  if (Contexte() != 0) return;
  if (!FournisseurUtilisable())
    throw Exception(std::string("Le fournisseur cryptographique \"") + KNomFournisseur +
                    "\" n'a pas pu être chargé.");
  // Set only after the check succeeds, so a failure leaves 0.
  Contexte() = 1;
}

uintptr_t TSingletonCryptographieMS::GetContexte() {
  Initialiser();
  return Contexte();
}

void TSingletonCryptographieMS::Finaliser() {
  // A later GetContexte would run the check again.
  Contexte() = 0;
}

}  // namespace calvane
