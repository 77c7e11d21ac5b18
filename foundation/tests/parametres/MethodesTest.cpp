/*
 * Checks the static helpers that compare, clear, test for null, serialise and declare each basic
 * data type. Comparisons answer -1, 0 or 1, and array values pass through a binary formatter over
 * a memory stream, so that both the exact bytes and the values read back can be checked. The last
 * test covers the registration of types under several names.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/parametres/MethodesBooleen.h"
#include "foundation/parametres/MethodesByteArray.h"
#include "foundation/parametres/MethodesCardinal.h"
#include "foundation/parametres/MethodesDateTime.h"
#include "foundation/parametres/MethodesInt64.h"
#include "foundation/parametres/MethodesInteger.h"
#include "foundation/parametres/MethodesIntegerArray.h"
#include "foundation/parametres/MethodesReal.h"
#include "foundation/parametres/MethodesString.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/tests/OctetsEssai.h"

namespace calvane {
namespace {

const TCustomFormatSerialisation& Tout() {
  return TFSTout::Format();
}

TEST(Methodes, NaturalOrderAndItsReverse) {
  EXPECT_EQ(TMethodesBooleen::Comparer(true, false, 0, nullptr), 1);
  // A third argument of 1 turns the order round, so the same pair gives the opposite sign.
  EXPECT_EQ(TMethodesBooleen::Comparer(true, false, 1, nullptr), -1);
  // An array that is the beginning of another sorts before it.
  EXPECT_EQ(TMethodesByteArray::Comparer({1, 2}, {1, 2, 0}, 0, nullptr), -1);
  // Bytes compare as unsigned: read as signed, 128 would be -128 and come before 127.
  EXPECT_EQ(TMethodesByteArray::Comparer({128}, {127}, 0, nullptr), 1);
  EXPECT_EQ(TMethodesByteArray::Comparer({}, {}, 0, nullptr), 0);
  EXPECT_EQ(TMethodesIntegerArray::Comparer({-1}, {0}, 0, nullptr), -1);
  EXPECT_EQ(TMethodesIntegerArray::Comparer({-1}, {0}, 1, nullptr), 1);
  // Reals compare with a tolerance: a gap of 5e-13 counts as equal, while 1e-11 does not.
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0 + 5e-13, 0, nullptr), 0);
  EXPECT_EQ(TMethodesReal::Comparer(1.0, 1.0 + 1e-11, 0, nullptr), -1);
  // The largest unsigned value must come after 1; taken as a signed 32-bit number it would be -1
  // and come before.
  EXPECT_EQ(TMethodesCardinal::Comparer(4294967295u, 1, 0, nullptr), 1);
  EXPECT_EQ(TMethodesCardinal::Comparer(4294967295u, 1, 1, nullptr), -1);
  EXPECT_EQ(TMethodesString::Comparer("abc", "ABC", 0, nullptr), 0);
  EXPECT_EQ(TMethodesInt64::Comparer(-5, 3, 0, nullptr), -1);
}

TEST(Methodes, NullValuesAndClearing) {
  // For numbers and booleans, zero or false is an ordinary value, whereas an empty array or text
  // counts as null.
  EXPECT_FALSE(TMethodesInteger::EstValeurNulle(0));
  EXPECT_FALSE(TMethodesInt64::EstValeurNulle(0));
  EXPECT_FALSE(TMethodesBooleen::EstValeurNulle(false));
  EXPECT_FALSE(TMethodesCardinal::EstValeurNulle(0));
  EXPECT_TRUE(TMethodesByteArray::EstValeurNulle({}));
  EXPECT_TRUE(TMethodesString::EstValeurNulle(""));
  EXPECT_FALSE(TMethodesDateTime::EstValeurNulle(0.0));
  // Only a NaN date is null here, so 0.0 remains a real date.
  EXPECT_TRUE(TMethodesDateTime::EstValeurNulle(std::nan("")));
  TDateTime date = 45000.5;
  // Clearing sets 0.0 rather than NaN, so a cleared date is still not null.
  TMethodesDateTime::Vider(date, true);
  EXPECT_EQ(date, 0.0);
  EXPECT_FALSE(TMethodesDateTime::EstValeurNulle(date));
}

TEST(Methodes, ArraysTravelAsCountThenElements) {
  TMemoryStream flux;
  TBinaryFormatter f(flux);
  TMethodesByteArray::Serialiser({0xAB, 0xCD}, f, Tout());
  TMethodesIntegerArray::Serialiser({-1}, f, Tout());
  TMethodesIntegerArray::Serialiser({}, f, Tout());
  // Each count takes four bytes, lowest first: 2 gives 2, 0, 0, 0. The element -1 gives four FF
  // bytes, and the empty array leaves just its zero count.
  EXPECT_EQ(Contenu(flux),
            (Octets{2, 0, 0, 0, 0xAB, 0xCD, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}));
  flux.Seek(0, TypeOrigineFlux::Debut);
  EXPECT_EQ(TMethodesByteArray::Deserialiser(f, Tout()), (std::vector<uint8_t>{0xAB, 0xCD}));
  EXPECT_EQ(TMethodesIntegerArray::Deserialiser(f, Tout()), std::vector<int32_t>{-1});
  EXPECT_TRUE(TMethodesIntegerArray::Deserialiser(f, Tout()).empty());
}

TEST(Methodes, ArrayCountLargerThanTheStreamIsRefused) {
  // The count announces a million elements with only three bytes behind it, so it has to be
  // checked against what the stream still holds.
  const Octets hostile = Entier(1000000) + Octets{1, 2, 3};
  TMemoryStream flux{Vue(hostile)};
  TBinaryFormatter f(flux);
  EXPECT_THROW(TMethodesIntegerArray::Deserialiser(f, Tout()), EReadError);
  flux.Seek(0, TypeOrigineFlux::Debut);
  // With exceptions off, the same data gives an empty array instead of an error.
  f.SetLeverExceptions(false);
  EXPECT_TRUE(TMethodesByteArray::Deserialiser(f, Tout()).empty());
}

TEST(Methodes, DataTypesAreDeclaredOnceAndFoundByTheirOtherNames) {
  TVerrouMetaInfo verrou;
  TRef<IMetaInfo> premier = TMethodesInteger::DeclarerMetaInfo();
  // A repeated declaration hands back the first description, not an equal new one.
  EXPECT_EQ(TMethodesInteger::DeclarerMetaInfo(), premier);
  // The lookup accepts another name in lower case, yet the description found keeps its main name,
  // INTEGER.
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("longint"), premier);
  EXPECT_EQ(premier->GetNom(), "INTEGER");
  TMethodesCardinal::DeclarerMetaInfo();
  EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom("uint32"), TMethodesCardinal::DeclarerMetaInfo());
}

}  // namespace
}  // namespace calvane
