// The print preview's rules: zoom steps and bounds, typed zoom and page, navigation, and the
// configuration window's choice of pages and copies.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/impression/ApercuImpression.h"

namespace calvane {
namespace {

// The number is what stands before the percent sign, with its spaces removed, so "120%abc" reads
// as 120 while "12a", which has no percent sign, is refused whole. A result of nullopt means the
// text was taken; otherwise the message to show comes back.
TEST(ApercuImpression, TypedZoomIsReadBeforeThePercentSignAndBounded) {
  struct TCas {
    const char* Texte;
    int32_t Zoom;
  };
  // Values past a bound are pulled to it and not refused: 300 gives 240, and 15 and -5 give 20. 21
  // stays 21, so a typed zoom is not rounded to a step of twenty.
  const TCas cas[] = {{"300", 240}, {"15%", 20}, {" 75 % ", 75}, {"21", 21},
                      {"20", 20},   {"-5", 20},  {"240", 240},   {"120%abc", 120}};
  for (const TCas& c : cas) {
    TApercuImpression apercu(5);
    EXPECT_EQ(apercu.SaisirZoom(c.Texte), std::nullopt) << c.Texte;
    EXPECT_EQ(apercu.Zoom(), c.Zoom) << c.Texte;
    EXPECT_EQ(apercu.TexteZoom(), std::to_string(c.Zoom) + "%");
  }
  // A refused text leaves the zoom at the 60 set here. "%" has nothing before the sign, and
  // 99999999999 does not fit in 32 bits, so it is refused as no whole number and not brought down
  // to 240.
  TApercuImpression apercu(5);
  apercu.SetZoom(60);
  for (const char* texte : {"abc", "", "%", "12a", "99999999999"}) {
    EXPECT_EQ(apercu.SaisirZoom(texte), std::optional<std::string>(KMessageEntierAttendu)) << texte;
    EXPECT_EQ(apercu.Zoom(), 60) << texte;
  }
}

TEST(ApercuImpression, ZoomStepsByTwentyWithinItsBounds) {
  struct TCas {
    int32_t Depart;
    bool Plus;
    int32_t Arrivee;
  };
  // 30 - 20 = 10 stops at 20, and 230 + 20 = 250 stops at 240.
  const TCas cas[] = {{30, false, 20},  {40, false, 20},  {60, false, 40}, {230, true, 240},
                      {220, true, 240}, {100, true, 120}, {200, true, 220}};
  for (const TCas& c : cas) {
    TApercuImpression apercu(1);
    apercu.SetZoom(c.Depart);
    c.Plus ? apercu.ZoomPlus() : apercu.ZoomMoins();
    EXPECT_EQ(apercu.Zoom(), c.Arrivee) << c.Depart << (c.Plus ? " +" : " -");
  }
  // A button is active while a whole step still fits: 220 + 20 = 240 passes and 221 + 20 = 241
  // does not; downwards, 40 - 20 = 20 passes and 39 - 20 = 19 does not. The step itself does not
  // depend on this, as 230 still goes up to 240 above.
  TApercuImpression apercu(1);
  apercu.SetZoom(220);
  EXPECT_TRUE(apercu.ZoomPlusActif());
  apercu.SetZoom(221);
  EXPECT_FALSE(apercu.ZoomPlusActif());
  apercu.SetZoom(40);
  EXPECT_TRUE(apercu.ZoomMoinsActif());
  apercu.SetZoom(39);
  EXPECT_FALSE(apercu.ZoomMoinsActif());
}

TEST(ApercuImpression, FittingTakesTheSmallerRatioLessOneWithinTheBounds) {
  // A4 (21 x 29.7 cm) in 200 x 150 mm: the height decides, 150 / 297 = 50.5 % → 49.
  EXPECT_EQ(TApercuImpression::ZoomAjuste(200, 150, 21000, 29700), 49);
  // By the width alone: 200 / 210 = 95.2 % → 94.
  EXPECT_EQ(TApercuImpression::ZoomAjuste(200, 150, 21000, 29700, false), 94);
  // The bounds apply after the ratio: 10 / 297 is about 3 %, raised to 20, and 2000 / 297 is about
  // 673 %, lowered to 240.
  EXPECT_EQ(TApercuImpression::ZoomAjuste(10, 10, 21000, 29700), 20);
  EXPECT_EQ(TApercuImpression::ZoomAjuste(2000, 2000, 21000, 29700), 240);
  // A page without a size gives the lowest zoom, with no division by zero.
  EXPECT_EQ(TApercuImpression::ZoomAjuste(200, 150, 0, 0), 20);
}

TEST(ApercuImpression, TypedPageDropsThePageWordAndStaysInTheReport) {
  struct TCas {
    const char* Texte;
    int32_t Page;
  };
  // Numbers outside the report go to its nearest page: 12 becomes 5 of 5, and 0 and -4 become 1.
  const TCas cas[] = {{"Page 12", 5}, {"3", 3}, {"Page 0", 1}, {" Page  2 ", 2}, {"-4", 1}};
  for (const TCas& c : cas) {
    TApercuImpression apercu(5);
    EXPECT_EQ(apercu.SaisirPage(c.Texte), std::nullopt) << c.Texte;
    EXPECT_EQ(apercu.PageCourante(), c.Page) << c.Texte;
  }
  // A text that is no number is refused with the page unmoved; the window's message is then built
  // from the typed text and the returned one.
  TApercuImpression apercu(5);
  apercu.AllerPage(3);
  const std::optional<std::string> message = apercu.SaisirPage("abc");
  ASSERT_TRUE(message);
  EXPECT_EQ(TApercuImpression::TexteSaisieInvalide("abc", *message),
            "abc : Nombre entier attendu !");
  EXPECT_EQ(std::string(KTitreSaisieInvalide), "Saisie invalide");
  EXPECT_EQ(apercu.PageCourante(), 3);
  EXPECT_EQ(apercu.TextePage(), "Page 3") << "the edit shows the current page again";
  // Only nine characters are read: the tenth digit is left out.
  EXPECT_EQ(apercu.SaisirPage("Page 0000000045"), std::nullopt);
  // The nine characters kept are 000000004, hence page 4; the whole number 45 would have been
  // brought to page 5.
  EXPECT_EQ(apercu.PageCourante(), 4);
}

TEST(ApercuImpression, NavigationFollowsThePageShown) {
  TApercuImpression seule(1);
  EXPECT_FALSE(seule.PrecedentesActives());
  EXPECT_FALSE(seule.SuivantesActives());
  TApercuImpression apercu(5);
  EXPECT_EQ(apercu.PageCourante(), 1);
  EXPECT_FALSE(apercu.PrecedentesActives());
  EXPECT_TRUE(apercu.SuivantesActives());
  apercu.DernierePageAffichee();
  EXPECT_EQ(apercu.PageCourante(), 5);
  EXPECT_FALSE(apercu.SuivantesActives());
  // Going forward from the last page changes nothing.
  apercu.PageSuivante();
  EXPECT_EQ(apercu.PageCourante(), 5);
  apercu.PagePrecedente();
  EXPECT_EQ(apercu.PageCourante(), 4);
  EXPECT_EQ(apercu.TexteCompteurPages(), " Page 4 sur 5 ");
}

TEST(ConfigurationApercuImpression, AOnePageReportOffersOnlyEveryPage) {
  TConfigurationApercuImpression seule(1, 1, 1);
  EXPECT_FALSE(seule.ChoixPagesActifs());
  EXPECT_EQ(seule.Document().FPremierePage, 1);
  EXPECT_EQ(seule.Document().FDernierePage, 1);
  // An empty report has 0 as its first page, which tells it from a report of one page.
  TConfigurationApercuImpression vide(0, 1, 1);
  EXPECT_EQ(vide.Document().FPremierePage, 0);
  EXPECT_TRUE(TConfigurationApercuImpression(2, 1, 1).ChoixPagesActifs());
}

// The constructor takes the number of pages, the page shown and the copies. A refused bound
// returns false and keeps its former value, so the range stays within 1 to 5 and its first page
// never passes its last.
TEST(ConfigurationApercuImpression, RangeBoundsAreRefusedOutsideTheReportOrAcrossEachOther) {
  TConfigurationApercuImpression configuration(5, 3, 2);
  EXPECT_TRUE(configuration.SetDernierePage(4));
  EXPECT_TRUE(configuration.SetDernierePage(5));
  EXPECT_EQ(configuration.Document().FDernierePage, 5) << "4 then 5 keeps 5";
  EXPECT_FALSE(configuration.SetDernierePage(6));
  EXPECT_TRUE(configuration.SetPremierePage(4));
  EXPECT_FALSE(configuration.SetDernierePage(3)) << "before the first page";
  EXPECT_FALSE(configuration.SetPremierePage(0));
  EXPECT_TRUE(configuration.SetDernierePage(4));
  EXPECT_FALSE(configuration.SetPremierePage(5)) << "after the last page";
  EXPECT_EQ(configuration.Document().FPremierePage, 4);
  EXPECT_EQ(configuration.Document().FDernierePage, 4);

  // Both choices replace the typed range 4 to 4: the current page gives 3 to 3, every page gives 1
  // to 5.
  configuration.PageEnCours();
  EXPECT_EQ(configuration.Document().FPremierePage, 3);
  EXPECT_EQ(configuration.Document().FDernierePage, 3);
  EXPECT_EQ(configuration.TextePageCourante(), "Page courante (n°3)");
  configuration.Toutes();
  EXPECT_EQ(configuration.Document().FPremierePage, 1);
  EXPECT_EQ(configuration.Document().FDernierePage, 5);
}

TEST(ConfigurationApercuImpression, NoCopiesMeansOne) {
  TConfigurationApercuImpression configuration(5, 1, 3);
  EXPECT_EQ(configuration.Document().FNombreCopie, 3);
  for (const char* texte : {"", "0"}) {
    // 4 is set first so that the 1 read afterwards can come from the empty or zero text alone.
    configuration.SetCopies("4");
    configuration.SetCopies(texte);
    EXPECT_EQ(configuration.Document().FNombreCopie, 1) << texte;
  }
  configuration.SetCopies("2");
  // A text that is no number is ignored, unlike the empty one, and the 2 stays.
  configuration.SetCopies("deux");
  EXPECT_EQ(configuration.Document().FNombreCopie, 2);
}

}  // namespace
}  // namespace calvane
