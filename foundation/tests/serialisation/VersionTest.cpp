/*
 * Covers version numbers, the comparison functions and the product and country tables. A version
 * is a list of bytes, tested for order, text, and its binary and XML forms, each written and then
 * read into a version that already holds other numbers. The comparison functions return whether
 * two values differ and put the order, -1, 0 or 1, in their last argument. The tests preset that
 * argument to a value no comparison gives, so a function that left it untouched would be noticed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Comparaisons.h"
#include "foundation/serialisation/Version.h"
#include "platform/xml/DocumentXml.h"

namespace calvane {
namespace {

struct TCasComparaison {
  // Attendu is the sign of Gauche against Droite; the loop also checks the swapped pair and the
  // operators against it.
  TypeVersion Gauche, Droite;
  int Attendu;
};

TEST(TypeVersion, ComparesNumberByNumberWithPrefixLower) {
  // The first number that differs decides: {22, 0, 3} is below {22, 1} because 0 < 1, whatever
  // follows. When one list runs out first, the shorter is lower, so {22, 0} is not equal to {22,
  // 0, 0} and an empty version is below {0}.
  const TCasComparaison cas[] = {
      {{22, 0}, {22, 0, 0}, -1},
      {{22, 0, 3}, {22, 1}, -1},
      {{22, 0, 3}, {22, 0, 3}, 0},
      {{23}, {22, 255, 255}, 1},
      {{}, {0}, -1},
      {{}, {}, 0},
      {{1, 200}, {1, 20, 0, 0}, 1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Gauche.EnChaine() + " vs " + c.Droite.EnChaine());
    EXPECT_EQ(TypeVersion::Comparer(c.Gauche, c.Droite), c.Attendu);
    EXPECT_EQ(TypeVersion::Comparer(c.Droite, c.Gauche), -c.Attendu);
    EXPECT_EQ(c.Gauche < c.Droite, c.Attendu < 0);
    EXPECT_EQ(c.Gauche == c.Droite, c.Attendu == 0);
    EXPECT_EQ(c.Gauche >= c.Droite, c.Attendu >= 0);
  }
}

TEST(TypeVersion, TextFromAStartPosition) {
  const TypeVersion v{22, 0, 3};
  EXPECT_EQ(v.EnChaine(".", 1), "0.3");
  EXPECT_EQ(v.EnChaine(), "22.0.3");
  EXPECT_EQ(v.EnChaine(", ", 0), "22, 0, 3");
  // A start equal to the count of numbers gives an empty text, not an error.
  EXPECT_EQ(v.EnChaine(".", 3), "");
  EXPECT_EQ(TypeVersion{}.EnChaine(), "");
}

TEST(TypeVersion, CutOrExtendedToACount) {
  const TypeVersion v{22, 0, 3};
  // The second argument is the length wanted: 2 cuts the tail, 5 fills up with zeros, 0 leaves
  // nothing.
  EXPECT_EQ(TypeVersion(v, 2).Numeros, (std::vector<uint8_t>{22, 0}));
  EXPECT_EQ(TypeVersion(v, 5).Numeros, (std::vector<uint8_t>{22, 0, 3, 0, 0}));
  EXPECT_TRUE(TypeVersion(v, 0).Numeros.empty());
  EXPECT_EQ(v.VersionMajeure(), 22);
  EXPECT_EQ(TypeVersion{}.VersionMajeure(), 0);
}

TEST(TypeVersion, HostCellsGiveTheirLowByte) {
  const uint32_t champs[4] = {22, 300, 0x1FF, 7};
  // Each 32-bit cell is reduced modulo 256: 300 = 256 + 44 gives 44, and 0x1FF gives 0xFF = 255.
  EXPECT_EQ(VersionDepuisHote(champs).Numeros, (std::vector<uint8_t>{22, 44, 255, 7}));
}

TEST(TypeVersion, BinaryFormIsACountThenOneBytePerNumber) {
  const TypeVersion versions[] = {{22, 0, 3}, {}, {255}};
  for (const TypeVersion& v : versions) {
    TMemoryStream flux;
    TBinaryFormatter ecriture(flux);
    v.Serialiser(ecriture);
    // The count takes four bytes, lowest first, so {22, 0, 3} begins with 03 00 00 00. The empty
    // version is those four zeros alone.
    std::string attendu{static_cast<char>(v.Numeros.size()), 0, 0, 0};
    for (uint8_t n : v.Numeros) attendu += static_cast<char>(n);
    EXPECT_EQ(flux.Octets(), attendu);

    TMemoryStream lecture(flux.Octets());
    TBinaryFormatter formateur(lecture);
    // Starts with two numbers so that reading is seen to replace them and not add to them.
    TypeVersion relue{9, 9};
    relue.Deserialiser(formateur);
    EXPECT_EQ(relue.Numeros, v.Numeros);
  }
}

TEST(TypeVersion, CountBeyondTheStreamIsRefused) {
  // The count reads 0x2710 = 10000 while a single byte follows. The length 5 is given because the
  // text contains zero bytes.
  TMemoryStream flux(std::string_view("\x10\x27\x00\x00\x16", 5));
  TBinaryFormatter formateur(flux);
  TypeVersion v;
  EXPECT_THROW(v.Deserialiser(formateur), EReadError);
}

TEST(TypeVersion, WithTheErrorModeOffACountBeyondTheStreamGivesZeros) {
  const struct {
    const char* Cas;
    std::string Octets;
    TypeVersion Attendue;
  } cas[] = {
      {"four numbers, none there", std::string("\x04\0\0\0", 4), TypeVersion{0, 0, 0, 0}},
      {"three numbers, one there", std::string("\x03\0\0\0\x16", 5), TypeVersion{22, 0, 0}},
      {"a count no version has", std::string("\xFF\xFF\xFF\x7F", 4), TypeVersion{}},
      {"a negative count", std::string("\xFF\xFF\xFF\xFF", 4), TypeVersion{}},
      {"no count", std::string("\x04\0", 2), TypeVersion{}},
  };
  for (const auto& c : cas) {
    TMemoryStream flux(c.Octets);
    TBinaryFormatter formateur(flux);
    formateur.SetLeverExceptions(false);
    // Old numbers are put in first, because even a failed read must not leave them behind.
    TypeVersion v{1, 2};
    EXPECT_NO_THROW(v.Deserialiser(formateur)) << c.Cas;
    EXPECT_EQ(v.Numeros, c.Attendue.Numeros) << c.Cas;
  }
}

TEST(TypeVersion, XmlFormIsOneNumeroElementPerNumberAndReplacesTheOldOne) {
  TDocumentXml document = TDocumentXml::Charger("<Base><Nom>b</Nom></Base>");
  TNoeudXml base = document.ElementDocument();
  TypeVersion{1, 2}.SerialiserDansXml(base);
  // Second write under the same parent: the element holding 1 and 2 must be gone from the text
  // below, while the sibling Nom stays.
  const TNoeudXml element = TypeVersion{22, 0, 3}.SerialiserDansXml(base);
  EXPECT_EQ(element.Nom(), "TypeVersion");
  EXPECT_EQ(document.EnTexte(),
            "<?xml version=\"1.0\" "
            "encoding=\"UTF-8\"?>\n<Base><Nom>b</Nom><TypeVersion><Numero>22</Numero>"
            "<Numero>0</Numero><Numero>3</Numero></TypeVersion></Base>\n");
  TypeVersion relue{9};
  relue.DeserialiserDepuisXml(base);
  EXPECT_EQ(relue, (TypeVersion{22, 0, 3}));
  // Without the element the version is empty.
  relue.DeserialiserDepuisXml(base.SelectionnerNoeud("Nom"));
  EXPECT_TRUE(relue.Numeros.empty());
}

TEST(TypeVersion, XmlNumbersThatAreNotOneByteAreRefused) {
  // Above the range, below it, trailing letter, hexadecimal notation, and a number too large for
  // 32 bits as well.
  for (const char* numero : {"256", "-1", "1a", "0x1", "99999999999"}) {
    TDocumentXml document = TDocumentXml::Charger(std::string("<B><TypeVersion><Numero>") + numero +
                                                  "</Numero></TypeVersion></B>");
    TypeVersion v;
    EXPECT_THROW(v.DeserialiserDepuisXml(document.ElementDocument()), EConvertError) << numero;
  }
}

TEST(Comparaisons, TextsIgnoreCaseAndWordSortSetsHyphensAside) {
  int r = 99;
  // The accented capital differs from the small letter in its UTF-8 bytes, so a comparison that
  // folds only ASCII letters would fail here.
  EXPECT_FALSE(ComparerChaines("Élève", "élève", r));
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(ComparerChaines("abc", "abd", r));
  EXPECT_EQ(r, -1);
  // Word sort: the hyphen does not decide before the letters do.
  EXPECT_TRUE(ComparerChaines("co-z", "coa", r));
  // With the hyphen set aside the texts are "coz" and "coa", and z comes after a.
  EXPECT_EQ(r, 1);
  // String sort: the hyphen counts where it stands.
  EXPECT_TRUE(ComparerChainesSansCasse("co-z", "coa", r));
  // Here the third characters meet, a hyphen and an a, and the hyphen sorts first.
  EXPECT_EQ(r, -1);
  // Setting hyphens aside does not make the texts equal: they differ only by the hyphen, and the
  // answer is still true.
  EXPECT_TRUE(ComparerChaines("coop", "co-op", r));
  EXPECT_FALSE(ComparerChainesSansCasse("MARIE", "marie", r));
}

TEST(Comparaisons, AnswerWhetherValuesDifferAndTheirOrder) {
  int r = 99;
  EXPECT_TRUE(ComparerEntiers(-5, 3, r));
  EXPECT_EQ(r, -1);
  EXPECT_FALSE(ComparerEntiers(7, 7, r));
  EXPECT_EQ(r, 0);
  EXPECT_TRUE(ComparerPointeurs(0x80000000u, 1u, r));  // unsigned
  EXPECT_EQ(r, 1);
  // Read as signed bytes, 200 would be -56 and the order would turn round.
  EXPECT_TRUE(ComparerOctets(200, 100, r));
  EXPECT_EQ(r, 1);
  const uint8_t a[] = {1, 2, 0x80}, b[] = {1, 2, 0x7F};
  // The third bytes decide, 0x80 above 0x7F as unsigned values. With a length of 2 they are not
  // looked at and the blocks are equal.
  EXPECT_TRUE(ComparerMemoire(a, b, 3, r));
  EXPECT_EQ(r, 1);
  EXPECT_FALSE(ComparerMemoire(a, b, 2, r));
  EXPECT_TRUE(ComparerDatesHeures(45000.25, 45000.5, r));
  EXPECT_EQ(r, -1);
}

TEST(Comparaisons, Reals64AreEqualWithinTheirTolerance) {
  // The tolerance grows with the values: 5e-10 counts as equal near 1e6, whereas 1e-14 already
  // differs near 1. Close to zero a fixed floor applies, since 0 and 9e-16 are equal although
  // their relative difference is total.
  struct {
    double A, B;
    int Attendu;
  } cas[] = {
      {1.0, 1.0 + 5e-16, 0}, {1.0, 1.0 + 1e-14, -1}, {1e6, 1e6 + 5e-10, 0}, {1e6, 1e6 + 1e-8, -1},
      {0.0, 9e-16, 0},       {0.0, -0.0, 0},         {2.0, 1.0, 1},
  };
  for (const auto& c : cas) {
    int r = 99;
    EXPECT_EQ(ComparerReels64(c.A, c.B, r), c.Attendu != 0) << c.A << " " << c.B;
    EXPECT_EQ(r, c.Attendu) << c.A << " " << c.B;
  }
}

TEST(Comparaisons, RealsOrderNaNAfterEveryNumber) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // Both signs of NaN are included: they must equal each other and come after infinity. Plain < is
  // false both ways for NaN, so a comparison built on it alone would call NaN equal to every
  // number.
  const double valeurs[] = {-inf, -1.0, 0.0, 1.0, inf, nan, -nan};
  for (auto* comparer : {&ComparerReels, &ComparerDatesHeures, &ComparerReels64})
    for (double a : valeurs)
      for (double b : valeurs) {
        int ab = 9, ba = 9;
        const bool differe = comparer(a, b, ab);
        EXPECT_EQ(differe, ab != 0);
        comparer(b, a, ba);
        // Swapping the arguments must flip the sign, which sorting relies on.
        EXPECT_EQ(ba, -ab) << a << " " << b;
        if (std::isnan(a)) {
          EXPECT_EQ(ab, std::isnan(b) ? 0 : 1) << b;
        }
      }
}

TEST(ProduitsQuelm, ProductNames) {
  EXPECT_EQ(NomProduit(PQS_ZAV), "ZAV");
  EXPECT_EQ(NomProduit(PQS_CALVANE), "CALVANE");
  EXPECT_EQ(NomProduit(PQS_OV), "ORVELANDISKAR");
  EXPECT_EQ(NomProduit(PQS_MORVEX), "");
}

TEST(ProduitsQuelm, CountryCodesIgnoreTheHighBit) {
  const char* attendus[] = {"fr", "it", "be", "ch", "nl", "al", "en", "ar", ""};
  // Values 0 to 7 have a code; 8 is the first past them and gives an empty text.
  for (uint8_t v = 0; v < 9; ++v) EXPECT_EQ(CodePays(v), attendus[v]) << int(v);
  // 133 is 128 + 5, so it reads as 5. 127 has no high bit to drop and lies outside the codes.
  EXPECT_EQ(CodePays(133), "al");
  EXPECT_EQ(CodePays(127), "");

  DefinirPaysDistribution(3);
  EXPECT_EQ(CodePaysDistribution(), "ch");
  // The country set above is kept outside this test, so it is put back to 0 for whatever runs
  // after it.
  ReinitialiserPaysDistribution();
  EXPECT_EQ(PaysDistribution(), 0);
  EXPECT_EQ(CodePaysDistribution(), "fr");
}

}  // namespace
}  // namespace calvane
