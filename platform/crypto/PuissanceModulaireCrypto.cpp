/*
 * Raises a number to a power modulo another with OpenSSL's big numbers, converting from and to
 * arrays of 32-bit words. VersBn copies each operand into a BIGNUM that clears itself when freed,
 * and the result is written to AResultat only after the last step that can fail. A raised error
 * therefore leaves AResultat untouched, and it may be the same array as an operand.
 */
#include "platform/crypto/PuissanceModulaireCrypto.h"

#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/err.h>

#include <limits>
#include <memory>
#include <vector>

#include "platform/crypto/HacheurCrypto.h"

namespace calvane {

namespace {

struct TLibereBn {
  // Cleared: an operand may be a private exponent.
  void operator()(BIGNUM* ANombre) const { BN_clear_free(ANombre); }
};
struct TLibereContexte {
  void operator()(BN_CTX* AContexte) const { BN_CTX_free(AContexte); }
};
using TBn = std::unique_ptr<BIGNUM, TLibereBn>;

[[noreturn]] void LeverErreur() {
  unsigned long code = ERR_get_error();
  char texte[256] = "erreur de calcul modulaire";
  if (code != 0) ERR_error_string_n(code, texte, sizeof(texte));
  ERR_clear_error();
  throw ErreurCrypto(static_cast<uint32_t>(code), texte);
}

// Words least significant first, written as little-endian bytes whatever the machine's order.
TBn VersBn(const uint32_t* AMots, size_t ANbMots) {
  std::vector<unsigned char> octets(ANbMots * 4);
  // The word 0x00010001 gives the bytes 01 00 01 00.
  for (size_t i = 0; i < ANbMots; ++i)
    for (size_t j = 0; j < 4; ++j)
      octets[i * 4 + j] = static_cast<unsigned char>(AMots[i] >> (8 * j));
  TBn nombre(BN_lebin2bn(octets.data(), static_cast<int>(octets.size()), nullptr));
  // This copy may hold a private exponent, so it is wiped before the vector returns its memory.
  OPENSSL_cleanse(octets.data(), octets.size());
  if (!nombre) LeverErreur();
  return nombre;
}

}  // namespace

void PuissanceModulaireCrypto(const uint32_t* ABase, const uint32_t* AExposant,
                              const uint32_t* AModule, size_t ANbMots, uint32_t* AResultat,
                              TExposantCrypto AGenre) {
  // The byte count, four per word, must fit the int that the library's conversions take.
  if (ANbMots > static_cast<size_t>(std::numeric_limits<int>::max() / 4))
    throw ErreurCrypto(0, "nombre trop grand");
  TBn base = VersBn(ABase, ANbMots);
  TBn exposant = VersBn(AExposant, ANbMots);
  TBn module = VersBn(AModule, ANbMots);
  if (BN_is_zero(module.get())) throw ErreurCrypto(0, "module nul");
  if (AGenre == TExposantCrypto::Secret) {
    if (!BN_is_odd(module.get())) throw ErreurCrypto(0, "module pair pour un exposant secret");
    // BN_mod_exp looks for this flag on the exponent and then takes its constant-time path.
    BN_set_flags(exposant.get(), BN_FLG_CONSTTIME);
  }
  TBn resultat(BN_new());
  std::unique_ptr<BN_CTX, TLibereContexte> contexte(BN_CTX_new());
  if (!resultat || !contexte ||
      BN_mod_exp(resultat.get(), base.get(), exposant.get(), module.get(), contexte.get()) != 1)
    LeverErreur();
  std::vector<unsigned char> octets(ANbMots * 4);
  // The result is below the modulus, so it fits in ANbMots words; the padding zeroes the high
  // bytes it does not use.
  if (BN_bn2lebinpad(resultat.get(), octets.data(), static_cast<int>(octets.size())) < 0)
    LeverErreur();
  for (size_t i = 0; i < ANbMots; ++i) {
    AResultat[i] = 0;
    for (size_t j = 0; j < 4; ++j) AResultat[i] |= uint32_t{octets[i * 4 + j]} << (8 * j);
  }
}

}  // namespace calvane
