/*
 * Draws an RSA key with OpenSSL and returns its modulus and exponents as byte vectors.
 * GenererPaireRsa holds the key while Nombre reads each number out of it by parameter name, and a
 * refusal at either stage becomes an ErreurCrypto.
 */
#include "platform/crypto/GenerationRsa.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "platform/crypto/HacheurCrypto.h"

namespace calvane {

namespace {

[[noreturn]] void Echec(const char* AOperation) {
  unsigned long code = ERR_get_error();
  throw ErreurCrypto(static_cast<uint32_t>(code), std::string(AOperation) + " a échoué");
}

std::vector<uint8_t> Nombre(EVP_PKEY* ACle, const char* ANom, size_t ATaille) {
  BIGNUM* nombre = nullptr;
  if (EVP_PKEY_get_bn_param(ACle, ANom, &nombre) != 1) Echec("EVP_PKEY_get_bn_param");
  std::vector<uint8_t> octets(ATaille);
  // Pads with zeros on the left: for a 2048-bit key, 65537 becomes 253 zero bytes followed by 01
  // 00 01.
  int ecrits = BN_bn2binpad(nombre, octets.data(), static_cast<int>(ATaille));
  BN_clear_free(nombre);
  if (ecrits < 0) Echec("BN_bn2binpad");
  return octets;
}

}  // namespace

void GenererPaireRsa(size_t ABits, std::vector<uint8_t>& AModule,
                     std::vector<uint8_t>& AExposantPublic, std::vector<uint8_t>& AExposantPrive) {
  EVP_PKEY* cle = EVP_RSA_gen(static_cast<unsigned int>(ABits));
  if (!cle) Echec("EVP_RSA_gen");
  // The key is a raw pointer and Nombre can throw, so both ways out must free it.
  try {
    AModule = Nombre(cle, OSSL_PKEY_PARAM_RSA_N, ABits / 8);
    AExposantPublic = Nombre(cle, OSSL_PKEY_PARAM_RSA_E, ABits / 8);
    AExposantPrive = Nombre(cle, OSSL_PKEY_PARAM_RSA_D, ABits / 8);
  } catch (...) {
    EVP_PKEY_free(cle);
    throw;
  }
  EVP_PKEY_free(cle);
}

}  // namespace calvane
