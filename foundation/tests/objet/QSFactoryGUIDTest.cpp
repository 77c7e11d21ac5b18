/*
 * Checks the two text forms of a GUID, the braced registry form and the bare hexadecimal one, and
 * that successive calls give different values.
 */
#include <gtest/gtest.h>

#include "foundation/objet/QSFactoryGUID.h"

namespace calvane {
namespace {

TEST(QSFactoryGUID, RegistryFormIsBracedUpperCase) {
  const std::string texte = TQSFactoryGUID::CreateGUID();
  // 32 digits, 4 dashes and 2 braces make 38.
  ASSERT_EQ(texte.size(), 38u);
  EXPECT_EQ(texte.front(), '{');
  EXPECT_EQ(texte.back(), '}');
  for (size_t i : {9u, 14u, 19u, 24u}) EXPECT_EQ(texte[i], '-');
  EXPECT_EQ(texte.find_first_not_of("{}-0123456789ABCDEF"), std::string::npos);
  EXPECT_NE(TQSFactoryGUID::CreateGUID(), texte);
}

TEST(QSFactoryGUID, HexaFormTakesTheBytesInMemoryOrder) {
  const TGUID guid = TGUID::Depuis("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  // The first three fields come out byte-reversed (00112233 gives 33221100), while the last eight
  // bytes keep their order.
  EXPECT_EQ(TQSFactoryGUID::GUIDHexa(guid), "33221100554477668899AABBCCDDEEFF");
  const std::string hexa = TQSFactoryGUID::CreateGUIDHexa();
  EXPECT_EQ(hexa.size(), 32u);
  EXPECT_EQ(hexa.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_NE(TQSFactoryGUID::CreateGUIDHexa(), hexa);
}

}  // namespace
}  // namespace calvane
