#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/chiffrement/ChiffrementQuelm.h"
#include "foundation/chiffrement/ReglagesChiffrementQuelm.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {
namespace {

using TOctets = std::vector<uint8_t>;

// An envelope with the chosen key around already padded data.
TOctets Enveloppe(const TOctets& ACle, TOctets ARemplie) {
  ChiffrerBuffer(ARemplie.data(), ARemplie.data(), ARemplie.size(), ACle.data(), ACle.size());
  TOctets enveloppe = ACle;
  enveloppe.insert(enveloppe.end(), ARemplie.begin(), ARemplie.end());
  return enveloppe;
}

// The keystream of a key under the built-in settings: these bytes pin the
// generator's constants, which every reader and writer of stored values share.
TEST(ChiffrementQuelm, KeystreamOfTheBuiltInSettings) {
  const std::string clair = "Calvane: 0123456789abcdefghijklm";
  const uint8_t cle[] = {1, 2, 3, 4};
  TOctets sortie(clair.size());
  ChiffrerBuffer(clair.data(), sortie.data(), clair.size(), cle, sizeof cle);
  EXPECT_EQ(sortie, (TOctets{0xc5, 0xcc, 0xa8, 0xd6, 0x51, 0x17, 0x7c, 0xca, 0x66, 0x1b, 0x7c,
                             0x8c, 0x07, 0x8d, 0xa1, 0x58, 0x2a, 0xc3, 0x5f, 0x45, 0xbe, 0x04,
                             0x57, 0x28, 0x31, 0x4c, 0x66, 0xda, 0xa6, 0xb5, 0x2e, 0xa9}));
  ChiffrerBuffer(sortie.data(), sortie.data(), sortie.size(), cle, sizeof cle);
  EXPECT_EQ(std::string(sortie.begin(), sortie.end()), clair);
}

TEST(ChiffrementQuelm, StoredEnvelopeDeciphers) {
  const TOctets stockee{0x0a, 0x0b, 0x0c, 0x0d, 0x36, 0x0c, 0x96, 0x19, 0x91, 0xb2,
                        0x12, 0x37, 0xce, 0x4c, 0x3d, 0x63, 0xdf, 0xf1, 0xa5, 0x64};
  EXPECT_EQ(DechiffrerChaineOuErreur(stockee), "Élève");
}

TEST(ChiffrementQuelm, EnvelopeSizeIsKeyPlusNextBlockAbove) {
  const struct {
    size_t Longueur, Enveloppe;
  } cas[] = {{0, 20}, {1, 20}, {15, 20}, {16, 36}, {17, 36}, {31, 36}, {32, 52}};
  for (const auto& c : cas) {
    const std::string texte(c.Longueur, 'x');
    const TOctets enveloppe = ChiffrerChaine(texte);
    EXPECT_EQ(enveloppe.size(), c.Enveloppe) << c.Longueur;
    EXPECT_EQ(DechiffrerChaineOuErreur(enveloppe), texte);
  }
}

TEST(ChiffrementQuelm, TwoEnciphermentsDifferAndBothDecipher) {
  const TOctets a = ChiffrerChaine("motdepasse"), b = ChiffrerChaine("motdepasse");
  EXPECT_NE(a, b);
  std::string ta, tb;
  EXPECT_TRUE(DechiffrerChaine(a, ta));
  EXPECT_TRUE(DechiffrerChaine(b, tb));
  EXPECT_EQ(ta, "motdepasse");
  EXPECT_EQ(tb, "motdepasse");
}

TEST(ChiffrementQuelm, MalformedEnvelopesAreRefused) {
  const TOctets cle{9, 8, 7, 6};
  auto remplie = [](std::string ADonnees, std::vector<uint8_t> ARemplissage) {
    TOctets r(ADonnees.begin(), ADonnees.end());
    r.insert(r.end(), ARemplissage.begin(), ARemplissage.end());
    return r;
  };
  TOctets bonne = Enveloppe(cle, remplie("abcdefghijklmn", {2, 2}));
  const struct {
    const char* Cas;
    TOctets Enveloppe;
  } cas[] = {
      {"empty", {}},
      {"key only", cle},
      {"21 bytes", TOctets(21, 0)},
      {"last byte 0", Enveloppe(cle, remplie("abcdefghijklmno", {0}))},
      {"last byte 17", Enveloppe(cle, remplie("abcdefghijklmno", {17}))},
      {"17 over a single block", Enveloppe(cle, remplie("", TOctets(16, 17)))},
      {"middle padding byte wrong", Enveloppe(cle, remplie("abcdefghijk", {5, 5, 1, 5, 5}))},
      {"second padding byte wrong", Enveloppe(cle, remplie("abcdefghijk", {5, 4, 5, 5, 5}))},
      {"one before the last wrong", Enveloppe(cle, remplie("abcdefghijk", {5, 5, 5, 0, 5}))},
  };
  for (const auto& c : cas) {
    TOctets donnees{1};
    EXPECT_FALSE(Dechiffrer(c.Enveloppe, donnees)) << c.Cas;
    EXPECT_TRUE(donnees.empty()) << c.Cas;
    try {
      DechiffrerChaineOuErreur(c.Enveloppe);
      ADD_FAILURE() << c.Cas;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Erreur de déchiffrement.");
    }
  }
  std::string texte;
  EXPECT_TRUE(DechiffrerChaine(bonne, texte));
  EXPECT_EQ(texte, "abcdefghijklmn");
  EXPECT_EQ(DechiffrerOuErreur(Enveloppe(cle, TOctets(16, 16))), TOctets{});
}

TEST(ChiffrementQuelm, PaddingIsCheckedFromItsSecondByteAndFromThreeBytesOn) {
  const TOctets cle{9, 8, 7, 6};
  auto remplie = [](std::string ADonnees, std::vector<uint8_t> ARemplissage) {
    TOctets r(ADonnees.begin(), ADonnees.end());
    r.insert(r.end(), ARemplissage.begin(), ARemplissage.end());
    return r;
  };
  // The first padding byte is not checked; below three bytes only the count is.
  const struct {
    const char* Cas;
    TOctets Remplie;
    const char* Donnees;
  } cas[] = {
      {"first of two padding bytes other", remplie("abcdefghijklmn", {0, 2}), "abcdefghijklmn"},
      {"first of five padding bytes other", remplie("abcdefghijk", {4, 5, 5, 5, 5}), "abcdefghijk"},
      {"first of three padding bytes other", remplie("abcdefghijklm", {9, 3, 3}), "abcdefghijklm"},
  };
  for (const auto& c : cas) {
    std::string texte;
    EXPECT_TRUE(DechiffrerChaine(Enveloppe(cle, c.Remplie), texte)) << c.Cas;
    EXPECT_EQ(texte, c.Donnees) << c.Cas;
  }
}

TEST(ChiffrementQuelm, OddBufferIsARangeError) {
  const uint8_t cle[] = {1, 2, 3, 4};
  uint8_t tampon[3] = {};
  try {
    ChiffrerBuffer(tampon, tampon, 3, cle, 4);
    FAIL();
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), "La mémoire tampon de chiffrement doit être de taille paire");
  }
}

TEST(ChiffrementQuelm, ValuesDependOnTheSettings) {
  const TOctets enveloppe = ChiffrerChaine("secret");
  TReglagesChiffrementQuelm autres = ReglagesChiffrementQuelm();
  autres.ValeursInitiales[0] ^= 1;
  DefinirReglagesChiffrementQuelm(autres);
  std::string texte;
  const bool dechiffre = DechiffrerChaine(enveloppe, texte);
  RetablirReglagesChiffrementQuelmIntegres();
  EXPECT_TRUE(!dechiffre || texte != "secret");
  EXPECT_EQ(DechiffrerChaineOuErreur(enveloppe), "secret");
}

}  // namespace
}  // namespace calvane
