/*
 * Runs RC4 through OpenSSL with a key that is scheduled once per constructed cipher. The three
 * constructors differ only in how they fill FCle; each ends in Preparer, which builds the keyed
 * context that Chiffrer copies for each non-empty message. That context is never advanced itself,
 * so messages do not depend on one another or on their order. Refusals of the library surface as
 * ErreurCrypto.
 */
#include "platform/crypto/ChiffreurRC4.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <algorithm>
#include <limits>

#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/crypto/ContexteChiffrement.h"
#include "platform/crypto/HacheurCrypto.h"

namespace calvane {

namespace {

[[noreturn]] void LeverErreurRC4() {
  // The queue may be empty, as when CipherRC4 hands back its stored null a second time: the
  // exception then carries code 0 and the default text.
  const unsigned long code = ERR_get_error();
  char texte[256] = "RC4 indisponible";
  if (code != 0) ERR_error_string_n(code, texte, sizeof(texte));
  ERR_clear_error();
  throw ErreurCrypto(static_cast<uint32_t>(code), texte);
}

// RC4 lives in OpenSSL's legacy provider: it is fetched once from a library
// context of its own, so that the rest of the process keeps the default one.
const EVP_CIPHER* CipherRC4() {
  // The initialiser runs once even when threads race for it, and its outcome is kept: a null left
  // by a failed load or fetch stays for the whole process.
  static const EVP_CIPHER* cipher = [] {
    OSSL_LIB_CTX* contexte = OSSL_LIB_CTX_new();
    if (!contexte || !OSSL_PROVIDER_load(contexte, "legacy") ||
        !OSSL_PROVIDER_load(contexte, "default"))
      return static_cast<const EVP_CIPHER*>(nullptr);
    return static_cast<const EVP_CIPHER*>(EVP_CIPHER_fetch(contexte, "RC4", nullptr));
  }();
  return cipher;
}

}  // namespace

TChiffreurRC4::TChiffreurRC4(const TypeCle& ACle) : FCle(ACle) {
  Preparer();
}

TChiffreurRC4::TChiffreurRC4() {
  RemplirOctetsAleatoires(FCle.data(), FCle.size());
  Preparer();
}

TChiffreurRC4::TChiffreurRC4(std::string_view ACleTexte) {
  THacheurCrypto hacheur(TypeAlgorithmeHachage::MD5);
  hacheur.Ajouter(ACleTexte.data(), ACleTexte.size());
  const std::vector<uint8_t> empreinte = hacheur.Empreinte();
  // An MD5 digest is 16 bytes, which fills FCle exactly.
  std::copy(empreinte.begin(), empreinte.end(), FCle.begin());
  Preparer();
}

void TChiffreurRC4::Preparer() {
  const EVP_CIPHER* cipher = CipherRC4();
  if (!cipher) LeverErreurRC4();
  TContexteChiffrement contexte(EVP_CIPHER_CTX_new());
  if (!contexte || EVP_CipherInit_ex(contexte.get(), cipher, nullptr, FCle.data(), nullptr, 1) != 1)
    LeverErreurRC4();
  // release() hands the context to the shared pointer, so copies of the cipher keep it alive and
  // the last one frees it.
  FContexteCle = std::shared_ptr<const EVP_CIPHER_CTX>(
      contexte.release(), [](const EVP_CIPHER_CTX* AContexte) {
        EVP_CIPHER_CTX_free(const_cast<EVP_CIPHER_CTX*>(AContexte));
      });
}

std::vector<uint8_t> TChiffreurRC4::Chiffrer(const std::vector<uint8_t>& ADonnees) const {
  // EVP_CipherUpdate takes its length as an int, so a larger size would be altered by the cast
  // below.
  if (ADonnees.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    throw ErreurCrypto(0, "données trop longues pour le chiffrement");
  if (ADonnees.empty()) return {};
  // Each thread keeps one working context; the copy starts it at the keyed
  // state, where every key stream begins.
  thread_local const TContexteChiffrement travail(EVP_CIPHER_CTX_new());
  std::vector<uint8_t> resultat(ADonnees.size());
  int ecrits = 0;
  // The copy overwrites whatever the previous message, even a failed one, left in this thread's
  // context.
  if (!travail || EVP_CIPHER_CTX_copy(travail.get(), FContexteCle.get()) != 1 ||
      EVP_CipherUpdate(travail.get(), resultat.data(), &ecrits, ADonnees.data(),
                       static_cast<int>(ADonnees.size())) != 1 ||
      static_cast<size_t>(ecrits) != ADonnees.size())
    LeverErreurRC4();
  return resultat;
}

}  // namespace calvane
