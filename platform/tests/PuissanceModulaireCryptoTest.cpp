/*
 * Checks PuissanceModulaireCrypto, which raises a base to an exponent modulo a number held in
 * 32-bit words, against known results. Odd moduli go through both the ordinary and the secret
 * exponent forms; moduli that must be refused have tests of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/crypto/HacheurCrypto.h"
#include "platform/crypto/PuissanceModulaireCrypto.h"

namespace calvane {
namespace {

struct CasPuissance {
  const char* Nom;
  // All four have the same number of words, since the call takes a single length; hence the zero
  // high words.
  std::vector<uint32_t> Base, Exposant, Module, Attendu;
};

// Words least significant first; results worked out independently.
TEST(PuissanceModulaireCrypto, GivesKnownPowers) {
  // In CarryAcrossWords the base is 2^32 and its square 2^64, which leaves 1 modulo 2^64 - 1.
  const CasPuissance cas[] = {
      {"OneWord", {4}, {13}, {497}, {445}},
      {"CarryAcrossWords", {0, 1}, {2, 0}, {0xFFFFFFFFu, 0xFFFFFFFFu}, {1, 0}},
      {"PowerOfTwoModulus", {3, 0}, {100, 0}, {0, 0x80000000u}, {0xCF3813D1u, 0x56947D55u}},
      {"LargeOperands",
       {0x9ABCDEF0u, 0x12345678u},
       {0xFEDCBA98u, 0},
       {0xFFFFFFC5u, 0xFFFFFFFFu},
       {0xA4DF98FAu, 0x09AC41ABu}},
      {"ZeroExponent", {7, 7}, {0, 0}, {5, 0}, {1, 0}},
  };
  for (const CasPuissance& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Filled with a marker, so that a word the function fails to write shows up.
    std::vector<uint32_t> resultat(c.Module.size(), 0xDEADBEEFu);
    PuissanceModulaireCrypto(c.Base.data(), c.Exposant.data(), c.Module.data(), c.Module.size(),
                             resultat.data());
    EXPECT_EQ(resultat, c.Attendu);
    // The constant-time form of a private exponent gives the same powers of an odd modulus.
    if (c.Module[0] % 2 == 0) continue;
    // Marked again, or the first call's result could pass for the second's.
    std::fill(resultat.begin(), resultat.end(), 0xDEADBEEFu);
    PuissanceModulaireCrypto(c.Base.data(), c.Exposant.data(), c.Module.data(), c.Module.size(),
                             resultat.data(), TExposantCrypto::Secret);
    EXPECT_EQ(resultat, c.Attendu) << "secret";
  }
}

TEST(PuissanceModulaireCrypto, SecretExponentRefusesEvenModulus) {
  // The same operands as PowerOfTwoModulus, which the ordinary form accepts.
  const uint32_t base[2] = {3, 0}, exposant[2] = {100, 0}, module[2] = {0, 0x80000000u};
  uint32_t resultat[2];
  EXPECT_THROW(
      PuissanceModulaireCrypto(base, exposant, module, 2, resultat, TExposantCrypto::Secret),
      ErreurCrypto);
}

TEST(PuissanceModulaireCrypto, ZeroModulusIsRefused) {
  const uint32_t base[2] = {2, 0}, exposant[2] = {3, 0}, module[2] = {0, 0};
  uint32_t resultat[2];
  EXPECT_THROW(PuissanceModulaireCrypto(base, exposant, module, 2, resultat), ErreurCrypto);
}

}  // namespace
}  // namespace calvane
