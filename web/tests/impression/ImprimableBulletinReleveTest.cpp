/*
 * Checks a printed school report: the French sentences on absences, lateness, punishments and
 * sanctions, the height given to table rows, the free footer, font propagation, and the choice of
 * period. The sentences come from free functions, so they are compared straight from a table of
 * cases. The other tests share a fixture holding a test database, a canvas with its journal, a
 * report, and the printable under test. For row heights, a list subclass replaces the page count
 * with a supplied function, so the result and the number of counts made can be checked without
 * laying out pages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "printing/tests/RapportEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"
#include "web/impression/ImprimableBulletinReleve.h"
#include "web/impression/RapportMrv.h"

namespace calvane {
namespace {

TEST(ImprimableBulletinReleve, SchoolLifeWording) {
  // Declared ahead of the table because some lambdas capture it by reference and run only in the
  // final loop.
  const TMotsAbsences mots;
  const struct {
    const char* Nom;
    std::function<std::string()> Texte;
    const char* Attendu;
  } cas[] = {
      {"0.4", [] { return TexteAbsences(0.4F); }, "Absences : 1 demi-journée"},
      {"1.4", [] { return TexteAbsences(1.4F); }, "Absences : 1 demi-journée"},
      {"1.5", [] { return TexteAbsences(1.5F); }, "Absences : 2 demi-journées"},
      {"2.5", [] { return TexteAbsences(2.5F); }, "Absences : 2 demi-journées"},
      {"none", [] { return TexteAbsences(0); }, "Absences : Aucune"},
      {"4 of which 1 justified",
       [&] { return TexteAbsences(4) + " " + TexteAbsencesDetaillees(mots, false, 4, 1); },
       "Absences : 4 demi-journées dont 3 sont non justifiées"},
      {"4 of which 3 justified",
       [&] { return TexteAbsences(4) + " " + TexteAbsencesDetaillees(mots, false, 4, 3); },
       "Absences : 4 demi-journées dont 1 est non justifiée"},
      {"4 all justified",
       [&] { return TexteAbsences(4) + " " + TexteAbsencesDetaillees(mots, false, 4, 4); },
       "Absences : 4 demi-journées justifiées"},
      {"none justified", [&] { return TexteAbsencesDetaillees(mots, false, 3, 0); },
       "non justifiées"},
      {"only the detail", [&] { return TexteAbsencesDetaillees(mots, true, 3, 2); },
       "Absences : 1 demi-journée non justifiée"},
      {"only the detail, all justified", [&] { return TexteAbsencesDetaillees(mots, true, 3, 3); },
       "Aucune absence non justifiée"},
      {"lateness, none", [] { return TexteRetards(0); }, "Retards : Aucun"},
      {"lateness", [] { return TexteRetards(2); }, "Retards : 2"},
      {"punishments", [] { return TextePunitions(0) + "|" + TextePunitions(3); },
       "Aucune punition|Punitions : 3"},
      {"sanctions", [] { return TexteSanctions(0) + "|" + TexteSanctions(1); },
       "Aucune sanction|Sanctions : 1"},
  };
  // EXPECT rather than ASSERT lets the remaining cases run after a failure, and the case name
  // tells which one failed.
  for (const auto& c : cas) EXPECT_EQ(c.Texte(), c.Attendu) << c.Nom;
}

// A list whose page count is a step of the row height.
class TListeEssai : public TListeBulletinReleve {
 public:
  TListeEssai(TOptionsBulletinReleve& AOptions, std::function<int32_t(Extended)> APages)
      : TListeBulletinReleve(TypeInfosImpression{}, AOptions), FPages(std::move(APages)) {}
  // Ignores the three integer arguments: only the height decides the page count here. Each call is
  // counted, which lets the tests measure the cost of the search.
  int32_t NombrePagesPourHauteurCellule(int32_t, int32_t, int32_t, Extended AHauteur) override {
    ++FAppels;
    FDerniere = AHauteur;
    return FPages(AHauteur);
  }
  std::function<int32_t(Extended)> FPages;
  int FAppels = 0;
  Extended FDerniere = 0;
};

// GoogleTest builds a fresh fixture for each test, so options changed in one do not reach the
// next.
class ImprimableBulletinReleveTest : public ::testing::Test {
 protected:
  ImprimableBulletinReleveTest()
      : FJournal(std::make_shared<essai::TypeJournal>()),
        FCanvas(FJournal),
        // The report frees its printables.
        FImprimable(*new TImprimableBulletinReleve(FRapport, *FBase.FBase,
                                                   std::make_unique<TOptionsBulletin>(0))) {
    FBloc.Reset(FCanvas, {0, 0, 5000, 5000});
  }
  // Takes millimetres while the converter wants centimetres: 20 mm is passed as 2. Expected
  // heights go through this conversion so that they are not tied to one resolution.
  int32_t Pixels(Extended AMillimetres) {
    return ConvertisseurUnites().CentimetresEnPixelsY(AMillimetres / 10);
  }

  // Declaration order matters from here on: members are built in this order whatever the
  // initialiser list says, and the printable needs both the database and the report to exist
  // already.
  essai::TBaseNotationEssai FBase;
  std::shared_ptr<essai::TypeJournal> FJournal;
  essai::TCanvasEssai FCanvas;
  TRapportMrv FRapport{*FBase.FBase};
  TImprimableBulletinReleve& FImprimable;
  TBlocImpression FBloc;
};

// Both bounds give 2 pages, so the 20 mm maximum is taken after just two counts, with no search
// between them.
TEST_F(ImprimableBulletinReleveTest, RowsTakeTheMaximumWhenItAddsNoPage) {
  TListeEssai liste(FImprimable.GetOptionsBulletinReleve(), [](Extended) { return 2; });
  liste.CalculerHauteurCelluleBase(FBloc, 0, 0, 0);
  EXPECT_EQ(liste.FHauteurCelluleEnPixels, Pixels(20));
  EXPECT_EQ(liste.FAppels, 2);
  // Computed once per list.
  liste.CalculerHauteurCelluleBase(FBloc, 0, 0, 0);
  EXPECT_EQ(liste.FAppels, 2);
}

// With bounds of 12 and 20 mm, the midpoints run 16, 14, 15, 15.5 and so on, closing in on 15.3.
// Seven halvings of the 8 mm gap leave 0.0625, still too wide; the eighth leaves 0.03125.
TEST_F(ImprimableBulletinReleveTest, TheSearchKeepsTheTallestRowsThatAddNoPageTo005mm) {
  // A third page from 15.3 mm on.
  TListeEssai liste(FImprimable.GetOptionsBulletinReleve(),
                    [](Extended AHauteur) { return AHauteur >= 15.3 ? 3 : 2; });
  liste.CalculerHauteurCelluleBase(FBloc, 0, 0, 0);
  const int32_t pixels = liste.FHauteurCelluleEnPixels;
  // The result may fall short of the step by the tolerance but must not pass it, since taller rows
  // would add the third page.
  EXPECT_GE(pixels, Pixels(15.3 - 0.05));
  EXPECT_LE(pixels, Pixels(15.3));
  // 8 mm halved to 0.05 mm or less takes 8 halvings, after the two bounds.
  EXPECT_EQ(liste.FAppels, 2 + 8);
}

// A constant single page would otherwise allow the 20 mm maximum, so getting 12 mm with no page
// count shows that the option bypasses the search.
TEST_F(ImprimableBulletinReleveTest, RowsOfAppraisalHeightTakeTheMinimum) {
  FImprimable.GetOptionsBulletinReleve().FHauteurLigneAppreciations = true;
  TListeEssai liste(FImprimable.GetOptionsBulletinReleve(), [](Extended) { return 1; });
  liste.CalculerHauteurCelluleBase(FBloc, 0, 0, 0);
  EXPECT_EQ(liste.FHauteurCelluleEnPixels, Pixels(12));
  EXPECT_EQ(liste.FAppels, 0);
}

// Blank lines count only when some line has text: {" ", ""} reserves nothing and prints nothing,
// whereas the empty line between two texts keeps its row, giving three.
TEST_F(ImprimableBulletinReleveTest, AFreeFooterOfThreeLinesReservesThreeRows) {
  TOptionsBulletinReleve& options = FImprimable.GetOptionsBulletinReleve();
  EXPECT_EQ(FImprimable.GetTailleReserveSousListe(FBloc, true), 0);
  options.FPiedDePage = {" ", ""};
  EXPECT_EQ(FImprimable.GetTailleReserveSousListe(FBloc, true), 0) << "blank lines only";
  EXPECT_FALSE(FImprimable.ImprimerReserveSousListe(FBloc));
  options.FPiedDePage = {"Document à conserver", "", "Cachet de l'établissement"};
  EXPECT_EQ(FImprimable.GetTailleReserveSousListe(FBloc, false),
            3 * (options.FPolice.TailleSouhaiteeEnPixels() / 10));
  EXPECT_TRUE(FImprimable.ImprimerReserveSousListe(FBloc));
}

// The list font is sized in tenths of a point and the title, comment and footer fonts in whole
// points, so 90 becomes 9 for the last two. The appraisal font takes over the name only.
TEST_F(ImprimableBulletinReleveTest, FontsFollowTheListFontInTenthsOfAPoint) {
  TOptionsBulletinReleve& options = FImprimable.GetOptionsBulletinReleve();
  options.FPolice = TPoliceImpression("DejaVu Sans", 90, 60);
  // Has to follow the change of list font, as this call is what copies it to the others.
  FImprimable.PropagerPolice();
  EXPECT_EQ(options.FRenduTitre.FPolice.FTailleSouhaitee, 12);
  EXPECT_EQ(options.FPoliceCommentaire.FTailleSouhaitee, 9);
  EXPECT_EQ(FRapport.Options().FPolicePied.FTailleSouhaitee, 9);
  EXPECT_EQ(options.FPoliceAppreciations.FNom, "DejaVu Sans");
  EXPECT_EQ(options.FPoliceAppreciations.FTailleSouhaitee, 65) << "its size is its own";
}

TEST_F(ImprimableBulletinReleveTest, APeriodOfAnotherSchemeThanTheClassDropsTheSource) {
  // 3A is by trimesters; periods 0 to 2 are trimesters, 3 and 4 semesters, 5 the year.
  EXPECT_NO_THROW(FImprimable.VerifierGenreNotationPeriode(FBase.F3A, FBase.FPredefinies[1]));
  EXPECT_NO_THROW(FImprimable.VerifierGenreNotationPeriode(FBase.F3A, FBase.FPredefinies[5]));
  // A try block instead of EXPECT_THROW, so that the message can be checked as well; an exception
  // of another type would escape and fail the test.
  try {
    FImprimable.VerifierGenreNotationPeriode(FBase.F3A, FBase.FPredefinies[3]);
    ADD_FAILURE() << "no abort";
  } catch (const EAbortImpressionSource& AErreur) {
    EXPECT_STREQ(AErreur.what(), "source imprimable interrompu");
  }
}

TEST_F(ImprimableBulletinReleveTest, NoPeriodAndADateZeroGiveNoSchoolLife) {
  TypeInfosImpression infos;
  infos.FNumeroEleve = FBase.FEleve3A;
  infos.FNumeroClasse = FBase.F3A;
  infos.FDateDebut = 0;
  infos.FDateFin = 46000;
  TypeElementsVieScolaire elements{EVS_Absences, EVS_Retards};
  EXPECT_EQ(FImprimable.StrVieScolaire(infos, true, " - ", elements), "");
  EXPECT_EQ(FImprimable.StrVieScolaire(infos, true, " - ", {}), "");
  // Only the start date changes before the last check, so it alone makes the text appear.
  // Requested elements with nothing recorded are still worded as none, joined by the separator.
  infos.FDateDebut = 45900;
  EXPECT_EQ(FImprimable.StrVieScolaire(infos, true, " - ", elements),
            "Absences : Aucune - Retards : Aucun");
}

}  // namespace
}  // namespace calvane
