/*
 * Enciphers and deciphers whole AES-128 messages with OpenSSL in two ways. TChiffreurAES128 goes
 * through Transformer, which borrows a context kept per thread, mode and direction and sets the
 * key again only when it changed. TChiffreurAES128Prepare owns two CBC contexts keyed at
 * construction and restarts them from its vector for each message. Both paths turn a library
 * failure into ErreurCrypto.
 */
#include "platform/crypto/ChiffreurAES128.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/crypto/ContexteChiffrement.h"

namespace calvane {

namespace {

// Reports the oldest queued OpenSSL error, then empties the queue so that a later failure on this
// thread doesn't show a stale one. With nothing queued, the code is 0 and the generic text stays.
[[noreturn]] void LeverErreurChiffrement() {
  unsigned long code = ERR_get_error();
  char texte[256] = "erreur de chiffrement";
  if (code != 0) ERR_error_string_n(code, texte, sizeof(texte));
  ERR_clear_error();
  throw ErreurCrypto(static_cast<uint32_t>(code), texte);
}

// The ciphers, fetched once for the process (naming them at each call makes the library look
// them up under its locks), and one context per mode and direction for each thread, given the
// key and vector of each call: setting up a context costs more than enciphering a call's bytes.
const EVP_CIPHER* Algorithme(TypeModeAES AMode) {
  // Local statics are initialised once even when threads arrive together. A failed fetch stays
  // null, which the callers test before use.
  static EVP_CIPHER* const cbc = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
  static EVP_CIPHER* const ecb = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
  return AMode == TypeModeAES::ECB ? ecb : cbc;
}

// A context keeps the schedule of the last key it was given: the calls of one session come
// under one key, and only their vector is set again.
struct TContexteCle {
  TContexteChiffrement Contexte;
  TChiffreurAES128::TypeCle Cle{};
  // Cle counts only while this is true; its initial value says nothing about what the context
  // holds.
  bool AvecCle = false;
};

struct TContextesThread {
  // [ECB][chiffrer]
  TContexteCle Contextes[2][2];
};

// Gives this thread's context for the mode and direction, made on first use with its cipher but no
// key. ECB deciphering, for example, uses Contextes[1][0].
TContexteCle& ContexteDuThread(TypeModeAES AMode, bool AChiffrer) {
  thread_local TContextesThread contextes;
  TContexteCle& entree = contextes.Contextes[AMode == TypeModeAES::ECB ? 1 : 0][AChiffrer ? 1 : 0];
  TContexteChiffrement& contexte = entree.Contexte;
  if (!contexte) {
    const EVP_CIPHER* algorithme = Algorithme(AMode);
    // The new context is stored only once its setup has succeeded, so a failure leaves the slot
    // empty and the next call tries again.
    TContexteChiffrement nouveau(EVP_CIPHER_CTX_new());
    if (!nouveau || !algorithme ||
        EVP_CipherInit_ex(nouveau.get(), algorithme, nullptr, nullptr, nullptr,
                          AChiffrer ? 1 : 0) != 1)
      LeverErreurChiffrement();
    contexte = std::move(nouveau);
  }
  return entree;
}

std::vector<uint8_t> Transformer(const TChiffreurAES128::TypeCle& ACle,
                                 const TChiffreurAES128::TypeCle& AVecteur, TypeModeAES AMode,
                                 const std::vector<uint8_t>& ADonnees, bool AChiffrer,
                                 bool APadding = true) {
  if (!APadding && ADonnees.size() % 16 != 0)
    throw ErreurCrypto(0, "taille non multiple de 16 sans remplissage");
  // The margin of 32 keeps both the cast of the size and the sum of ecrits and fin within an int,
  // as padding adds at most 16 bytes.
  if (ADonnees.size() > static_cast<size_t>(std::numeric_limits<int>::max() - 32))
    throw ErreurCrypto(0, "données trop longues pour le chiffrement");
  TContexteCle& entree = ContexteDuThread(AMode, AChiffrer);
  EVP_CIPHER_CTX* contexte = entree.Contexte.get();
  const bool memeCle = entree.AvecCle && entree.Cle == ACle;
  // Until the key is set up again, the context holds no key it could be taken for.
  if (!memeCle) entree.AvecCle = false;
  // The null cipher keeps the algorithm already set, and a null key keeps the schedule. The vector
  // is given each time because the previous message moved the chain on, and the padding is set
  // each time because padded and unpadded calls share the context.
  if (EVP_CipherInit_ex(contexte, nullptr, nullptr, memeCle ? nullptr : ACle.data(),
                        AVecteur.data(), AChiffrer ? 1 : 0) != 1 ||
      EVP_CIPHER_CTX_set_padding(contexte, APadding ? 1 : 0) != 1)
    LeverErreurChiffrement();
  if (!memeCle) {
    entree.Cle = ACle;
    entree.AvecCle = true;
  }
  // Leaves room for a padding block: 16 bytes encipher to 32 with padding, and 20 bytes also give
  // 32.
  std::vector<uint8_t> resultat(ADonnees.size() + 16);
  int ecrits = 0, fin = 0;
  // When deciphering with padding, the last block is held back until the final call, which checks
  // and strips the padding; a wrong one fails there.
  if (EVP_CipherUpdate(contexte, resultat.data(), &ecrits, ADonnees.data(),
                       static_cast<int>(ADonnees.size())) != 1 ||
      EVP_CipherFinal_ex(contexte, resultat.data() + ecrits, &fin) != 1)
    LeverErreurChiffrement();
  resultat.resize(static_cast<size_t>(ecrits + fin));
  return resultat;
}

// A context of its own, keyed once.
TContexteChiffrement ContexteCle(const TChiffreurAES128::TypeCle& ACle, bool AChiffrer) {
  const EVP_CIPHER* algorithme = Algorithme(TypeModeAES::CBC);
  TContexteChiffrement contexte(EVP_CIPHER_CTX_new());
  if (!contexte || !algorithme ||
      EVP_CipherInit_ex(contexte.get(), algorithme, nullptr, ACle.data(), nullptr,
                        AChiffrer ? 1 : 0) != 1)
    LeverErreurChiffrement();
  return contexte;
}

// AChiffrer must match the direction the context was keyed for: AES deciphering uses a different
// key schedule, and the key isn't given again here.
std::vector<uint8_t> TransformerAvecContexte(EVP_CIPHER_CTX* AContexte,
                                             const TChiffreurAES128::TypeCle& AVecteur,
                                             const std::vector<uint8_t>& ADonnees, bool AChiffrer) {
  if (ADonnees.size() > static_cast<size_t>(std::numeric_limits<int>::max() - 32))
    throw ErreurCrypto(0, "données trop longues pour le chiffrement");
  // The key stays: only the vector starts the chain again.
  if (EVP_CipherInit_ex(AContexte, nullptr, nullptr, nullptr, AVecteur.data(), AChiffrer ? 1 : 0) !=
          1 ||
      EVP_CIPHER_CTX_set_padding(AContexte, 1) != 1)
    LeverErreurChiffrement();
  std::vector<uint8_t> resultat(ADonnees.size() + 16);
  int ecrits = 0, fin = 0;
  if (EVP_CipherUpdate(AContexte, resultat.data(), &ecrits, ADonnees.data(),
                       static_cast<int>(ADonnees.size())) != 1 ||
      EVP_CipherFinal_ex(AContexte, resultat.data() + ecrits, &fin) != 1)
    LeverErreurChiffrement();
  resultat.resize(static_cast<size_t>(ecrits + fin));
  return resultat;
}

}  // namespace

// Each release() passes ownership to a TContexte field, whose own deleter frees the context.
TChiffreurAES128Prepare::TChiffreurAES128Prepare(const TChiffreurAES128::TypeCle& ACle,
                                                 const TChiffreurAES128::TypeCle& AVecteur)
    : FVecteur(AVecteur),
      FChiffrement(ContexteCle(ACle, true).release()),
      FDechiffrement(ContexteCle(ACle, false).release()) {}

namespace {

// The copy carries the key schedule, so it needs no key. The caller must take ownership of the raw
// pointer; on a failed copy nothing owns it yet, so it is freed here.
evp_cipher_ctx_st* CopieContexte(const EVP_CIPHER_CTX* AContexte) {
  EVP_CIPHER_CTX* copie = EVP_CIPHER_CTX_new();
  if (!copie) LeverErreurChiffrement();
  if (EVP_CIPHER_CTX_copy(copie, AContexte) != 1) {
    EVP_CIPHER_CTX_free(copie);
    LeverErreurChiffrement();
  }
  return copie;
}

}  // namespace

TChiffreurAES128Prepare::TChiffreurAES128Prepare(const TChiffreurAES128Prepare& AAutre)
    : FVecteur(AAutre.FVecteur),
      FChiffrement(CopieContexte(AAutre.FChiffrement.get())),
      FDechiffrement(CopieContexte(AAutre.FDechiffrement.get())) {}

void TChiffreurAES128Prepare::TLibererContexte::operator()(evp_cipher_ctx_st* AContexte) const {
  EVP_CIPHER_CTX_free(AContexte);
}

// Although const, this advances the context behind the pointer, so two threads must not encipher
// with the same object at once.
std::vector<uint8_t> TChiffreurAES128Prepare::Chiffrer(const std::vector<uint8_t>& ADonnees) const {
  return TransformerAvecContexte(FChiffrement.get(), FVecteur, ADonnees, true);
}

std::vector<uint8_t> TChiffreurAES128Prepare::Dechiffrer(
    const std::vector<uint8_t>& ADonnees) const {
  return TransformerAvecContexte(FDechiffrement.get(), FVecteur, ADonnees, false);
}

TChiffreurAES128::TChiffreurAES128(const TypeCle& ACle, TypeModeAES AMode)
    : FCle(ACle), FMode(AMode) {}

// Only the key is random: the vector keeps its default until SetVecteurInitialisation is called.
TChiffreurAES128::TChiffreurAES128(TypeModeAES AMode) : FMode(AMode) {
  RemplirOctetsAleatoires(FCle.data(), FCle.size());
}

// The vector is only returned. It takes effect once passed to SetVecteurInitialisation, and CBC
// deciphering needs the same one.
TChiffreurAES128::TypeCle TChiffreurAES128::GenererVecteurInitialisation() {
  TypeCle vecteur{};
  RemplirOctetsAleatoires(vecteur.data(), vecteur.size());
  return vecteur;
}

std::vector<uint8_t> TChiffreurAES128::Chiffrer(const std::vector<uint8_t>& ADonnees) const {
  return Transformer(FCle, FVecteur, FMode, ADonnees, true);
}

std::vector<uint8_t> TChiffreurAES128::Dechiffrer(const std::vector<uint8_t>& ADonnees) const {
  return Transformer(FCle, FVecteur, FMode, ADonnees, false);
}

// The caller fills the last block itself: 20 bytes raise ErreurCrypto, while the 32 that
// TailleAvecPaddingMaison gives for them pass and stay 32.
std::vector<uint8_t> TChiffreurAES128::ChiffrerPaddingMaison(
    const std::vector<uint8_t>& ADonnees) const {
  return Transformer(FCle, FVecteur, FMode, ADonnees, true, false);
}

// Filler bytes come back with the data, since no padding is recognised or removed.
std::vector<uint8_t> TChiffreurAES128::DechiffrerPaddingMaison(
    const std::vector<uint8_t>& ADonnees) const {
  return Transformer(FCle, FVecteur, FMode, ADonnees, false, false);
}

}  // namespace calvane
