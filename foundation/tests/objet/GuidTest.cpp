#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "foundation/objet/Guid.h"

namespace calvane {
namespace {

// A GUID from its 16 bytes in the order of its text (Data1's most significant
// byte first, Data4's last byte last).
TGUID GuidDesOctetsDuTexte(const std::array<uint8_t, 16>& AOctets) {
  char texte[39];
  std::snprintf(texte, sizeof texte,
                "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}",
                AOctets[0], AOctets[1], AOctets[2], AOctets[3], AOctets[4], AOctets[5], AOctets[6],
                AOctets[7], AOctets[8], AOctets[9], AOctets[10], AOctets[11], AOctets[12],
                AOctets[13], AOctets[14], AOctets[15]);
  return TGUID::Depuis(texte);
}

struct TCasOrdreGuid {
  uint8_t Petit;  // the byte of the lesser identifier at the position
  uint8_t Grand;
  uint8_t AvantSuivants;  // the bytes after the position, lesser identifier
  uint8_t ApresSuivants;  // and greater one
};

// At each of the 16 positions, the first byte that differs decides, unsigned,
// whatever the bytes after it hold.
TEST(GuidOrdre, TheFirstDifferingByteOfTheTextOrderDecidesUnsigned) {
  const TCasOrdreGuid cas[] = {
      {0x00, 0x01, 0x00, 0x00},
      {0x01, 0x02, 0xFF, 0x00},
      {0x7F, 0x80, 0xFF, 0x00},
      {0xFE, 0xFF, 0xFF, 0xFF},
  };
  for (size_t position = 0; position < 16; ++position) {
    for (const TCasOrdreGuid& c : cas) {
      std::array<uint8_t, 16> petit{}, grand{};
      petit.fill(0x5A);
      grand.fill(0x5A);
      petit[position] = c.Petit;
      grand[position] = c.Grand;
      for (size_t suivant = position + 1; suivant < 16; ++suivant) {
        petit[suivant] = c.AvantSuivants;
        grand[suivant] = c.ApresSuivants;
      }
      const TGUID a = GuidDesOctetsDuTexte(petit), b = GuidDesOctetsDuTexte(grand);
      SCOPED_TRACE(a.Texte() + " < " + b.Texte());
      EXPECT_TRUE(a < b);
      EXPECT_FALSE(b < a);
      EXPECT_TRUE(b > a);
      EXPECT_EQ(a <=> b, std::strong_ordering::less);
      EXPECT_EQ(b <=> a, std::strong_ordering::greater);
      EXPECT_EQ(a <=> a, std::strong_ordering::equal);
      EXPECT_NE(a, b);
      // The text form orders the same way.
      EXPECT_LT(a.Texte(), b.Texte());
    }
  }
}

TEST(GuidOrdre, SortedIdentifiersFollowTheirText) {
  std::vector<TGUID> guids;
  for (int i = 0; i < 200; ++i) guids.push_back(TGUID::Nouveau());
  for (size_t position = 0; position < 16; ++position) {
    std::array<uint8_t, 16> octets{};
    octets[position] = 0x80;
    guids.push_back(GuidDesOctetsDuTexte(octets));
  }
  const std::set<TGUID> tries(guids.begin(), guids.end());
  const std::set<std::string> textes = [&] {
    std::set<std::string> resultat;
    for (const TGUID& g : guids) resultat.insert(g.Texte());
    return resultat;
  }();
  ASSERT_EQ(tries.size(), textes.size());
  auto texte = textes.begin();
  for (const TGUID& g : tries) EXPECT_EQ(g.Texte(), *texte++);
}

static_assert(TGUID::Depuis("{00000001-0000-0000-0000-000000000000}") >
              TGUID::Depuis("{00000000-FFFF-FFFF-FFFF-FFFFFFFFFFFF}"));
static_assert(TGUID::Depuis("{00000000-0000-0000-0000-000000000001}") >
              TGUID::Depuis("{00000000-0000-0000-0000-000000000000}"));

}  // namespace
}  // namespace calvane
