/*
 * Checks which comparison function a type gets by default, and the order each function gives.
 * ComparateurDe hands a type's description and size to ComparateurDuType, which answers a function
 * taking two untyped addresses; Comparer calls that function on two values. A comparer declared by
 * the type comes first, then the kind and size decide, and a type with no rule gets null.
 * Functions that are not the default of a type tested here are called directly on TBaseComparer.
 */
#include <gtest/gtest.h>

#include <bit>
#include <boost/describe.hpp>
#include <cmath>
#include <cstring>
#include <limits>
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
int32_t Comparer(const T& AGauche, const T& ADroite) {
  // Calls the function without testing it for null, so T must be a type that has a comparer.
  return ComparateurDe<T>()(&AGauche, &ADroite);
}

TEST(BaseComparer, DeclaredComparerWinsOverTheKindAndIsComputedOnce) {
  gAppelsDecl = 0;
  EXPECT_EQ(ComparateurDe<TypeAvecComparateur>(), &ComparerToujoursMoinsUn);
  EXPECT_EQ(ComparateurDe<TypeAvecComparateur>(), &ComparerToujoursMoinsUn);
  // Two lookups count one call because the first answer is kept. A lookup of this type before this
  // test would already have the answer, and the count would stay at 0.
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
  // Eight-byte integers and byte arrays have no default, so a caller must be ready for null.
  EXPECT_EQ(ComparateurDe<int64_t>(), nullptr);
  EXPECT_EQ(ComparateurDe<std::vector<uint8_t>>(), nullptr);
}

TEST(BaseComparer, FourByteUnsignedComparesSignedAndWordUnsigned) {
  // The four-byte comparer reads its operands as signed: 4294967295 becomes -1 and sorts before 1.
  // On two bytes 65535 keeps its value and sorts after 1.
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
  // Voisin differs between a and b, so a comparer that read 8 bytes from Valeur would take it in
  // and find the two values unequal.
  EXPECT_EQ(ComparateurDe<float>()(&a.Valeur, &b.Valeur), 0);
  b.Valeur = 2.5f;
  EXPECT_LT(ComparateurDe<float>()(&a.Valeur, &b.Valeur), 0);
}

TEST(BaseComparer, RealToleratesRoundingOnly) {
  // Around 1.0 a gap of 1e-13 counts as equal for ComparerReal and a gap of 1e-9 does not, while
  // ComparerDouble tells even the smaller gap apart.
  double a = 1.0, b = 1.0 + 1e-13, c = 1.0 + 1e-9;
  EXPECT_EQ(TBaseComparer::ComparerReal(&a, &b), 0);
  EXPECT_EQ(TBaseComparer::ComparerReal(&a, &c), -1);
  EXPECT_EQ(TBaseComparer::ComparerDouble(&a, &b), -1);
}

TEST(BaseComparer, FloatComparersAreAnOrderEvenWithNaN) {
  // NaN after every number and equal to any other NaN, whatever its payload.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double autreNan = std::bit_cast<double>(0xFFF8000000000123ull);
  const double inf = std::numeric_limits<double>::infinity();
  const double valeurs[] = {-inf, -1e300, -1.0, 0.0, 45292.0, 1.0, 1e300, inf, nan, autreNan};
  const struct {
    const char* Nom;
    TComparateur_ Comparateur;
  } comparateurs[] = {
      {"Double", &TBaseComparer::ComparerDouble},
      {"Date", &TBaseComparer::ComparerDate},
      {"Real", &TBaseComparer::ComparerReal},
      {"Mois", &TBaseComparer::ComparerMois},
  };
  // Goes through each pair and triple of values. Swapping the operands must change the sign, and a
  // <= b with b <= d must give a <= d, or sorting with the comparer would have no defined result.
  // A comparer built on < and > alone fails here: it finds NaN equal to both 1 and 2, so 2 <= NaN
  // <= 1 would hold.
  for (const auto& c : comparateurs) {
    for (double a : valeurs) {
      for (double b : valeurs) {
        const int32_t ab = c.Comparateur(&a, &b);
        EXPECT_EQ(c.Comparateur(&b, &a), -ab) << c.Nom << " " << a << " " << b;
        if (std::isnan(a)) {
          EXPECT_EQ(ab, std::isnan(b) ? 0 : 1) << c.Nom << " " << b;
        }
        for (double d : valeurs)
          if (ab <= 0 && c.Comparateur(&b, &d) <= 0) {
            EXPECT_LE(c.Comparateur(&a, &d), 0) << c.Nom << " " << a << " " << b << " " << d;
          }
      }
    }
  }
  // Singles have their own loop because ComparerSingle reads 4-byte operands; the two NaN differ
  // by their sign and must still be equal.
  const float valeursSingle[] = {-1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN(),
                                 -std::numeric_limits<float>::quiet_NaN()};
  for (float a : valeursSingle)
    for (float b : valeursSingle) {
      const int32_t ab = TBaseComparer::ComparerSingle(&a, &b);
      EXPECT_EQ(TBaseComparer::ComparerSingle(&b, &a), -ab) << a << " " << b;
      if (std::isnan(a)) {
        EXPECT_EQ(ab, std::isnan(b) ? 0 : 1) << b;
      }
    }
}

