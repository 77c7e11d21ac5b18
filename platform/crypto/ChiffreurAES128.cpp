#include "platform/crypto/ChiffreurAES128.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "platform/aleatoire/OctetsAleatoires.h"

namespace calvane {

namespace {

[[noreturn]] void LeverErreurChiffrement() {
  unsigned long code = ERR_get_error();
  char texte[256] = "erreur de chiffrement";
  if (code != 0) ERR_error_string_n(code, texte, sizeof(texte));
  ERR_clear_error();
  throw ErreurCrypto(static_cast<uint32_t>(code), texte);
}

struct TLibererContexte {
  void operator()(EVP_CIPHER_CTX* AContexte) const { EVP_CIPHER_CTX_free(AContexte); }
};

std::vector<uint8_t> Transformer(const TChiffreurAES128::TypeCle& ACle,
                                 const TChiffreurAES128::TypeCle& AVecteur,
                                 const std::vector<uint8_t>& ADonnees, bool AChiffrer) {
  if (ADonnees.size() > static_cast<size_t>(std::numeric_limits<int>::max() - 32))
    throw ErreurCrypto(0, "données trop longues pour le chiffrement");
  std::unique_ptr<EVP_CIPHER_CTX, TLibererContexte> contexte(EVP_CIPHER_CTX_new());
  if (!contexte || EVP_CipherInit_ex(contexte.get(), EVP_aes_128_cbc(), nullptr, ACle.data(),
                                     AVecteur.data(), AChiffrer ? 1 : 0) != 1)
    LeverErreurChiffrement();
  std::vector<uint8_t> resultat(ADonnees.size() + 16);
  int ecrits = 0, fin = 0;
  if (EVP_CipherUpdate(contexte.get(), resultat.data(), &ecrits, ADonnees.data(),
                       static_cast<int>(ADonnees.size())) != 1 ||
      EVP_CipherFinal_ex(contexte.get(), resultat.data() + ecrits, &fin) != 1)
    LeverErreurChiffrement();
  resultat.resize(static_cast<size_t>(ecrits + fin));
  return resultat;
}

}  // namespace

TChiffreurAES128::TChiffreurAES128(const TypeCle& ACle) : FCle(ACle) {}

TChiffreurAES128::TChiffreurAES128() {
  RemplirOctetsAleatoires(FCle.data(), FCle.size());
}

std::vector<uint8_t> TChiffreurAES128::Chiffrer(const std::vector<uint8_t>& ADonnees) const {
  return Transformer(FCle, FVecteur, ADonnees, true);
}

std::vector<uint8_t> TChiffreurAES128::Dechiffrer(const std::vector<uint8_t>& ADonnees) const {
  return Transformer(FCle, FVecteur, ADonnees, false);
}

}  // namespace calvane
