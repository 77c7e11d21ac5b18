/*
 * Checks the conversion between bytes and hexadecimal text in both directions. Reading comes in a
 * strict form, which takes upper-case digits only and exactly two per expected byte, and in a form
 * that takes either case and deduces the number of bytes from the text. The strict form either
 * returns false or raises EConvertError, depending on the function called.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Hexa.h"

namespace calvane {
namespace {

TEST(Hexa, WritesUpperCaseDigitsMostSignificantFirst) {
  const uint8_t octets[] = {0x00, 0x0F, 0xA5, 0xFF};
  EXPECT_EQ(HexaDepuisOctets(octets, 4), "000FA5FF");
  EXPECT_EQ(HexaDepuisOctets(octets, 0), "");
  std::array<uint8_t, 16> seize{};
  seize[15] = 0xAB;
  EXPECT_EQ(HexaDepuisOctets16(seize), "000000000000000000000000000000AB");
}

TEST(Hexa, ReadsBackWhatItWrote) {
  std::array<uint8_t, 20> octets;
  // Gives 20 different values from 7 to 254 (19 * 13 + 7), so a swapped or lost byte would show.
  for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<uint8_t>(i * 13 + 7);
  std::array<uint8_t, 20> relus{};
  HexaVersOctets20(HexaDepuisOctets20(octets), relus);
  EXPECT_EQ(relus, octets);
}

TEST(Hexa, RefusesBadLengthsAndDigitsWithoutTouchingTheBytes) {
  struct Cas {
    const char* texte;
    size_t nombre;
    bool attendu;
  } cas[] = {
      {"0AFF", 2, true}, {"0aff", 2, false}, {"0AF", 2, false}, {"0AFF0", 2, false},
      {"0AF", 1, false}, {"0G", 1, false},   {" 0A", 1, false}, {"", 0, true},
      {"00", 0, false},  {"-1", 1, false},
  };
  for (const auto& c : cas) {
    // 0x55 marks untouched bytes. In "0G" the first digit is valid, yet the byte must keep its
    // mark: the text is checked before anything is stored.
    uint8_t octets[2] = {0x55, 0x55};
    EXPECT_EQ(HexaVersOctetsSansErreur(c.texte, octets, c.nombre), c.attendu) << c.texte;
    if (!c.attendu) {
      EXPECT_EQ(octets[0], 0x55) << c.texte;
    }
  }
}

TEST(Hexa, RaisesConvertErrorOnBadText) {
  uint8_t octets[2];
  try {
    HexaVersOctets("abcd", octets, 2);
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Valeur héxadécimale incorrecte");
  }
  HexaVersOctets("ABCD", octets, 2);
  EXPECT_EQ(octets[0], 0xAB);
  EXPECT_EQ(octets[1], 0xCD);
  std::array<uint8_t, 32> sha{};
  // 32 bytes need 64 digits; 63 is one short.
  EXPECT_THROW(HexaVersOctets32(std::string(63, '0'), sha), EConvertError);
}

TEST(Hexa, ReadsDigitsOfEitherCaseIntoTheirBytes) {
  using namespace std::string_view_literals;
  // The views keep their length, so "0A\0\0" is tested as four characters. As a plain C string it
  // would end after "0A" and be valid.
  struct Cas {
    std::string_view texte;
    std::vector<uint8_t> attendu;
    bool valide;
  } cas[] = {
      {"0aFf"sv, {0x0A, 0xFF}, true}, {""sv, {}, true},    {"abcdef"sv, {0xAB, 0xCD, 0xEF}, true},
      {"0AF"sv, {}, false},           {"0g"sv, {}, false}, {" 0"sv, {}, false},
      {"0\xC1"sv, {}, false},         {"G0"sv, {}, false}, {"0A\0\0"sv, {}, false},
  };
  for (const auto& c : cas) {
    if (c.valide)
      EXPECT_EQ(OctetsDepuisHexaSansCasse(c.texte), c.attendu) << c.texte;
    else
      EXPECT_THROW(OctetsDepuisHexaSansCasse(c.texte), EConvertError) << c.texte;
  }
}

}  // namespace
}  // namespace calvane
