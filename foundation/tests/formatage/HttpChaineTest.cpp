/*
 * Pins down how numbers, colours, dates, sets and small texts are converted to text and back.
 * Tests pass literals to static or free functions and compare the results, sharing no state.
 * Inside the set and decoder tests one variable is reused from call to call, so there the order of
 * the checks matters.
 */
#include <gtest/gtest.h>

#include "foundation/formatage/DateHeure.h"
#include "foundation/formatage/HttpChaine.h"
#include "foundation/formatage/UtilitaireFormatage.h"

namespace calvane {
namespace {

TEST(HttpChaineTest, BooleansAndNumbers) {
  for (const char* vrai : {"1", "true", "TRUE", "True"})
    EXPECT_TRUE(THttpChaine::StringToBoolean(vrai));
  for (const char* faux : {"0", "yes", ""}) EXPECT_FALSE(THttpChaine::StringToBoolean(faux));
  EXPECT_EQ(THttpChaine::CardinalToString(7, 3), "007");
  EXPECT_EQ(THttpChaine::IntegerToString(-5, 0), "-5");
  EXPECT_EQ(THttpChaine::StringToCardinal("-3"), 0u);
  // 4294967297 is 2^32 + 1 and only its low 32 bits remain, hence 1, whereas a negative text gives
  // 0 instead of wrapping.
  EXPECT_EQ(THttpChaine::StringToCardinal("4294967297"), 1u);
  EXPECT_EQ(THttpChaine::StringToCardinal("x"), 0u);
  EXPECT_EQ(THttpChaine::StringToInteger("-12"), -12);
  EXPECT_EQ(THttpChaine::DoubleToString(1.5), "1,5");
  // This form keeps two decimals and drops a lone leading zero: 0.5 gives ",50", not "0,50".
  EXPECT_EQ(THttpChaine::TypeDoubleNoteToString(0.5), ",50");
  EXPECT_EQ(THttpChaine::TypeDoubleNoteToString(12.345), "12,35");
  EXPECT_EQ(THttpChaine::TColorToString(0x0000FF), "#FF0000");
  EXPECT_EQ(THttpChaine::TColorToString(-16777201), "#F0F0F0");
}

TEST(HttpChaineTest, Dates) {
  EXPECT_EQ(THttpChaine::TDateTimeToString(true, EncoderDateHeure(2014, 6, 26)), "26/06/2014");
  EXPECT_EQ(THttpChaine::TDateTimeToString(true, EncoderDateHeure(2014, 6, 26, 8, 5, 1)),
            "26/06/2014 08:05:01");
  EXPECT_DOUBLE_EQ(THttpChaine::StringToTDateTime("26.06.2014 08:05", true),
                   EncoderDateHeure(2014, 6, 26, 8, 5, 0));
  // An impossible day gives 0 instead of rolling over into March.
  EXPECT_EQ(THttpChaine::StringToTDateTime("31/02/2014", false), 0);
  EXPECT_EQ(THttpChaine::StringToTDateTime("n'importe quoi", false), 0);
}

TEST(HttpChaineTest, Sets) {
  TypeEnsemble80 ensemble;
  for (int membre : {1, 2, 3, 5, 80}) ensemble.set(membre);
  EXPECT_EQ(THttpChaine::TypeEnsembleToString(ensemble), "[1..3,5,80]");
  EXPECT_EQ(THttpChaine::TypeEnsembleToString({}), "[]");
  // 90 is outside the set and is dropped, while the other members are kept.
  EXPECT_EQ(THttpChaine::StringToTypeEnsemble("[1..3,5,80,90]"), ensemble);
  TypeEnsembleCardinal cardinaux;
  EXPECT_TRUE(THttpChaine::StringToEnsembleCardinal("[2..4,7]", cardinaux));
  EXPECT_TRUE(cardinaux.IsEqual({2, 3, 4, 7}));
  EXPECT_EQ(THttpChaine::EnsembleCardinalToString(cardinaux), "[2..4,7]");
  // Without brackets, the text is one flag per position counted from 0: the ones in 0101 stand at
  // 1 and 3.
  EXPECT_TRUE(THttpChaine::StringToEnsembleCardinal("0101", cardinaux));
  EXPECT_TRUE(cardinaux.IsEqual({1, 3}));
  // Failure also empties the output, which still held 1 and 3, even though the first item was
  // readable.
  EXPECT_FALSE(THttpChaine::StringToEnsembleCardinal("[1,x]", cardinaux));
  EXPECT_TRUE(cardinaux.IsEqual({}));
  EXPECT_TRUE(THttpChaine::StringToEnsembleCardinal("[5..2]", cardinaux));
  EXPECT_TRUE(cardinaux.IsEqual({}));
  // A short text may not describe billions of members.
  EXPECT_FALSE(THttpChaine::StringToEnsembleCardinal("[0..4294967295]", cardinaux));
}

TEST(HttpChaineTest, IntegerSetsWriteRunsAcrossZeroAndAtTheLimits) {
  struct Cas {
    std::vector<int32_t> Membres;
    const char* Attendu;
  };
  // Two neighbours are enough for a run, as in 6..7. The last row ends a run at INT32_MAX, where
  // computing the next member as an int32_t would overflow.
  const Cas cas[] = {
      {{}, "[]"},
      {{-3, -2, -1, 0, 1, 5}, "[-3..1,5]"},
      {{-7, 4, 6, 7}, "[-7,4,6..7]"},
      {{INT32_MIN, INT32_MIN + 1, INT32_MAX - 1, INT32_MAX},
       "[-2147483648..-2147483647,2147483646..2147483647]"},
  };
  for (const Cas& c : cas) {
    TypeEnsembleInteger ensemble;
    ensemble.Assign(c.Membres);
    EXPECT_EQ(THttpChaine::EnsembleIntegerToString(ensemble), c.Attendu);
  }
}

TEST(HttpChaineTest, DecodersCutAtTheSeparator) {
  std::string texte = "12;-3;x";
  int32_t entier = 0;
  uint32_t cardinal = 0;
  EXPECT_TRUE(THttpChaine::DecoderInteger(texte, ";", entier));
  EXPECT_EQ(entier, 12);
  // A refused field is consumed all the same: -3 and its separator go, leaving x for the next
  // decoder.
  EXPECT_FALSE(THttpChaine::DecoderCardinal(texte, ";", cardinal));
  EXPECT_EQ(texte, "x");
  std::string valeur;
  EXPECT_TRUE(THttpChaine::DecoderString(texte, ";", valeur));
  EXPECT_EQ(valeur, "x");
  EXPECT_EQ(texte, "");
}

TEST(HttpChaineTest, SmallTextHelpers) {
  EXPECT_EQ(THttpChaine::SupprimerCaracteresInterditsXml("a\x01\tb\x7f\r\n"), "a\tb\r\n");
  // The limit of 10 covers name and suffix: dupontdurand is cut to 7 characters to make room for
  // _04. An existing number is replaced, and 400 does not fit two digits, so ERR takes its place.
  EXPECT_EQ(NomAvecNumero("dupont_3", 10, 4, 2), "dupont_04");
  EXPECT_EQ(NomAvecNumero("dupontdurand", 10, 4, 2), "dupontd_04");
  EXPECT_EQ(NomAvecNumero("dupont", 10, 400, 2), "dupont_ERR");
  EXPECT_EQ(ConvertirPositionEntete(1, 9), 2);
  EXPECT_EQ(ConvertirPositionEntete(6, 9), 5);
  EXPECT_EQ(ConvertirPositionEntete(8, 9), 9);
  std::string message;
  TypeTelephonePortable telephone = CorrigerIndicatif({"+33", "0692 12 34 56"}, "+33", message);
  EXPECT_EQ(telephone.Indicatif, "+262");
  EXPECT_EQ(message.rfind("L'indicatif a été modifié.", 0), 0u);
  telephone = CorrigerIndicatif({"", "0612345678"}, "+33", message);
  EXPECT_EQ(telephone.Indicatif, "+33");
  EXPECT_NE(message.find("L'indicatif par défaut (+33) sera utilisé."), std::string::npos);
}

}  // namespace
}  // namespace calvane
