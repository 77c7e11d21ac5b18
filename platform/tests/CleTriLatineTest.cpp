#include <gtest/gtest.h>
#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/texte/CleTriLatine.h"
#include "platform/texte/ComparaisonLocale.h"

namespace calvane {
namespace {

constexpr uint32_t kCasse = kComparaisonIgnorerCasse;
constexpr uint32_t kAccents = kComparaisonIgnorerAccents;

struct FermerCollateur {
  void operator()(UCollator* ACollateur) const { ucol_close(ACollateur); }
};

// The French collator of each mode, set up here from the library's own calls: the reference
// the laid-out keys are held to.
std::unique_ptr<UCollator, FermerCollateur> CollateurDeReference(uint32_t AMode) {
  UErrorCode statut = U_ZERO_ERROR;
  std::unique_ptr<UCollator, FermerCollateur> collateur(ucol_open("fr", &statut));
  EXPECT_TRUE(U_SUCCESS(statut));
  switch (AMode) {
    case 0:
      ucol_setStrength(collateur.get(), UCOL_TERTIARY);
      break;
    case kCasse:
      ucol_setStrength(collateur.get(), UCOL_SECONDARY);
      break;
    case kAccents:
      ucol_setStrength(collateur.get(), UCOL_PRIMARY);
      ucol_setAttribute(collateur.get(), UCOL_CASE_LEVEL, UCOL_ON, &statut);
      break;
    default:
      ucol_setStrength(collateur.get(), UCOL_PRIMARY);
  }
  return collateur;
}

std::string CleDeReference(UCollator* ACollateur, std::string_view ATexte) {
  std::vector<UChar> utf16(ATexte.size() + 1);
  UErrorCode statut = U_ZERO_ERROR;
  int32_t longueur = 0;
  u_strFromUTF8(utf16.data(), static_cast<int32_t>(utf16.size()), &longueur, ATexte.data(),
                static_cast<int32_t>(ATexte.size()), &statut);
  EXPECT_TRUE(U_SUCCESS(statut)) << ATexte;
  std::vector<uint8_t> cle(8192);
  const int32_t taille = ucol_getSortKey(ACollateur, utf16.data(), longueur, cle.data(),
                                         static_cast<int32_t>(cle.size()));
  EXPECT_GT(taille, 0);
  EXPECT_LE(taille, static_cast<int32_t>(cle.size()));
  return std::string(cle.begin(), cle.begin() + taille);
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Caracteres(std::string_view ATexte) {
  std::vector<std::string> caracteres;
  for (size_t i = 0; i < ATexte.size();) {
    size_t taille = static_cast<unsigned char>(ATexte[i]) < 0x80 ? 1 : 2;
    caracteres.emplace_back(ATexte.substr(i, taille));
    i += taille;
  }
  return caracteres;
}

// Every code point the layout may take, in UTF-8.
std::vector<std::string> ToutLeLatin() {
  std::vector<std::string> tous;
  for (char32_t code = 1; code < TCleTriLatine::kFin; ++code)
    tous.push_back(code < 0x80 ? std::string(1, static_cast<char>(code))
                               : std::string{static_cast<char>(0xC0 | code >> 6),
                                             static_cast<char>(0x80 | (code & 0x3F))});
  return tous;
}

// Texts drawn from an alphabet, of lengths up to AMax characters: long enough that the runs of
// common weights pass what one byte of the levels' compression counts (33 secondaries, 97
// tertiaries).
std::vector<std::string> TextesTires(const std::vector<std::string>& AAlphabet, size_t ANombre,
                                     size_t AMax, uint32_t AGraine) {
  std::mt19937 tirage(AGraine);
  std::uniform_int_distribution<size_t> longueur(0, AMax), lettre(0, AAlphabet.size() - 1);
  std::vector<std::string> textes;
  for (size_t i = 0; i < ANombre; ++i) {
    std::string texte;
    for (size_t k = longueur(tirage); k > 0; --k) texte += AAlphabet[lettre(tirage)];
    textes.push_back(std::move(texte));
  }
  return textes;
}

// What a school's names, subjects and labels are written with.
const std::vector<std::string> kNoms = Caracteres(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 -'.,()/"
    "éèêëàâäçîïôöùûüÿÉÈÊËÀÂÄÇÎÏÔÖÙÛÜœŒæÆß");

// Every text the layout takes has the library's own key, byte for byte, in each mode that it
// serves; the names' alphabet is taken whole, so the comparison covers what a school holds.
TEST(CleTriLatine, LaysOutTheLibrarysOwnKeyByteForByte) {
  struct Cas {
    uint32_t mode;
    bool servi;
  } cas[] = {{0, true}, {kCasse, true}, {kCasse | kAccents, true}, {kAccents, false}};
  const std::vector<std::string> noms = TextesTires(kNoms, 3000, 40, 1);
  const std::vector<std::string> longs = TextesTires(Caracteres("aAbBzZéÉ09 -"), 300, 400, 2);
  // Mostly common weights, an accent or a capital now and then: runs of every length.
  const std::vector<std::string> runs =
      TextesTires(Caracteres("abcdefghijklmnopqrstuvwxyzAéœ"), 300, 400, 3);
  // Most pairs of code points side by side: a weight that changed with its neighbour would
  // show.
  const std::vector<std::string> tous = TextesTires(ToutLeLatin(), 20000, 24, 4);
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::Message() << "mode " << c.mode);
    auto collateur = CollateurDeReference(c.mode);
    const TCleTriLatine latine(collateur.get(), c.mode);
    size_t prises = 0, essais = 0;
    for (const auto* lot : {&noms, &longs, &runs, &tous}) {
      for (const std::string& texte : *lot) {
        std::vector<uint8_t> cle(3, 0xAA);
        int32_t taille = 0;
        ++essais;
        if (!latine.Ecrire(texte, cle, taille)) {
          EXPECT_EQ(cle, std::vector<uint8_t>(3, 0xAA)) << texte;
          continue;
        }
        ++prises;
        ASSERT_GE(cle.size(), 64u);
        ASSERT_LE(static_cast<size_t>(taille), cle.size());
        EXPECT_EQ(std::string(cle.begin(), cle.begin() + taille),
                  CleDeReference(collateur.get(), texte))
            << '"' << texte << '"';
        EXPECT_TRUE(std::all_of(cle.begin() + taille, cle.end(), [](uint8_t o) { return o == 0; }));
      }
    }
    if (!c.servi) {
      EXPECT_EQ(prises, 0u);
      continue;
    }
    // The names, the long texts and the runs are all taken; of the texts drawn from every
    // code point, those without a character left to the library.
    EXPECT_GE(prises, noms.size() + longs.size() + runs.size());
    EXPECT_LT(prises, essais);
  }
}

// What the layout leaves to the library: a control character (which the collation ignores), a
// combining accent, a character past its table, bytes that are not UTF-8, the case level of
// accents ignored with case counted.
TEST(CleTriLatine, LeavesToTheLibraryWhatItDoesNotLayOut) {
  struct Cas {
    const char* texte;
    uint32_t mode;
    bool pris;
  } cas[] = {
      {"MARTIN Jean-Pierre", 0, true},
      {"Élève 12-3", kCasse, true},
      {"Œuvre", kCasse | kAccents, true},
      {"", 0, true},
      {"Zoe\x01", 0, false},
      {"Zoe\xCC\x81", 0, false},      // U+0301, combining
      {"Zo\xC2\xAD", kCasse, false},  // U+00AD, ignored by the collation
      {"\xC7\x84", 0, false},         // U+01C4
      {"Zo\xC3", 0, false},           // truncated
      {"\xC1\xA1", 0, false},         // overlong
      {"Zo\xA9", 0, false},           // lone continuation byte
      {"Zoe", kAccents, false},
  };
  for (const Cas& c : cas) {
    auto collateur = CollateurDeReference(c.mode);
    const TCleTriLatine latine(collateur.get(), c.mode);
    std::vector<uint8_t> cle;
    int32_t taille = 0;
    EXPECT_EQ(latine.Ecrire(c.texte, cle, taille), c.pris) << c.texte << " mode " << c.mode;
  }
}

// The keys the locale comparison hands out, the laid-out ones among them, are the library's,
// and order texts that it lays out and texts that it leaves together as the comparison does.
TEST(CleTriLatine, KeysOfTheLocaleComparisonOrderMixedTextsAsItCompares) {
  std::vector<std::string> textes = TextesTires(kNoms, 150, 12, 5);
  for (const char* autre :
       {"Zoé", "zoe", "ZOE", "Zoe\xCC\x81", "élève", "eleve", "ELEVE", "Œuvre", "oeuvre",
        "a\xC2\xAD"
        "b",
        "ab", "Ab", "straße", "strasse", "\xC7\x84", "DŽ", "Ελένη", "Elene"})
    textes.push_back(autre);
  for (uint32_t mode = 0; mode < 4; ++mode) {
    SCOPED_TRACE(::testing::Message() << "mode " << mode);
    auto collateur = CollateurDeReference(mode);
    for (const std::string& a : textes) {
      const std::string cleA = CleTriSelonLocale(a, mode);
      EXPECT_EQ(cleA + std::string(1, '\0'), CleDeReference(collateur.get(), a)) << a;
      for (const std::string& b : textes) {
        const int cles = cleA.compare(CleTriSelonLocale(b, mode));
        EXPECT_EQ((cles > 0) - (cles < 0), ComparerSelonLocale(a, b, mode)) << a << " / " << b;
      }
    }
  }
}

}  // namespace
}  // namespace calvane
