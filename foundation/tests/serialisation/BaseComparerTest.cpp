#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/BaseSerializer.h"
#include "foundation/serialisation/BaseStringRepr.h"
#include "foundation/serialisation/InfoTypeRecord.h"

namespace calvane {
namespace {

int32_t ComparerToujoursMoinsUn(const void*, const void*) {
  return -1;
}

int gAppelsDecl = 0;
struct TComparerEssai : TComparerDecl {
  static TComparateur_ GetComparateur() {
    ++gAppelsDecl;
    return &ComparerToujoursMoinsUn;
  }
};

// An integer-like record that names its own comparer.
struct TypeAvecComparateur {
  int32_t Valeur;
  using DefaultComparer = TComparerEssai;
};

enum class TypeCouleur : uint8_t { Rouge, Vert };
BOOST_DESCRIBE_ENUM(TypeCouleur, Rouge, Vert)

template <class T>
TComparateur_ ComparateurDe() {
  return ComparateurDuType(&InfoType<T>(), sizeof(T));
}

template <class T>
int32_t Comparer(const T& a, const T& b) {
  return ComparateurDe<T>()(&a, &b);
}

TEST(BaseComparer, DeclaredComparerWinsOverTheKindAndIsComputedOnce) {
  gAppelsDecl = 0;
  EXPECT_EQ(ComparateurDe<TypeAvecComparateur>(), &ComparerToujoursMoinsUn);
  EXPECT_EQ(ComparateurDe<TypeAvecComparateur>(), &ComparerToujoursMoinsUn);
  EXPECT_EQ(gAppelsDecl, 1);
}

TEST(BaseComparer, NullDescriptionGivesNothing) {
  EXPECT_EQ(ComparateurDuType(nullptr, 4), nullptr);
  EXPECT_EQ(SerialiseurDuType(nullptr, 4), nullptr);
  EXPECT_EQ(StringReprDuType(nullptr, 4), nullptr);
}

TEST(BaseComparer, DefaultsFollowKindAndSize) {
  EXPECT_EQ(ComparateurDe<bool>(), &TBaseComparer::ComparerByte);
  EXPECT_EQ(ComparateurDe<TypeCouleur>(), &TBaseComparer::ComparerByte);
  EXPECT_EQ(ComparateurDe<int8_t>(), &TBaseComparer::ComparerByte);
  EXPECT_EQ(ComparateurDe<uint16_t>(), &TBaseComparer::ComparerWord);
  EXPECT_EQ(ComparateurDe<uint32_t>(), &TBaseComparer::ComparerInteger);
  EXPECT_EQ(ComparateurDe<double>(), &TBaseComparer::ComparerReal);
  EXPECT_EQ(ComparateurDe<std::string>(), &TBaseComparer::ComparerTexte);
  EXPECT_EQ(ComparateurDe<int64_t>(), nullptr);
  EXPECT_EQ(ComparateurDe<std::vector<uint8_t>>(), nullptr);
}

TEST(BaseComparer, FourByteUnsignedComparesSignedAndWordUnsigned) {
  EXPECT_LT(Comparer<uint32_t>(4294967295u, 1u), 0);
  EXPECT_GT(Comparer<uint16_t>(65535, 1), 0);
}

TEST(BaseComparer, TextIgnoresCaseButStringDoesNot) {
  std::string a = "abc", b = "ABC";
  EXPECT_EQ(Comparer(a, b), 0);
  EXPECT_NE(TBaseComparer::ComparerString(&a, &b), 0);
}

// A Single lying before other bytes must be compared in its own 4 bytes.
TEST(BaseComparer, SingleIsReadInItsOwnWidth) {
  struct Paire {
    float Valeur;
    uint32_t Voisin;
  } a{1.5f, 1}, b{1.5f, 2};
  EXPECT_EQ(ComparateurDe<float>()(&a.Valeur, &b.Valeur), 0);
  b.Valeur = 2.5f;
  EXPECT_LT(ComparateurDe<float>()(&a.Valeur, &b.Valeur), 0);
}

TEST(BaseComparer, RealToleratesRoundingOnly) {
  double a = 1.0, b = 1.0 + 1e-13, c = 1.0 + 1e-9;
  EXPECT_EQ(TBaseComparer::ComparerReal(&a, &b), 0);
  EXPECT_EQ(TBaseComparer::ComparerReal(&a, &c), -1);
  EXPECT_EQ(TBaseComparer::ComparerDouble(&a, &b), -1);
}

TEST(BaseComparer, MonthComparisonIgnoresTheDay) {
  double janvier1 = 45292, janvier31 = 45322.75, fevrier1 = 45323;  // 2024
  EXPECT_EQ(TBaseComparer::ComparerMois(&janvier1, &janvier31), 0);
  EXPECT_EQ(TBaseComparer::ComparerMois(&janvier31, &fevrier1), -1);
  double decembre = 45291;  // 31 December 2023
  EXPECT_EQ(TBaseComparer::ComparerMois(&decembre, &janvier1), -1);
}

TEST(BaseComparer, BlobOrdersByLengthFirst) {
  std::vector<uint8_t> court{0xFF, 0xFF}, long_{0x00, 0x00, 0x00}, vide, vide2;
  EXPECT_EQ(TBaseComparer::ComparerBlob(&court, &long_), -1);
  EXPECT_EQ(TBaseComparer::ComparerBlob(&vide, &vide2), 0);
  std::vector<uint8_t> x{1, 2}, y{1, 3};
  EXPECT_EQ(TBaseComparer::ComparerBlob(&x, &y), -1);
}

TEST(BaseComparer, ShortStringsCompareTheirCharacters) {
  uint8_t a[8] = {3, 'a', 'b', 'c', 0}, b[8] = {3, 'A', 'B', 'C', 0}, c[8] = {2, 'a', 'b', 0};
  EXPECT_EQ(TBaseComparer::ComparerShortTexte(a, b), 0);
  EXPECT_NE(TBaseComparer::ComparerShortString(a, b), 0);
  EXPECT_EQ(TBaseComparer::ComparerShortTexte(c, a), -1);
}

TEST(BaseComparer, GuidAndObjectsCompareUnsigned) {
  uint8_t g1[16] = {0x01}, g2[16] = {0x80};
  EXPECT_EQ(TBaseComparer::ComparerTGUID(g1, g2), -1);
  int x[2];
  int* p1 = &x[0];
  int* p2 = &x[1];
  EXPECT_EQ(TBaseComparer::ComparerTObject(&p1, &p2), -1);
}

}  // namespace
}  // namespace calvane
