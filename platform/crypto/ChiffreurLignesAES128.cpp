/*
 * Enciphers and deciphers message after message in AES-128-CBC under one key and vector, writing
 * into a vector the caller supplies. The constructor keys one context per direction; Transformer
 * then restarts the right one from FVecteur, so a message's result doesn't depend on those before
 * it.
 */
#include "platform/crypto/ChiffreurLignesAES128.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>

#include "platform/crypto/ContexteChiffrement.h"

namespace calvane {

namespace {

// Emptying the queue after taking its oldest error keeps a later failure from reporting a stale
// one.
[[noreturn]] void LeverErreurChiffrementLignes() {
  const unsigned long code = ERR_get_error();
  char texte[256] = "erreur de chiffrement";
  if (code != 0) ERR_error_string_n(code, texte, sizeof(texte));
  ERR_clear_error();
  throw ErreurCrypto(static_cast<uint32_t>(code), texte);
}

}  // namespace

// One context per direction, each holding its key schedule.
struct TChiffreurLignesAES128::TContextes {
  // Creation can fail and leave a null here; the constructor checks each context before keying it.
  TContexteChiffrement Chiffrement{EVP_CIPHER_CTX_new()};
  TContexteChiffrement Dechiffrement{EVP_CIPHER_CTX_new()};
};

TChiffreurLignesAES128::TChiffreurLignesAES128(const TChiffreurAES128::TypeCle& ACle,
                                               const TChiffreurAES128::TypeCle& AVecteur)
    : FVecteur(AVecteur), FContextes(std::make_unique<TContextes>()) {
  for (const bool chiffrer : {true, false}) {
    EVP_CIPHER_CTX* contexte =
        (chiffrer ? FContextes->Chiffrement : FContextes->Dechiffrement).get();
    if (!contexte ||
        EVP_CipherInit_ex(contexte, EVP_aes_128_cbc(), nullptr, ACle.data(), FVecteur.data(),
                          chiffrer ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(contexte, 1) != 1)
      LeverErreurChiffrementLignes();
  }
}

// Defined where TContextes is complete, as destroying the owned contexts requires.
TChiffreurLignesAES128::~TChiffreurLignesAES128() = default;

void TChiffreurLignesAES128::Chiffrer(const uint8_t* ADonnees, size_t ATaille,
                                      std::vector<uint8_t>& AResultat) {
  Transformer(true, ADonnees, ATaille, AResultat);
}

void TChiffreurLignesAES128::Dechiffrer(const uint8_t* ADonnees, size_t ATaille,
                                        std::vector<uint8_t>& AResultat) {
  Transformer(false, ADonnees, ATaille, AResultat);
}

// The old content of AResultat is lost, but its capacity can serve again. ADonnees must not point
// into it, because the resize may move the bytes before they are read.
void TChiffreurLignesAES128::Transformer(bool AChiffrer, const uint8_t* ADonnees, size_t ATaille,
                                         std::vector<uint8_t>& AResultat) {
  if (ATaille > static_cast<size_t>(std::numeric_limits<int>::max() - 32))
    throw ErreurCrypto(0, "données trop longues pour le chiffrement");
  // Each context keeps the direction it was keyed for; the -1 passed below leaves it unchanged.
  EVP_CIPHER_CTX* contexte =
      (AChiffrer ? FContextes->Chiffrement : FContextes->Dechiffrement).get();
  // Only the vector restarts: the key schedule stays, and so does the
  // padding setting; what a failed message left behind is cleared here.
  if (EVP_CipherInit_ex(contexte, nullptr, nullptr, nullptr, FVecteur.data(), -1) != 1)
    LeverErreurChiffrementLignes();
  // Leaves room for a padding block: 16 bytes encipher to 32, while 32 bytes decipher to between
  // 16 and 31.
  AResultat.resize(ATaille + 16);
  int ecrits = 0, fin = 0;
  if (EVP_CipherUpdate(contexte, AResultat.data(), &ecrits, ADonnees, static_cast<int>(ATaille)) !=
          1 ||
      EVP_CipherFinal_ex(contexte, AResultat.data() + ecrits, &fin) != 1) {
    // Deciphering may already have written plaintext when the final call finds a wrong padding, so
    // the partial result is dropped before raising.
    AResultat.clear();
    LeverErreurChiffrementLignes();
  }
  AResultat.resize(static_cast<size_t>(ecrits + fin));
}

}  // namespace calvane