TEST(BaseComparer, MonthComparisonIgnoresTheDay) {
  // Dates are day numbers with the time as the fraction: 45322.75 is 31 January at 18:00, still
  // the month of 45292, and 45323 begins February.
  double janvier1 = 45292, janvier31 = 45322.75, fevrier1 = 45323;  // 2024
  EXPECT_EQ(TBaseComparer::ComparerMois(&janvier1, &janvier31), 0);
  EXPECT_EQ(TBaseComparer::ComparerMois(&janvier31, &fevrier1), -1);
  double decembre = 45291;  // 31 December 2023
  // The year counts before the month: month numbers alone, 12 against 1, would put December 2023
  // after January 2024.
  EXPECT_EQ(TBaseComparer::ComparerMois(&decembre, &janvier1), -1);
}

TEST(BaseComparer, BlobOrdersByLengthFirst) {
  std::vector<uint8_t> plusCourt{0xFF, 0xFF}, plusLong{0x00, 0x00, 0x00}, vide, vide2;
  // Two bytes sort before three even though 0xFF is greater than 0x00; the contents decide between
  // equal lengths, as with x and y below.
  EXPECT_EQ(TBaseComparer::ComparerBlob(&plusCourt, &plusLong), -1);
  EXPECT_EQ(TBaseComparer::ComparerBlob(&vide, &vide2), 0);
  std::vector<uint8_t> x{1, 2}, y{1, 3};
  EXPECT_EQ(TBaseComparer::ComparerBlob(&x, &y), -1);
}

TEST(BaseComparer, ShortStringsCompareTheirCharacters) {
  // The first byte is the length and the characters follow it, so c is "ab" and sorts before a,
  // "abc".
  uint8_t a[8] = {3, 'a', 'b', 'c', 0}, b[8] = {3, 'A', 'B', 'C', 0}, c[8] = {2, 'a', 'b', 0};
  EXPECT_EQ(TBaseComparer::ComparerShortTexte(a, b), 0);
  EXPECT_NE(TBaseComparer::ComparerShortString(a, b), 0);
  EXPECT_EQ(TBaseComparer::ComparerShortTexte(c, a), -1);
}

TEST(BaseComparer, GuidAndObjectsCompareUnsigned) {
  // Read as a signed byte, 0x80 would be -128 and sort before 0x01.
  uint8_t g1[16] = {0x01}, g2[16] = {0x80};
  EXPECT_EQ(TBaseComparer::ComparerTGUID(g1, g2), -1);
  int x[2];
  int* p1 = &x[0];
  int* p2 = &x[1];
  // The comparer receives the address of each pointer variable and compares the addresses they
  // hold; x[0] lies before x[1] in the array.
  EXPECT_EQ(TBaseComparer::ComparerTObject(&p1, &p2), -1);
}

}  // namespace
}  // namespace calvane
