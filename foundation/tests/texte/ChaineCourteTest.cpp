/*
 * Checks the conversions between UTF-8 text and fixed-capacity short strings, in a 16-bit form and
 * a one-byte Windows code page form. Some tests compare the stored bytes, since the layout itself
 * is part of what must not change; others convert back and compare texts. Storing cuts what is too
 * long and clears the unused part, while reading refuses a length larger than the capacity.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/ChaineCourte.h"

namespace calvane {
namespace {

// Copies the raw memory of a value with memcpy, so that the length, the characters and the unused
// tail can all be compared byte by byte.
template <class T>
std::vector<uint8_t> OctetsDe(const T& AValeur) {
  std::vector<uint8_t> octets(sizeof(T));
  std::memcpy(octets.data(), &AValeur, sizeof(T));
  return octets;
}

TEST(ChaineCourte, RecordLayout) {
  // A two-byte length, then two bytes per unit: 2 + 128 * 2 = 258, 2 + 200 * 2 = 402 and 2 + 255 *
  // 2 = 512. Padding would change these sizes.
  EXPECT_EQ(sizeof(TypeChaineCourte128), 258u);
  EXPECT_EQ(sizeof(TypeChaineCourte200), 402u);
  EXPECT_EQ(sizeof(TypeChaineCourte255), 512u);

  const std::vector<uint8_t> octets =
      OctetsDe(ChaineVersChaineCourte<128>("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"));  // aé€😀
  // The length is 5 for four characters, because the emoji takes two units, D83D and DE00. Units
  // are stored low byte first.
  const std::vector<uint8_t> debut = {0x05, 0x00, 0x61, 0x00, 0xE9, 0x00, 0xAC,
                                      0x20, 0x3D, 0xD8, 0x00, 0xDE, 0x00, 0x00};
  EXPECT_EQ(std::vector<uint8_t>(octets.begin(), octets.begin() + 14), debut);
  // The text ends at offset 2 + 5 * 2 = 12, and everything after it must be zero.
  EXPECT_TRUE(std::all_of(octets.begin() + 12, octets.end(), [](uint8_t o) { return o == 0; }));
}

TEST(ChaineCourte, AnsiRecordLayout) {
  // The ANSI form has a one-byte length and one byte per character, so each size is the capacity
  // plus one.
  EXPECT_EQ(sizeof(TypeChaineCourte31Ansi), 32u);
  EXPECT_EQ(sizeof(TypeChaineCourte50Ansi), 51u);
  EXPECT_EQ(sizeof(TypeChaineCourte255Ansi), 256u);

  // é, €, Ω (outside the code page) and 😀 (one character, one '?').
  const std::vector<uint8_t> octets =
      OctetsDe(ChaineVersChaineCourteAnsi<31>("\xC3\xA9\xE2\x82\xAC\xCE\xA9\xF0\x9F\x98\x80z"));
  // All 32 bytes are compared, so the zeroed tail is checked along with the text.
  std::vector<uint8_t> attendu(32, 0);
  const uint8_t debut[] = {0x05, 0xE9, 0x80, '?', '?', 'z'};
  std::copy(std::begin(debut), std::end(debut), attendu.begin());
  EXPECT_EQ(octets, attendu);
}

TEST(ChaineCourte, RoundTrips) {
  for (const std::string texte :
       {"", "abc", "\xC3\xA9l\xC3\xA8ve", "\xE2\x82\xAC\xF0\x9F\x98\x80"}) {
    EXPECT_EQ(ChaineCourteVersChaine(ChaineVersChaineCourte<255>(texte)), texte);
    // Assigning to std::string uses the implicit conversion of the short string rather than the
    // named function.
    const std::string implicite = ChaineVersChaineCourte<200>(texte);
    EXPECT_EQ(implicite, texte);
  }
  // These characters all exist in the code page; others would come back as '?' and break the round
  // trip.
  for (const std::string texte : {"", "abc", "\xC3\xA9l\xC3\xA8ve \xE2\x82\xAC \xC5\x93"}) {
    EXPECT_EQ(ChaineCourteAnsiVersChaine(ChaineVersChaineCourteAnsi<50>(texte)), texte);
  }
}

TEST(ChaineCourte, LongerTextKeepsFirstCharacters) {
  std::string texte;
  for (int i = 0; i < 300; ++i) texte += static_cast<char>('a' + i % 26);
  const TypeChaineCourte255 courte = ChaineVersChaineCourte<255>(texte);
  EXPECT_EQ(courte.FLongueur, 255);
  EXPECT_EQ(ChaineCourteVersChaine(courte), texte.substr(0, 255));

  const TypeChaineCourte255Ansi ansi = ChaineVersChaineCourteAnsi<255>(texte);
  EXPECT_EQ(ansi.FLongueur, 255);
  EXPECT_EQ(ChaineCourteAnsiVersChaine(ansi), texte.substr(0, 255));

  // 127 letters then a surrogate pair: the pair does not fit in 128 units and
  // is not cut in half.
  const std::string avecPaire = std::string(127, 'x') + "\xF0\x9F\x98\x80";
  const TypeChaineCourte128 coupee = ChaineVersChaineCourte<128>(avecPaire);
  EXPECT_EQ(coupee.FLongueur, 127);
  // Index 127 is the last unit of the capacity, where half of a cut pair would have been left.
  EXPECT_EQ(coupee.FCaracteres[127], 0);
  EXPECT_EQ(ChaineCourteVersChaine(coupee), std::string(127, 'x'));
}

TEST(ChaineCourte, StoringOverwritesTheWholeCapacity) {
  TypeChaineCourte128 chaine;
  // Fills the record with 0xFF first, so that a unit left unwritten after "ab" would be seen.
  std::memset(&chaine, 0xFF, sizeof chaine);
  chaine = ChaineVersChaineCourte<128>("ab");
  EXPECT_TRUE(std::all_of(chaine.FCaracteres + 2, chaine.FCaracteres + 128,
                          [](char16_t u) { return u == 0; }));
}

TEST(ChaineCourte, LengthAboveCapacityIsRefused) {
  TypeChaineCourte255 chaine = ChaineVersChaineCourte<255>("abc");
  // The 16-bit length can express 256, one more than the capacity. The ANSI case uses capacity 31,
  // since a one-byte length cannot exceed 255.
  chaine.FLongueur = 256;
  try {
    ChaineCourteVersChaine(chaine);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(
        e.Message(),
        "Une chaîne courte de taille 256 ne peut être traitée en tant que TypeChaineCourte255");
  }

  TypeChaineCourte31Ansi ansi = ChaineVersChaineCourteAnsi<31>("abc");
  ansi.FLongueur = 40;
  try {
    ChaineCourteAnsiVersChaine(ansi);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(),
              "Une chaîne courte ANSI de taille 40 ne peut être traitée en tant que "
              "TypeChaineCourte31Ansi");
  }
}

TEST(ChaineCourte, AnsiBytesReadThroughCodePage) {
  TypeChaineCourte31Ansi ansi{};
  // 0x81 has no character assigned in Windows-1252, yet it reads as U+0081 instead of failing or
  // becoming '?'. 0x80 and 0x9C are € and œ, while 0xA0 and 0xFF keep their value as code points.
  const uint8_t octets[] = {0x80, 0x81, 0x9C, 0xA0, 0xFF};
  std::memcpy(ansi.FCaracteres, octets, sizeof octets);
  ansi.FLongueur = sizeof octets;
  EXPECT_EQ(ChaineCourteAnsiVersChaine(ansi), "\xE2\x82\xAC\xC2\x81\xC5\x93\xC2\xA0\xC3\xBF");
}

}  // namespace
}  // namespace calvane
