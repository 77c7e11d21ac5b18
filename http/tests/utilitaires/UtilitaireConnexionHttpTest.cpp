/*
 * Checks the stateless HTTP helpers against fixed inputs and exact expected results, partly
 * through tables of cases. The date tests depend on the time zone, so their fixture swaps the TZ
 * variable before the body and puts it back afterwards; a derived fixture replaces just the zone
 * string. The compression test flattens the returned list into one line of names and weights,
 * which compares order, weights and the added entry at once. Rewording a status text or changing a
 * separator in the helpers therefore fails here.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/formatage/DateHeure.h"
#include "http/utilitaires/UtilitaireConnexionHttp.h"

namespace calvane {
namespace {

// "C:\" keeps its separator, while "C:\." first loses its last two characters and comes back as
// "C:". In the UNC case the server is the root and the share an ordinary segment: the first ".."
// removes the share, the second finds nothing left to remove, and "\\serveur\x" remains.
TEST(AbsolutisePathTest, ResolvesDotsWithoutClimbingAboveTheRoot) {
  struct {
    const char* Chemin;
    const char* Attendu;
  } cas[] = {
      {"", ""},
      {".", ""},
      {"..", ""},
      {"C:\\a\\b\\..\\c", "C:\\a\\c"},
      {"C:\\..\\x", "C:\\x"},
      {"C:\\a\\.\\b", "C:\\a\\b"},
      {"C:\\a\\b\\.", "C:\\a\\b"},
      {"C:\\", "C:\\"},
      {"C:\\.", "C:"},
      {"\\\\serveur\\partage\\..\\..\\x", "\\\\serveur\\x"},
      {"\\a\\..\\..\\b", "\\b"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TUtilitaireConnexionHttp::AbsolutisePath(c.Chemin), c.Attendu) << c.Chemin;
}

// Runs the test in a time zone of its own (two hours ahead of universal time by default).
class FuseauPlusDeux : public ::testing::Test {
 protected:
  // POSIX gives the offset to add to local time to reach universal time, so a zone two hours ahead
  // carries -2. SetUp calls this on the finished object, so an override in a derived fixture takes
  // effect.
  virtual const char* Fuseau() const { return "EET-2"; }
  void SetUp() override {
    const char* actuel = std::getenv("TZ");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    FAncien = actuel ? actuel : "";
    FAvait = actuel != nullptr;
    setenv("TZ", Fuseau(), 1);
    tzset();
  }
  // Runs after a failed assertion too, so the changed zone doesn't reach later tests in the same
  // process.
  void TearDown() override {
    if (FAvait)
      setenv("TZ", FAncien.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  std::string FAncien;
  // Tells an unset TZ from an empty one, which the C library treats differently; TearDown must
  // unset the former.
  bool FAvait = false;
};

TEST_F(FuseauPlusDeux, Rfc1123DateIsWrittenInUniversalTimeAndReadBackLocal) {
  TDateTime locale = EncoderDateHeure(2014, 6, 26, 12, 0, 0);
  EXPECT_EQ(TUtilitaireConnexionHttp::RFC1123_Date(locale), "Thu, 26 Jun 2014 10:00:00 GMT");
  EXPECT_NEAR(TUtilitaireConnexionHttp::RFC1123_StrToDate("Thu, 26 Jun 2014 10:00:00 GMT"), locale,
              1e-9);
}

// Central European time: one hour ahead in winter, two in summer.
class FuseauAvecHeureEte : public FuseauPlusDeux {
 protected:
  // Summer time starts on the last Sunday of March, at the default 02:00, and ends on the last
  // Sunday of October at 03:00.
  const char* Fuseau() const override { return "CET-1CEST,M3.5.0,M10.5.0/3"; }
};

// January noon loses one hour, July noon two. 01:30 on 27 October is still summer time, hence
// 23:30 GMT the day before; 03:30 on 31 March already is, hence 01:30 GMT.
TEST_F(FuseauAvecHeureEte, OffsetFollowsTheSeasonBothWays) {
  struct Cas {
    TDateTime Locale;
    const char* Texte;
  };
  const Cas cas[] = {
      {EncoderDateHeure(2024, 1, 15, 12, 0, 0), "Mon, 15 Jan 2024 11:00:00 GMT"},
      {EncoderDateHeure(2024, 7, 1, 12, 0, 0), "Mon, 01 Jul 2024 10:00:00 GMT"},
      // The last local hour before the clocks go back, and the first after they went forward.
      {EncoderDateHeure(2024, 10, 27, 1, 30, 0), "Sat, 26 Oct 2024 23:30:00 GMT"},
      {EncoderDateHeure(2024, 3, 31, 3, 30, 0), "Sun, 31 Mar 2024 01:30:00 GMT"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TUtilitaireConnexionHttp::RFC1123_Date(c.Locale), c.Texte);
    EXPECT_NEAR(TUtilitaireConnexionHttp::RFC1123_StrToDate(c.Texte), c.Locale, 1e-9) << c.Texte;
  }
}

// The texts fail in turn for being too short, for an unknown month, for a day that reads as a
// number but is out of range, and for a letter inside the day.
TEST(Rfc1123Test, MalformedTextRaises) {
  for (const char* texte : {"", "Thu, 26 Xxx 2014 10:00:00 GMT", "Thu, 32 Jun 2014 10:00:00 GMT",
                            "Thu, 2a Jun 2014 10:00:00 GMT"})
    EXPECT_THROW(TUtilitaireConnexionHttp::RFC1123_StrToDate(texte), EConvertError) << texte;
}

// "file2" must pass over the part named "file", so names are compared whole, and "FILE" shows that
// case is ignored. The last call reuses filled strings to check that a miss empties both.
TEST(MultiPartieTest, FindsThePartByNameAndItsFileName) {
  std::string corps =
      "--XYZ\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a.txt\"\r\n"
      "Content-Type: text/plain\r\n\r\npremier\r\n"
      "--XYZ\r\nContent-Disposition: form-data; name=\"file2\"\r\n\r\nsecond\r\n--XYZ--\r\n";
  std::string valeur, fichier;
  ASSERT_TRUE(TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie("file2", "XYZ", valeur,
                                                                            fichier, corps));
  EXPECT_EQ(valeur, "second");
  EXPECT_EQ(fichier, "");
  ASSERT_TRUE(TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie("FILE", "XYZ", valeur,
                                                                            fichier, corps));
  EXPECT_EQ(valeur, "premier");
  EXPECT_EQ(fichier, "a.txt");
  EXPECT_FALSE(TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie("autre", "XYZ", valeur,
                                                                             fichier, corps));
  EXPECT_EQ(valeur, "");
  EXPECT_EQ(fichier, "");
}

// The part counts as found although its data is dropped. Starting valeur at "x" proves that the
// output is cleared.
TEST(MultiPartieTest, PartWithoutEndMarkerIsEmpty) {
  std::string valeur = "x", fichier;
  EXPECT_TRUE(TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(
      "f", "B", valeur, fichier, "--B\r\nContent-Disposition: form-data; name=\"f\"\r\n\r\ncoupé"));
  EXPECT_EQ(valeur, "");
}

TEST(ParametreHttpTest, FirstPieceOfTheNameWinsWithoutDecoding) {
  std::string valeur;
  EXPECT_FALSE(TUtilitaireConnexionHttp::ExtraireParametreHttp("", "a", valeur));
  EXPECT_TRUE(TUtilitaireConnexionHttp::ExtraireParametreHttp("a=1&B=x%20y&b=2", "b", valeur));
  EXPECT_EQ(valeur, "x%20y");
  EXPECT_TRUE(TUtilitaireConnexionHttp::ExtraireParametreHttp("a&c=3", "a", valeur));
  EXPECT_EQ(valeur, "");
  EXPECT_FALSE(TUtilitaireConnexionHttp::ExtraireParametreHttp("a=1", "z", valeur));
}

// The blank after the first comma is kept, hence the leading space in the first result.
TEST(ChaineProxyTest, LeavesOutTheClientAndEndsWithThePeer) {
  EXPECT_EQ(TUtilitaireConnexionHttp::ExtraireChaineProxy("10.0.0.1", "192.0.2.1, 10.0.0.2"),
            " 10.0.0.2, 10.0.0.1");
  EXPECT_EQ(TUtilitaireConnexionHttp::ExtraireChaineProxy("10.0.0.1", "192.0.2.1"), "10.0.0.1");
  EXPECT_EQ(TUtilitaireConnexionHttp::ExtraireChaineProxy("10.0.0.1", ""), "");
}

// 200 is listed with an empty message and 418 is not listed, so an empty message doesn't tell the
// two apart.
TEST(StatutTest, TextsOfTheCodes) {
  EXPECT_EQ(TUtilitaireConnexionHttp::DescriptionStatut(404), "Not Found");
  EXPECT_EQ(
      TUtilitaireConnexionHttp::MessageStatut(404),
      "The server has not found anything matching the requested address (URI) ( not found ).");
  EXPECT_EQ(TUtilitaireConnexionHttp::DescriptionStatut(416), "Requested range unsatifiable");
  EXPECT_EQ(TUtilitaireConnexionHttp::MessageStatut(200), "");
  EXPECT_EQ(TUtilitaireConnexionHttp::DescriptionStatut(418), "");
  EXPECT_EQ(TUtilitaireConnexionHttp::MessageStatut(418), "");
}

struct TCasFormats {
  const char* Entete;
  const char* Attendu;  // name:weight, ...
};

class FormatsCompressionTest : public ::testing::TestWithParam<TCasFormats> {};

TEST_P(FormatsCompressionTest, OrdersByWeightAndAddsIdentity) {
  auto liste = TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes(GetParam().Entete);
  std::string texte;
  for (const auto& format : *liste) {
    if (!texte.empty()) texte += ",";
    // With %g a weight of 1 prints as "1" and 0.4 / 2 as "0.2", which keeps the expected texts
    // short.
    char poids[16];
    std::snprintf(poids, sizeof poids, "%g", format.Poids);
    texte += format.Nom + ":" + poids;
  }
  EXPECT_EQ(texte, GetParam().Attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, FormatsCompressionTest,
    ::testing::Values(TCasFormats{"", "identity:0.5"},
                      TCasFormats{"gzip, deflate", "gzip:1,deflate:1,identity:0.5"},
                      TCasFormats{"deflate;q=0.3, identity", "identity:1,deflate:0.3"},
                      TCasFormats{"identity;q=0", "identity:0"},
                      TCasFormats{"gzip;q=0.4, br;Q=0.8, ,deflate",
                                  "deflate:1,br:0.8,gzip:0.4,identity:0.2"},
                      TCasFormats{"x;q=abc", "x:1,identity:0.5"},
                      TCasFormats{"x;q=0.5;y=1", "x:1,identity:0.5"},
                      TCasFormats{"*;q=0.1", "*:0.1"}),
    [](const auto& AInfo) { return "Cas" + std::to_string(AInfo.index); });

}  // namespace
}  // namespace calvane
