/*
 * Drives a real TListeSelec through fake contents and containers that record what the list asks of
 * them, then compares those records with the expected rows, texts and notices. A test usually sets
 * the title rows, columns or bounds first, calls Initialiser with a content and options, then acts
 * through the inner TZavStringList, the list's own methods or simulated mouse and keyboard events.
 * Two numberings meet throughout: the inner list counts title and creation rows, while the content
 * hears data rows from 0, so with one title row inner row 3 is data row 2. The fakes answer from
 * plain public fields, which a test changes between two calls to provoke a refusal or a failure.
 * Widgets need the application object, so it is ensured in SetUp, or at the start of the tests
 * that have no fixture.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <climits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls/QSPopupMenu.h"
#include "ui/listes/CanevasQt.h"
#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"
#include "ui/selection/QSListeSelec.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// A few fruits, one column, and what the list asked of it.
class TContenuFruits : public TContenuSelec {
 public:
  // The answer decides what the list does next: true ends the validation, false makes it load the
  // content again. The rows are copied into FValidees, so a test can compare several validations
  // in order.
  bool ValiderSelection(TListeSelec&, const std::vector<int32_t>& ACochees,
                        const std::vector<int32_t>&) override {
    FValidees.push_back(ACochees);
    return FAccepter;
  }
  // The returned value means failure, not success: true tells the list that loading failed. The
  // row count is filled in even then, which lets a test see that the list drops it and shows no
  // row.
  bool ChargerContenu(TListeSelec&, TypeEnsembleInteger&, TypeEnsembleInteger&,
                      int32_t& ANombreLignes, bool ARecharger) override {
    FRechargements.push_back(ARecharger);
    ANombreLignes = static_cast<int32_t>(FFruits.size());
    return FEchec;
  }
  // A row outside FFruits throws through at(), so a list that asked for a row too many would fail
  // loudly. Columns other than 0 give "?", enough for the tests that only look at widths or
  // sorting.
  void TexteCellule(TListeSelec&, int32_t AColonne, int32_t ALigne, int32_t&,
                    std::string& ATexte) override {
    ATexte = AColonne == 0 ? FFruits.at(static_cast<size_t>(ALigne)) : "?";
  }
  void TexteTitre(TListeSelec&, int32_t, std::string& ATexte) override { ATexte = "Fruit"; }

  // Three rows by default, so rows 0 and 2 can be chosen with a gap at 1. That gap is what tells a
  // list of chosen rows from a range.
  std::vector<std::string> FFruits{"pomme", "poire", "prune"};
  std::vector<std::vector<int32_t>> FValidees;
  std::vector<bool> FRechargements;
  bool FAccepter = true;
  bool FEchec = false;
};

// Keeps the number of state notices, the validation results and the requested heights. Content
// changes and editions are ignored here; TContainerSuppressions overrides the first of these to
// record them.
class TContainerEnregistre : public TObjetInterfacable, public virtual IContainerListeSelec {
  CALVANE_INTERFACES(TObjetInterfacable, IContainerListeSelec)

 public:
  void SurEtatsModifies(TListeSelec&) override { ++FEtats; }
  void SurValidation(TListeSelec&, int32_t AResultat) override { FResultats.push_back(AResultat); }
  void SurModificationContenu(TListeSelec&, int32_t, int32_t) override {}
  void SurEditionEnCours(TListeSelec&, bool) override {}
  void SurTailleDemandee(TListeSelec&, int32_t, int32_t AHauteur) override {
    FHauteurs.push_back(AHauteur);
  }
  int FEtats = 0;
  std::vector<int32_t> FResultats;
  std::vector<int32_t> FHauteurs;
};

// Options are compared after normalisation, where one flag can remove or add another. Asking for
// checks and multiple selection gives checks plus olsSansSelectionLignes: the multiple selection
// is gone, and a flag the caller did not pass has appeared.
TEST(OptionsListeSelec, ACheckColumnTurnsSelectionOffAndListDeletionTurnsMovesOff) {
  EXPECT_EQ(NormaliserOptionsListeSelec(olsAvecCases | olsAvecMultiSelec),
            olsAvecCases | olsSansSelectionLignes);
  EXPECT_EQ(NormaliserOptionsListeSelec(olsSuppressionParListe | olsDeplacementLignes),
            olsSuppressionParListe);
  // These two flags do not conflict, so they come back unchanged. The literal also pins their
  // combined bits, 0x8000 and 0x10000, so renumbering either flag shows up here.
  EXPECT_EQ(NormaliserOptionsListeSelec(olsHintsContenu | olsTitresGras), 0x18000u);
}

// FContenu is rebuilt for each test, so rows and answers changed in one do not reach the next. As
// a fixture member it also outlives the list, a local of the test body that is given its bare
// address.
class ListeSelec : public testing::Test {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
  TContenuFruits FContenu;
};

TEST_F(ListeSelec, TheContentGivesTheRowsTextsAndTitles) {
  TListeSelec liste(nullptr);
  // One title row of height 1 is declared before Initialiser, and the inner list then has 3 + 1 =
  // 4 rows. Data row -1 names the title.
  liste.FixerLignesTitre({1});
  ASSERT_TRUE(liste.Initialiser(&FContenu, olsTitresGras));
  EXPECT_EQ(liste.NombreLignes(), 3);
  EXPECT_EQ(liste.ListeChoix().ListeInterne()->RowCount(), 4);
  EXPECT_EQ(liste.ListeChoix().ListeInterne()->FixedRows(), 1);
  EXPECT_EQ(liste.TexteAffiche(0, -1), "Fruit");
  EXPECT_EQ(liste.TexteAffiche(0, 2), "prune");
  // Row 3 is one past the last fruit. The list answers with an empty text although FFruits.at(3)
  // would throw.
  EXPECT_EQ(liste.TexteAffiche(0, 3), "");
  // One load, flagged false: the first filling is not announced to the content as a reload.
  EXPECT_EQ(FContenu.FRechargements, std::vector<bool>{false});
  liste.show();
  essai::GarderCapture(&liste, "ListeSelec");
}

TEST_F(ListeSelec, HintsComeFromTheContentOnlyWhenAsked) {
  TListeSelec liste(nullptr);
  liste.FixerLignesTitre({1});
  liste.Initialiser(&FContenu, 0);
  EXPECT_EQ(liste.HintAffiche(0, 1), "");
  // A second Initialiser on the same list replaces the options, so the same cell now answers with
  // the content's text. Without olsHintsContenu the hint stays empty even though the cell has a
  // text.
  liste.Initialiser(&FContenu, olsHintsContenu);
  EXPECT_EQ(liste.HintAffiche(0, 1), "poire");
  EXPECT_EQ(liste.HintAffiche(0, -1), "Fruit");
}

TEST_F(ListeSelec, TheChosenRowsAreTheSelectedOnesAndTheValidationTellsTheContainer) {
  // The test keeps its own reference to the container, so its records can still be read whatever
  // the list does with the one it receives.
  const TRef<TContainerEnregistre> container = Creer<TContainerEnregistre>();
  TListeSelec liste(nullptr, TRef<IContainerListeSelec>(container.get()));
  liste.FixerLignesTitre({1});
  liste.Initialiser(&FContenu, olsAvecMultiSelec);
  // Initialiser by itself sends one state notice, before any row has been chosen.
  EXPECT_EQ(container->FEtats, 1);
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  // Inner rows 1 and 3 are data rows 0 and 2 once the title row is taken off. The additions come
  // first and SignalerSelection follows once, so the list takes in the finished selection.
  interne->AjouterLigneSelectionnee(1);
  interne->AjouterLigneSelectionnee(3);
  interne->SignalerSelection();
  EXPECT_EQ(liste.LignesCochees(), (std::vector<int32_t>{0, 2}));
  // Three validations follow the three outcomes. Accepted gives result 0; refused with a good
  // reload gives 2; refused with a failing reload gives 1. FAccepter stays false for the third,
  // since the reload happens only after a refusal.
  liste.ValiderChoix();
  FContenu.FAccepter = false;
  liste.ValiderChoix();
  FContenu.FEchec = true;
  liste.ValiderChoix();
  ASSERT_EQ(FContenu.FValidees.size(), 3u);
  EXPECT_EQ(FContenu.FValidees[0], (std::vector<int32_t>{0, 2}));
  // Refused: the content is loaded again; a failed reload says so.
  EXPECT_EQ(container->FResultats, (std::vector<int32_t>{0, 2, 1}));
  // The failed load still announced three rows through ANombreLignes; the list does not keep that
  // number.
  EXPECT_EQ(liste.NombreLignes(), 0);
}

TEST_F(ListeSelec, WithAContainerTheHeightIsAskedForWithinItsBounds) {
  const TRef<TContainerEnregistre> container = Creer<TContainerEnregistre>();
  TListeSelec liste(nullptr, TRef<IContainerListeSelec>(container.get()));
  liste.FixerLignesTitre({1});
  // The bounds are set before Initialiser because the first load already asks for a height. Three
  // fruits and a title need 4 * 18 + 2 = 74, which the maximum cuts to 60.
  liste.SetHauteurMin(30);
  liste.SetHauteurMax(60);
  liste.Initialiser(&FContenu, 0);
  // One fruit counts as two rows, so with the title the request is 3 * 18 + 2 = 56, which lies
  // between 30 and 60 and passes unchanged.
  FContenu.FFruits.assign(1, "kiwi");
  liste.Recharger(true);
  // The maximum must be raised first, or 60 would hide the limit on the number of rows. Forty
  // fruits count as twenty-five, and with the title that makes 26 * 18 + 2 = 470, still under 500.
  liste.SetHauteurMax(500);
  FContenu.FFruits.assign(40, "kiwi");
  liste.Recharger(true);
  // Four rows of 18 (three fruits and the title) pass the maximum; one fruit still leaves room
  // for two rows; forty stop at twenty-five.
  EXPECT_EQ(container->FHauteurs, (std::vector<int32_t>{60, 3 * TListeSelec::KHauteurLigne + 2,
                                                        26 * TListeSelec::KHauteurLigne + 2}));
}

TEST_F(ListeSelec, ProportionalWidthsShareWhatTheFixedOnesLeave) {
  TListeSelec liste(nullptr);
  // A negative width is a fixed size in pixels and a positive one is a weight. Here column 0 takes
  // 50 pixels and the other two share the rest equally.
  liste.FixerColonnes({0, 1, 2}, {-50, 1, 1});
  liste.Initialiser(&FContenu, 0);
  liste.show();
  // Three columns and two margins take 5 pixels, so 155 - 5 - 50 = 100 remains, and two equal
  // weights get 50 each.
  liste.resize(155, 100);
  // Pending events are processed before the widths are read, so that work queued by the resize has
  // been done.
  QCoreApplication::processEvents();
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  EXPECT_EQ(interne->GetColWidths(0), 50);
  EXPECT_EQ(interne->GetColWidths(1), 50);
  EXPECT_EQ(interne->GetColWidths(2), 50);
}

// The weighted columns share the room by rounded parts, the last one taking what rounding
// leaves; a share under ten pixels leaves every width as it was.
TEST_F(ListeSelec, TheLastWeightedColumnTakesTheRemainderAndTooNarrowASharingIsDropped) {
  TListeSelec liste(nullptr);
  // Equal weights that do not divide the room evenly: 100 pixels over three columns make 33, 33
  // and a last column of 34. Only the ratio of the weights counts, not their size.
  liste.FixerColonnes({0, 1, 2, 3}, {-50, 10, 10, 10});
  liste.Initialiser(&FContenu, 0);
  liste.show();
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  // Four columns and the two margins: six pixels besides the columns.
  liste.resize(6 + 50 + 100, 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(interne->GetColWidths(0), 50);
  EXPECT_EQ(interne->GetColWidths(1), 33);
  EXPECT_EQ(interne->GetColWidths(2), 33);
  EXPECT_EQ(interne->GetColWidths(3), 34);
  // Now 27 pixels remain for three columns, 9 each, which is under the limit of ten. The widths 33
  // and 34 from the previous resize therefore stay.
  liste.resize(6 + 50 + 27, 100);
  QCoreApplication::processEvents();
  EXPECT_EQ(interne->GetColWidths(1), 33);
  EXPECT_EQ(interne->GetColWidths(3), 34);
}

// Rows whose initial states the test gives, rows 0 and 1 never checked together, and the
// header choosing every row.
class TContenuCases : public TContenuFruits {
 public:
  // FInitiaux must hold a state for every fruit, since at() throws on a missing one. Tests that
  // replace it therefore give three values, even when one row interests them.
  uint8_t EtatInitialLigne(TListeSelec&, int32_t ALigne) override {
    return FInitiaux.at(static_cast<size_t>(ALigne));
  }
  // The rule is symmetric, so it does not matter which of the two rows the list passes first. With
  // FExclusion false every pair is allowed.
  bool LignesCompatibles(TListeSelec&, int32_t ALigneA, int32_t ALigneB) override {
    return !FExclusion || !((ALigneA == 0 && ALigneB == 1) || (ALigneA == 1 && ALigneB == 0));
  }
  // The content, not the list, decides which rows a header click checks; the list passes the
  // header's state and gets back the rows. That state is kept for comparison.
  bool BasculerTout(TListeSelec&, uint8_t AEtat, std::vector<int32_t>& ALignes) override {
    FEtatsEnTete.push_back(AEtat);
    ALignes = {0, 1, 2};
    return true;
  }
  // One row for each of the states 0, 1 and 2. Only state 1 counts as chosen at the start, so
  // LignesCochees gives row 1 alone.
  std::vector<uint8_t> FInitiaux{0, 1, 2};
  bool FExclusion = false;
  std::vector<uint8_t> FEtatsEnTete;
};

// One starting state with the states expected after successive clicks. The length of Etats is also
// the number of clicks made.
struct CasBascule {
  uint8_t Initial;
  std::vector<uint8_t> Etats;  // after each click
};

class BasculeCases : public testing::TestWithParam<CasBascule> {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
};

TEST_P(BasculeCases, EachClickMovesTheStateAlongItsCycle) {
  TContenuCases contenu;
  // Row 0 carries the state under test, while the other two stay at 0 and are there because the
  // content has three fruits.
  contenu.FInitiaux = {GetParam().Initial, 0, 0};
  TListeSelec liste(nullptr);
  liste.Initialiser(&contenu, olsAvecCases);
  EXPECT_EQ(liste.EtatLigne(0), GetParam().Initial);
  std::vector<uint8_t> etats;
  for (size_t clic = 0; clic < GetParam().Etats.size(); ++clic) {
    // The state is read after every click rather than at the end, so a cycle that goes wrong
    // midway but returns to the right place is still noticed.
    liste.BasculerLigne(0, 0);
    etats.push_back(liste.EtatLigne(0));
  }
  EXPECT_EQ(etats, GetParam().Etats);
}

// A row that began at 0 or 1 alternates between the two. One that began at 2 goes 1, 0 and back to
// 2, so the third state is reachable only where it was the initial one. States 3 and 4 do not move
// on a click.
INSTANTIATE_TEST_SUITE_P(Cas, BasculeCases,
                         testing::Values(CasBascule{0, {1, 0}}, CasBascule{1, {0, 1}},
                                         CasBascule{2, {1, 0, 2}}, CasBascule{3, {3, 3}},
                                         CasBascule{4, {4, 4}}));

TEST_F(ListeSelec, WithChecksTheChosenRowsAreTheOverridesAndTheInitiallyCheckedOnes) {
  TContenuCases contenu;
  TListeSelec liste(nullptr);
  // olsAvecCases alone is enough to turn row selection off. The chosen rows below therefore come
  // from the checks and not from a selection in the inner list.
  EXPECT_EQ(NormaliserOptionsListeSelec(olsAvecCases) & olsSansSelectionLignes,
            olsSansSelectionLignes);
  liste.Initialiser(&contenu, olsAvecCases);
  EXPECT_EQ(liste.LignesCochees(), std::vector<int32_t>{1});
  // Row 0 goes from 0 to 1 and row 1 from 1 to 0. Row 1 then appears in Decochees because the
  // user's choice overrides its initial check, and without that record the content's initial state
  // would bring it back. Row 2, in state 2, is not counted at any point.
  liste.BasculerLigne(0, 0);
  liste.BasculerLigne(1, 0);
  EXPECT_EQ(liste.LignesCochees(), std::vector<int32_t>{0});
  EXPECT_EQ(liste.Decochees().Items(), std::vector<int32_t>{1});
}

TEST_F(ListeSelec, CheckingARowUnchecksTheRowsItCannotGoWith) {
  TContenuCases contenu;
  // Row 1 is checked by the content and not by a click, so the exclusion has to override an
  // initial state as well as a user's choice.
  contenu.FInitiaux = {0, 1, 0};
  contenu.FExclusion = true;
  TListeSelec liste(nullptr);
  liste.Initialiser(&contenu, olsAvecCases);
  liste.BasculerLigne(0, 0);
  EXPECT_EQ(liste.EtatLigne(0), 1);
  EXPECT_EQ(liste.EtatLigne(1), 0);
  EXPECT_EQ(liste.LignesCochees(), std::vector<int32_t>{0});
  // Row 2 is compatible with both others, so checking it adds to the choice and leaves row 0
  // alone.
  liste.BasculerLigne(2, 0);
  EXPECT_EQ(liste.LignesCochees(), (std::vector<int32_t>{0, 2}));
}

TEST_F(ListeSelec, AClickOnTheHeaderBoxChecksWhatTheContentSaysAndAClickOnARowTogglesIt) {
  TContenuCases contenu;
  // Everything starts unchecked, so the rows checked after the header click can only come from
  // BasculerTout.
  contenu.FInitiaux = {0, 0, 0};
  TListeSelec liste(nullptr);
  liste.FixerLignesTitre({1});
  liste.Initialiser(&contenu, olsAvecCases);
  // Real mouse events are aimed at pixel positions, so the list gets a size, is shown and
  // processes its events before the first click.
  liste.resize(200, 120);
  liste.show();
  QCoreApplication::processEvents();
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  const int32_t hauteur = interne->DefaultRowHeight();
  // Five pixels from the left is inside the check column, and half a row down is the middle of the
  // title row. The content hears state 3 for this first click.
  QTest::mouseClick(interne, Qt::LeftButton, {}, QPoint(5, hauteur / 2));
  EXPECT_EQ(contenu.FEtatsEnTete, std::vector<uint8_t>{3});
  EXPECT_EQ(liste.LignesCochees(), (std::vector<int32_t>{0, 1, 2}));
  essai::GarderCapture(&liste, "ListeSelecCases");
  // One full row further down lies the first data row: with a height of 18 the two clicks land at
  // y = 9 and y = 28. The click toggles row 0 alone, leaving rows 1 and 2 of the three the header
  // had checked.
  QTest::mouseClick(interne, Qt::LeftButton, {}, QPoint(5, hauteur + hauteur / 2 + 1));
  EXPECT_EQ(liste.LignesCochees(), (std::vector<int32_t>{1, 2}));
}

TEST_F(ListeSelec, ASelectionDropsTheRowsThatCannotGoWithTheOneAskedFor) {
  TContenuCases contenu;
  // The exclusion between rows 0 and 1 is tested here with a plain multiple selection, without
  // check boxes.
  contenu.FExclusion = true;
  TListeSelec liste(nullptr);
  liste.Initialiser(&contenu, olsAvecMultiSelec);
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  // Without title rows the list's row numbers are the data rows.
  interne->SurRequeteSelection(nullptr, TListCoord{0, 0});
  // Row 0 is the one asked for just above, so it wins over row 1. The clash is settled by
  // SignalerSelection: row 1 leaves the inner list's own selection too, so what is highlighted and
  // what LignesCochees gives agree. Row 2 clashes with neither and stays.
  interne->AjouterLigneSelectionnee(0);
  interne->AjouterLigneSelectionnee(1);
  interne->AjouterLigneSelectionnee(2);
  interne->SignalerSelection();
  EXPECT_EQ(liste.LignesCochees(), (std::vector<int32_t>{0, 2}));
  EXPECT_FALSE(interne->LigneEstSelectionnee(1));
  EXPECT_TRUE(interne->LigneEstSelectionnee(2));
}

// Records each row the list asks for and whether Shift was extending the selection.
class TContenuEtendu : public TContenuFruits {
 public:
  // Always agrees, so the recorded requests are not shortened by a refusal.
  bool AutoriserSelectionLigne(TListeSelec&, int32_t ALigne, int32_t, bool AEtendre) override {
    FDemandes.push_back({ALigne, AEtendre});
    return true;
  }
  std::vector<std::pair<int32_t, bool>> FDemandes;
};

TEST_F(ListeSelec, TheContentHearsWhenShiftExtendsASelectionOfSeveralRows) {
  // Only the requests after the Shift click differ so much that they are spelled out; the expected
  // answer to Shift with the Up key is worked out from Options.
  struct TCas {
    const char* Nom;
    OptionsListeSelec Options;
    std::vector<std::pair<int32_t, bool>> DemandesShift;
  };
  // From row 0, a Shift click on row 2 asks for rows 0, 1 and 2 in turn, each marked as an
  // extension. With a single selection the same click is an ordinary one: row 2 alone, not an
  // extension.
  const std::vector<TCas> cas = {
      {"plusieurs lignes", olsAvecMultiSelec, {{0, true}, {1, true}, {2, true}}},
      {"une seule ligne", 0, {{2, false}}}};
  for (const TCas& un : cas) {
    SCOPED_TRACE(un.Nom);
    // A new content and a new list for each case, because the added fruit and the recorded
    // requests would otherwise pile up.
    TContenuEtendu contenu;
    // The fourth fruit gives the End key somewhere to go: the Shift click stops at row 2 and End
    // then reaches row 3.
    contenu.FFruits.push_back("figue");
    TListeSelec liste(nullptr);
    liste.FixerLignesTitre({1});
    ASSERT_TRUE(liste.Initialiser(&contenu, un.Options));
    liste.resize(300, 200);
    liste.show();
    TZavStringList* interne = liste.ListeChoix().ListeInterne();
    QTest::mouseClick(interne, Qt::LeftButton, {}, interne->RectCellule(0, 1).center());
    EXPECT_EQ(contenu.FDemandes, (std::vector<std::pair<int32_t, bool>>{{0, false}}));
    // Cleared before each gesture, so every comparison sees the requests of that gesture only.
    contenu.FDemandes.clear();
    QTest::mouseClick(interne, Qt::LeftButton, Qt::ShiftModifier,
                      interne->RectCellule(0, 3).center());
    EXPECT_EQ(contenu.FDemandes, un.DemandesShift);
    // A plain key after the Shift click extends nothing.
    contenu.FDemandes.clear();
    QTest::keyClick(interne, Qt::Key_End);
    EXPECT_EQ(contenu.FDemandes, (std::vector<std::pair<int32_t, bool>>{{3, false}}));
    contenu.FDemandes.clear();
    // From row 3 the Up key reaches row 2, and that row alone is asked for. Shift counts as an
    // extension only when several rows may be selected.
    QTest::keyClick(interne, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(contenu.FDemandes,
              (std::vector<std::pair<int32_t, bool>>{{2, (un.Options & olsAvecMultiSelec) != 0}}));
  }
}

TEST(ImagesCoches, OnlyTheBoxedHeaderShowsAnEmptyBoxAndStatesAboveFourShowNothing) {
  essai::AssurerApplication();
  // State 0 is the one whose image depends on the second argument: nothing for an ordinary row, an
  // empty box for the header. The upper limit is tested from both sides, 4 having an image and 5
  // none, even for the header.
  EXPECT_TRUE(TListeSelec::ImageCoche(0, false).isNull());
  EXPECT_FALSE(TListeSelec::ImageCoche(0, true).isNull());
  EXPECT_FALSE(TListeSelec::ImageCoche(1, false).isNull());
  EXPECT_FALSE(TListeSelec::ImageCoche(4, false).isNull());
  EXPECT_TRUE(TListeSelec::ImageCoche(5, true).isNull());
  // States 1 and 2 both have an image, so they must differ for the user to tell them apart.
  const QImage verte = TListeSelec::ImageCoche(1, false);
  const QImage grise = TListeSelec::ImageCoche(2, false);
  EXPECT_NE(verte, grise);
}

// Deletes what it is given, or refuses with an error it may deal with.
class TContenuSuppression : public TContenuFruits {
 public:
  bool SupprimerLignesContenu(TListeSelec&, const std::vector<int32_t>& ALignes) override {
    // Thrown before the first erase, so a refused deletion leaves FFruits whole.
    if (FErreur) throw std::runtime_error("refus");
    // Erasing from the last row to the first keeps the remaining indexes valid: for {0, 2}, prune
    // goes first and pomme is still at 0. Going forwards, erasing row 0 would shift prune to 1.
    // This relies on ALignes being in ascending order.
    for (auto ligne = ALignes.rbegin(); ligne != ALignes.rend(); ++ligne)
      FFruits.erase(FFruits.begin() + *ligne);
    return true;
  }
  // Keeps the kind of operation and the message in one string, such as "3 refus". Returning true
  // stops the error there; returning false lets the exception reach the caller of the list.
  bool TraiterErreur(int32_t AGenre, const std::exception& AErreur) override {
    FErreurs.push_back(std::to_string(AGenre) + " " + AErreur.what());
    return FTraitee;
  }
  bool FErreur = false;
  bool FTraitee = true;
  std::vector<std::string> FErreurs;
};

// Adds the kind and row of each content change to what the base class records, without touching
// the other notices.
class TContainerSuppressions : public TContainerEnregistre {
 public:
  void SurModificationContenu(TListeSelec&, int32_t AGenre, int32_t ALigne) override {
    FModifications.push_back({AGenre, ALigne});
  }
  std::vector<std::pair<int32_t, int32_t>> FModifications;
};

TEST_F(ListeSelec, TheDeleteKeyDeletesTheChosenRowsThroughTheContent) {
  TContenuSuppression contenu;
  const TRef<TContainerSuppressions> container = Creer<TContainerSuppressions>();
  TListeSelec liste(nullptr, TRef<IContainerListeSelec>(container.get()));
  // The Delete key is an option of its own, olsToucheSuppr, passed here together with the checks
  // that supply the rows.
  liste.Initialiser(&contenu, olsAvecCases | olsToucheSuppr);
  liste.BasculerLigne(0, 0);
  liste.BasculerLigne(2, 0);
  liste.show();
  // The key goes to the inner list, and the deletion must travel from there through TListeSelec to
  // the content.
  QTest::keyClick(liste.ListeChoix().ListeInterne(), Qt::Key_Delete);
  EXPECT_EQ(contenu.FFruits, std::vector<std::string>{"poire"});
  EXPECT_EQ(liste.NombreLignes(), 1);
  // Two rows are deleted but the container hears one notice, of kind 2, with INT32_MIN in place of
  // a row number since no single row describes the change.
  ASSERT_EQ(container->FModifications.size(), 1u);
  EXPECT_EQ(container->FModifications[0], std::make_pair(2, INT32_MIN));
}

TEST_F(ListeSelec, NothingIsDeletedReadOnlyWithoutChoiceOrOnAnErrorDealtWith) {
  TContenuSuppression contenu;
  TListeSelec liste(nullptr);
  // Three separate reasons for deleting nothing are tried on the same list, and the content keeps
  // its three fruits through all of them. First comes the read-only option.
  liste.Initialiser(&contenu, olsAvecCases | olsLectureSeule);
  liste.BasculerLigne(0, 0);
  liste.SupprimerLignes();
  EXPECT_EQ(contenu.FFruits.size(), 3u);
  // Initialising again lifts the read-only option and starts with no chosen row, so this deletion
  // has nothing to pass on.
  liste.Initialiser(&contenu, olsAvecCases);
  liste.SupprimerLignes();
  EXPECT_EQ(contenu.FFruits.size(), 3u);
  liste.BasculerLigne(1, 0);
  // From here the content throws. The error arrives as kind 3 and, being dealt with, does not
  // leave SupprimerLignes.
  contenu.FErreur = true;
  liste.SupprimerLignes();
  EXPECT_EQ(contenu.FErreurs, std::vector<std::string>{"3 refus"});
  // Row 1 is still chosen after the failed attempt, so the second call reaches the content again
  // without another click. This time the error is not dealt with and comes out to the caller.
  contenu.FTraitee = false;
  EXPECT_THROW(liste.SupprimerLignes(), std::runtime_error);
  EXPECT_EQ(contenu.FFruits.size(), 3u);
}

// Ordonnee selects between the two ways of searching that SetRecherche offers; the expected answer
// depends on it even for the same typed text.
struct CasRecherche {
  const char* Tape;
  bool Ordonnee;
  int32_t Reponse;  // to the list: the row + 1, -1 for none
};

class RechercheListeSelec : public testing::TestWithParam<CasRecherche> {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
};

TEST_P(RechercheListeSelec, TypingFindsTheRowOrderedOrByItsBeginning) {
  TContenuFruits contenu;
  // The texts are in alphabetical order, as the ordered search expects. The leading space of "
  // Beta" and the capitals must not count: "b" and "be" both find it, at row 1, hence the answer
  // 2.
  contenu.FFruits = {"Alpha", " Beta", "Gamma"};
  TListeSelec liste(nullptr);
  liste.Initialiser(&contenu, 0);
  liste.SetRecherche(GetParam().Ordonnee, 0, -1);
  EXPECT_EQ(liste.SurParseur(GetParam().Tape), GetParam().Reponse);
}

// The two searches differ when nothing matches. For "z" the ordered one falls back to the first
// row and answers 1, while the search by beginning answers -1. An empty text answers -1 even when
// ordered.
INSTANTIATE_TEST_SUITE_P(Cas, RechercheListeSelec,
                         testing::Values(CasRecherche{"b", true, 2}, CasRecherche{"z", true, 1},
                                         CasRecherche{"G", true, 3}, CasRecherche{"be", false, 2},
                                         CasRecherche{"z", false, -1}, CasRecherche{"", true, -1}));

TEST_F(ListeSelec, WithoutSearchOrWithChecksTheAnswerChanges) {
  TListeSelec liste(nullptr);
  liste.Initialiser(&FContenu, olsSansRecherche);
  // With olsSansRecherche the answer is -1 although all three fruits begin with "p".
  EXPECT_EQ(liste.SurParseur("p"), -1);
  liste.Initialiser(&FContenu, olsAvecCases);
  liste.SetRecherche(false, 0, 0);
  // Of the three fruits only prune, at row 2, begins with "pr". The answer is the row itself and
  // not the row + 1 given by the list without checks.
  EXPECT_EQ(liste.SurParseur("pr"), 2);
}

TEST_F(ListeSelec, TheGroupingChoiceShowsWithItsCaptionsAndTellsTheChosenTag) {
  TListeSelec liste(nullptr);
  // The list is not shown in this test, so isVisible would be false throughout. isVisibleTo tells
  // whether the panel would appear with its list.
  EXPECT_FALSE(liste.PanelTri().isVisibleTo(&liste));
  EXPECT_EQ(liste.LabelPar().text(), "Cumul par : ");
  std::vector<int32_t> choix;
  // The last argument is the tag chosen at the start, an index into the captions: 1 shows
  // "Groupe". Setting it does not call the callback, as choix later holds the clicked tag alone.
  liste.FixerChoixRegroupement(
      {"Classe", "Groupe"},
      "Regrouper par : ", [&](TListeSelec&, int32_t ATag) { choix.push_back(ATag); }, 1);
  EXPECT_TRUE(liste.PanelTri().isVisibleTo(&liste));
  EXPECT_EQ(liste.LabelPar().text(), "Regrouper par : ");
  EXPECT_EQ(liste.LabelTri().text(), "Groupe");
  ASSERT_NE(liste.PopupTri(), nullptr);
  ASSERT_EQ(liste.PopupTri()->Items().Items().size(), 2u);
  // The handler is called directly, without opening the menu. Choosing the first entry changes the
  // label and passes tag 0 to the callback.
  liste.PopupTri()->Items().Items()[0]->OnClick(nullptr);
  EXPECT_EQ(liste.LabelTri().text(), "Classe");
  EXPECT_EQ(choix, std::vector<int32_t>{0});
  // An empty list of choices takes the grouping away: the panel hides again and the old caption is
  // cleared.
  liste.FixerChoixRegroupement({}, "", nullptr, -1);
  EXPECT_FALSE(liste.PanelTri().isVisibleTo(&liste));
  EXPECT_TRUE(liste.LabelTri().text().isEmpty());
}

// A double click validates only when two conditions hold together, so the cases break one of them
// at a time.
struct CasDoubleClic {
  const char* Nom;
  bool AutreCochee;  // another row was checked before
  uint32_t Ecart;    // milliseconds between the click and the double click
  bool Validee;
};

class DoubleClicCases : public testing::TestWithParam<CasDoubleClic> {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
};

TEST_P(DoubleClicCases, ADoubleClickOnAFreshListChecksTheRowAndValidates) {
  TContenuCases contenu;
  contenu.FInitiaux = {0, 0, 0};
  TListeSelec liste(nullptr);
  uint32_t maintenant = 1000;
  // The list reads the time through this function, which captures maintenant by reference. Adding
  // to the variable is then enough to let time pass, without waiting and with the same result at
  // each run.
  liste.SetHorloge([&] { return maintenant; });
  liste.Initialiser(&contenu, olsAvecCases);
  if (GetParam().AutreCochee) liste.BasculerLigne(2, 0);
  // A double click reaches the list as a click followed by the double click. The click checks row
  // 0, and the second step must not uncheck it, so the state is 1 at the end in every case.
  liste.ClicCase(0, 0);
  maintenant += GetParam().Ecart;
  liste.DoubleClicCase(0);
  EXPECT_EQ(contenu.FValidees.size(), GetParam().Validee ? 1u : 0u);
  // The same condition guards the access, because FValidees is empty when no validation is
  // expected.
  if (GetParam().Validee) EXPECT_EQ(contenu.FValidees[0], std::vector<int32_t>{0});
  EXPECT_EQ(liste.EtatLigne(0), 1);
}

// With 10 ms between the two and nothing checked before, the choice is validated as {0}. A row
// checked earlier prevents it, since the user is then building a choice of several rows, and so
// does a gap of 100000 ms.
INSTANTIATE_TEST_SUITE_P(Cas, DoubleClicCases,
                         testing::Values(CasDoubleClic{"ListeNeuve", false, 10, true},
                                         CasDoubleClic{"AutreDejaCochee", true, 10, false},
                                         CasDoubleClic{"TropTard", false, 100000, false}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(ListeSelec, TheBinButtonDeletesTheCheckedRows) {
  TContenuSuppression contenu;
  TListeSelec liste(nullptr);
  liste.Initialiser(&contenu, olsAvecCases | olsBoutonPoubelle);
  // Asserted before the call below, because calling an empty std::function throws. The handler is
  // there once the list has been initialised with olsBoutonPoubelle.
  ASSERT_TRUE(liste.ListeChoix().OnBoutonPoubelleClick);
  liste.BasculerLigne(1, 0);
  liste.ListeChoix().OnBoutonPoubelleClick(nullptr);
  EXPECT_EQ(contenu.FFruits, (std::vector<std::string>{"pomme", "prune"}));
}

// Two columns, sorted as it is asked.
class TContenuTri : public TContenuFruits {
 public:
  // AListe may be null, and the first word of the record tells the two situations apart: "seul"
  // without a list, "liste" with one.
  void TrierContenu(TListeSelec* AListe, int32_t AColonne1, int32_t AColonne2) override {
    FTris.push_back(std::string(AListe ? "liste " : "seul ") + std::to_string(AColonne1) + " " +
                    std::to_string(AColonne2));
  }
  // Only column 1 is given a name. For column 0 the string is left as it came, and the list makes
  // up "TListeSelec_0" from its class name and the column number.
  void NomColonne(int32_t AColonne, std::string& ANom) override {
    if (AColonne == 1) ANom = "Couleur";
  }
  std::vector<std::string> FTris;
};

TEST_F(ListeSelec, TheSortCursorsSortTheContentOnTheColumnUnderThem) {
  TContenuTri contenu;
  TListeSelec liste(nullptr);
  liste.FixerLignesTitre({1});
  liste.FixerColonnes({0, 1}, {1, 1});
  // Given before Initialiser, so the content is sorted during the first load. That sort receives
  // no list, hence "seul 1 -1".
  liste.SetColonnesTri(1, -1);
  liste.Initialiser(&contenu, olsAvecCases);
  EXPECT_EQ(contenu.FTris, std::vector<std::string>{"seul 1 -1"});
  EXPECT_EQ(liste.NomColonneContenu(0), "TListeSelec_0");
  EXPECT_EQ(liste.ListeChoix().NomColTri(1), "Couleur");
  // Moving a sort cursor is played in two steps: the control gets the name of the column now under
  // cursor 1, then SurTrierColonnes says which cursor moved. The list turns the name back into
  // column 0 and sorts again, this time passing itself.
  liste.ListeChoix().SetNomColTri(1, "TListeSelec_0");
  liste.SurTrierColonnes({1});
  EXPECT_EQ(liste.ColonneTri1(), 0);
  EXPECT_EQ(contenu.FTris.back(), "liste 0 -1");
  // The cursors never go on the check column: the sort stays.
  liste.ListeChoix().SetNomColTri(1, "Check");
  // The refused move is also undone on the control: cursor 1 goes back to the name of the column
  // still sorted, so the display and ColonneTri1 keep agreeing.
  liste.SurTrierColonnes({1});
  EXPECT_EQ(liste.ColonneTri1(), 0);
  EXPECT_EQ(liste.ListeChoix().NomColTri(1), "TListeSelec_0");
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Fruits that may be created through the creation row and edited in place: each edit says
// what it was asked and answers from a queue (1 modified; an empty queue answers 0, nothing).
class TContenuFruitsEditables : public TContenuFruits {
 public:
  // AMode 2 is the creation row, which arrives with row -1, and mode 0 an existing cell. Every
  // request is recorded, even one answered with 0.
  uint8_t EditerCelluleContenu(TListeSelec&, int32_t AMode, int32_t ALigne, int32_t AColonne,
                               const QRect&) override {
    FEditions.push_back({AMode, ALigne, AColonne});
    // Running out of answers is how a test stops an edition or ends a chain of creations.
    if (FReponses.empty()) return 0;
    const uint8_t reponse = FReponses.front();
    FReponses.erase(FReponses.begin());
    // A successful creation really adds a fruit, so the row count and the text of the new row can
    // be checked after the list reloads.
    if (reponse == 1 && AMode == 2) FFruits.push_back("kiwi");
    return reponse;
  }
  // Phase 2 asks permission before the edition and is answered by FModifiable. Phase 0 closes an
  // edition carried through and phase 1 one that stopped early.
  bool ModifierLigneContenu(TListeSelec&, int32_t APhase, int32_t ALigne) override {
    FPhasesModification.push_back({APhase, ALigne});
    return APhase == 2 ? FModifiable : APhase == 0;
  }
  // The phases match those of a modification: 2 at the start, then 0 if the row is created or 1 if
  // it is given up.
  void CreerLigneContenu(TListeSelec&, int32_t APhase) override {
    FPhasesCreation.push_back(APhase);
  }

  // Each entry is mode, row and column in that order, so {2, -1, 0} is a creation in column 0 and
  // {0, 1, 0} an edit of row 1.
  std::vector<std::vector<int32_t>> FEditions;
  std::vector<uint8_t> FReponses;
  std::vector<std::pair<int32_t, int32_t>> FPhasesModification;
  std::vector<int32_t> FPhasesCreation;
  bool FModifiable = true;
};

// Records content changes together with the start and end of editions, and leaves states,
// validations and heights aside, since the edition tests do not read them.
class TContainerEditions : public TObjetInterfacable, public virtual IContainerListeSelec {
  CALVANE_INTERFACES(TObjetInterfacable, IContainerListeSelec)

 public:
  void SurEtatsModifies(TListeSelec&) override {}
  void SurValidation(TListeSelec&, int32_t) override {}
  void SurModificationContenu(TListeSelec&, int32_t AGenre, int32_t ALigne) override {
    FModifications.push_back({AGenre, ALigne});
  }
  void SurEditionEnCours(TListeSelec&, bool AEnCours) override { FEditions.push_back(AEnCours); }
  void SurTailleDemandee(TListeSelec&, int32_t, int32_t) override {}

  std::vector<std::pair<int32_t, int32_t>> FModifications;
  std::vector<bool> FEditions;
};

class EditionListeSelec : public testing::Test {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
  // A double click in the middle of that cell of the inner list.
  static void DoubleCliquer(TListeSelec& AListe, int32_t ACol, int32_t ARow) {
    // The position is taken from the cell's own rectangle, so the clicks still land if row heights
    // or column widths change. ARow is an inner row, titles and creation row included.
    TZavStringList* interne = AListe.ListeChoix().ListeInterne();
    QTest::mouseDClick(interne, Qt::LeftButton, {}, interne->RectCellule(ACol, ARow).center());
  }

  TContenuFruitsEditables FContenu;
  // Created once per test along with the fixture, so it is still alive when the list, a local of
  // the test body, is destroyed.
  TRef<TContainerEditions> FContainer = Creer<TContainerEditions>();
};

// Reponses feeds the content's queue. Fruits is the row count expected at the end, Phases the full
// sequence the content hears, and Creations the number of creation notices for the container.
struct TCasCreation {
  const char* Nom;
  OptionsListeSelec Options;
  std::vector<uint8_t> Reponses;
  size_t Fruits;
  std::vector<int32_t> Phases;
  size_t Creations;
};

// Takes the fixture's content and container from EditionListeSelec and adds the parameter through
// WithParamInterface, which does not bring a second testing::Test base.
class CreationListeSelec : public EditionListeSelec,
                           public testing::WithParamInterface<TCasCreation> {};

// The creation row sits below the titles; a double click on it edits the creation columns in
// turn, a row being created only when none stopped, and starts again in a chain.
TEST_P(CreationListeSelec, TheCreationRowEditsTheCreationColumnsThroughTheContent) {
  const TCasCreation& cas = GetParam();
  FContenu.FReponses = cas.Reponses;
  TListeSelec liste(nullptr, TRef<IContainerListeSelec>(FContainer.get()));
  liste.FixerLignesTitre({1});
  // The first set holds the columns for modification and the second those for creation, so column
  // 0 can be filled in a new row but not edited in an existing one.
  liste.FixerColonnesEditables({}, {0});
  ASSERT_TRUE(liste.Initialiser(&FContenu, olsAvecLigneCreation | cas.Options));
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  // The creation row counts as a fixed row next to the title: 1 + 1 = 2 fixed rows, then the three
  // fruits from inner row 2. Data row numbers do not shift, and -1 still gives the title's text.
  EXPECT_EQ(interne->FixedRows(), 2);
  EXPECT_EQ(interne->RowCount(), 2 + 3);
  EXPECT_EQ(interne->LibelleCreationCourt, "Nouveau");
  EXPECT_TRUE(interne->ZavOptions() & AvecCreation);
  EXPECT_EQ(liste.TexteAffiche(0, -1), "Fruit");
  liste.resize(300, 200);
  liste.show();
  DoubleCliquer(liste, 0, 1);
  EXPECT_EQ(FContenu.FFruits.size(), cas.Fruits);
  EXPECT_EQ(liste.NombreLignes(), static_cast<int32_t>(cas.Fruits));
  EXPECT_EQ(FContenu.FPhasesCreation, cas.Phases);
  for (const std::vector<int32_t>& edition : FContenu.FEditions)
    EXPECT_EQ(edition, (std::vector<int32_t>{2, -1, 0}));
  // A creation reaches the container as kind 0 with row -1, as the new row has no number of its
  // own in the notice.
  EXPECT_EQ(std::count(FContainer->FModifications.begin(), FContainer->FModifications.end(),
                       std::pair<int32_t, int32_t>{0, -1}),
            static_cast<std::ptrdiff_t>(cas.Creations));
  // Each creation is an edition in progress for the container.
  EXPECT_EQ(FContainer->FEditions.size() % 2, 0u);
  if (cas.Creations > 0) EXPECT_EQ(liste.TexteAffiche(0, 3), "kiwi");
  essai::GarderCapture(&liste, QString("ListeSelecCreation") + cas.Nom);
}

// One answer of 1 creates kiwi and closes with phase 0. With an empty queue the first edit answers
// 0 and the creation closes with phase 1. In the chain, kiwi is created, a second creation starts
// at once, finds the queue empty and is given up, which gives 2, 0, 2, 1.
INSTANTIATE_TEST_SUITE_P(
    Cas, CreationListeSelec,
    testing::Values(TCasCreation{"Creee", 0, {1}, 4, {2, 0}, 1},
                    TCasCreation{"Abandonnee", 0, {}, 3, {2, 1}, 0},
                    TCasCreation{"EnChaine", olsCreationsEnChaine, {1}, 4, {2, 0, 2, 1}, 1}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// On a modification column a double click edits the cell instead of validating the choice;
// the content's answer says whether the row changed.
TEST_F(EditionListeSelec, ADoubleClickOnAnEditedColumnEditsTheCellInPlace) {
  TListeSelec liste(nullptr, TRef<IContainerListeSelec>(FContainer.get()));
  liste.FixerLignesTitre({1});
  liste.FixerColonnesEditables({0}, {});
  ASSERT_TRUE(liste.Initialiser(&FContenu, olsCellulesModifiables));
  EXPECT_TRUE(liste.ListeChoix().ListeInterne()->ZavOptions() & AvecModification);
  liste.resize(300, 200);
  liste.show();
  // Inner row 2 is data row 1 with one title row, so the double click edits poire. The answer 1
  // makes the list send the container a change of kind 1 for that row.
  FContenu.FReponses = {1};
  DoubleCliquer(liste, 0, 2);
  EXPECT_EQ(FContenu.FEditions, (std::vector<std::vector<int32_t>>{{0, 1, 0}}));
  EXPECT_EQ(FContainer->FModifications, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
  // The edition is announced and closed within the double click, since the fake content answers at
  // once.
  EXPECT_EQ(FContainer->FEditions, (std::vector<bool>{true, false}));
  EXPECT_TRUE(FContenu.FValidees.empty());
  // Read only, the row cannot be edited: nothing is asked.
  EXPECT_FALSE(liste.EditerCellule(1, 1, {}));
  EXPECT_EQ(FContenu.FEditions.size(), 1u);
}

// Phases holds what the content hears and Modifications what the container hears. A refused or
// stopped edition leaves the second one empty.
struct TCasModification {
  const char* Nom;
  bool Modifiable;
  std::vector<uint8_t> Reponses;
  std::vector<std::pair<int32_t, int32_t>> Phases;
  std::vector<std::pair<int32_t, int32_t>> Modifications;
};

class ModificationListeSelec : public EditionListeSelec,
                               public testing::WithParamInterface<TCasModification> {};

// F2 modifies the one chosen row: the content may refuse it, the modification columns are then
// edited in turn, and the content hears whether the edition stopped early.
TEST_P(ModificationListeSelec, F2EditsTheModificationColumnsOfTheChosenRow) {
  const TCasModification& cas = GetParam();
  FContenu.FModifiable = cas.Modifiable;
  FContenu.FReponses = cas.Reponses;
  TListeSelec liste(nullptr, TRef<IContainerListeSelec>(FContainer.get()));
  liste.FixerLignesTitre({1});
  liste.FixerColonnesEditables({0}, {});
  // Neither edition option is set: F2 depends on the modification columns and the chosen row, not
  // on olsCellulesModifiables.
  ASSERT_TRUE(liste.Initialiser(&FContenu, 0));
  liste.resize(300, 200);
  liste.show();
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  // Inner row 3 is data row 2. Adding it to the inner selection is not enough: SurSelection makes
  // the list read that selection, and the assertion stops the test if F2 would have no row to act
  // on.
  interne->AjouterLigneSelectionnee(3);
  liste.SurSelection();
  ASSERT_EQ(liste.LignesCochees(), std::vector<int32_t>{2});
  QTest::keyClick(interne, Qt::Key_F2);
  EXPECT_EQ(FContenu.FPhasesModification, cas.Phases);
  EXPECT_EQ(FContainer->FModifications, cas.Modifications);
}

// Refused at phase 2, nothing is edited and the prepared answer stays unused. When modified, phase
// 0 follows and the container hears {1, 2} twice for one edited column. With an empty queue the
// edit answers 0, phase 1 follows and no change is announced.
INSTANTIATE_TEST_SUITE_P(
    Cas, ModificationListeSelec,
    testing::Values(TCasModification{"Refusee", false, {1}, {{2, 2}}, {}},
                    TCasModification{"Modifiee", true, {1}, {{2, 2}, {0, 2}}, {{1, 2}, {1, 2}}},
                    TCasModification{"Arretee", true, {}, {{2, 2}, {1, 2}}, {}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// While the list scrolls the controls placed on it hide, until the bar is released.
TEST_F(EditionListeSelec, ScrollingHidesThePlacedControlsUntilTheBarIsReleased) {
  TListeSelec liste(nullptr);
  ASSERT_TRUE(liste.Initialiser(&FContenu, 0));
  liste.show();
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  // The label is a child of the inner list, which deletes it, and it stands for any control placed
  // over the cells. It is shown after the list, so that isVisible can really go from true to
  // false.
  auto* place = new QLabel(QStringLiteral("x"), interne);
  place->show();
  EXPECT_FALSE(liste.ModeDefilement());
  ASSERT_TRUE(interne->OnBeforeScroll);
  // The handler is called as the inner list would call it when scrolling begins. The list enters
  // its scrolling mode and starts a timer of KDelaiDefilementMs.
  interne->OnBeforeScroll(interne);
  EXPECT_TRUE(liste.ModeDefilement());
  EXPECT_FALSE(place->isVisible());
  EXPECT_TRUE(liste.MinuterieDefilement().isActive());
  EXPECT_EQ(liste.MinuterieDefilement().interval(), TListeSelec::KDelaiDefilementMs);
  ASSERT_TRUE(liste.ListeChoix().OnScrollBarMouseUp);
  // Releasing the bar ends the mode at once and stops the timer, so the end of scrolling is not
  // handled a second time later.
  liste.ListeChoix().OnScrollBarMouseUp(&liste.ListeChoix());
  EXPECT_FALSE(liste.ModeDefilement());
  EXPECT_FALSE(liste.MinuterieDefilement().isActive());
}

// Fruits dragged out of the list to be deleted or moved.
class TContenuFruitsGlisses : public TContenuFruitsEditables {
 public:
  void TexteSuppression(TListeSelec&, const std::vector<int32_t>& ALignes,
                        std::string& ATexte) override {
    if (!FRefuser) ATexte = std::to_string(ALignes.size()) + " fruits";
  }
  void TexteDeplacement(TListeSelec&, const std::vector<int32_t>& ALignes,
                        std::string& ATexte) override {
    if (!FRefuser) ATexte = "vers " + std::to_string(ALignes.size());
  }
  // Reports success without removing any fruit, so the list keeps three rows and the same two can
  // be chosen again later in the test.
  bool SupprimerLignesContenu(TListeSelec&, const std::vector<int32_t>& ALignes) override {
    FSupprimees.push_back(ALignes);
    return true;
  }
  void DeplacerLignes(TListeSelec& AListe, const std::vector<int32_t>& ALignes, QWidget* ACible,
                      QPoint APoint, bool ASurCetteListe) override {
    FDeplacees.push_back(ALignes);
    // True only when both signs agree: the target widget is this list and the flag says so too.
    FCibleCetteListe.push_back(ACible == &AListe && ASurCetteListe);
    FPoints.push_back(APoint);
  }

  bool FRefuser = false;
  std::vector<std::vector<int32_t>> FSupprimees;
  std::vector<std::vector<int32_t>> FDeplacees;
  std::vector<bool> FCibleCetteListe;
  std::vector<QPoint> FPoints;
};

class GlissementListeSelec : public testing::Test {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
  // The list with rows 0 and 2 chosen.
  void Choisir(TListeSelec& AListe) {
    TZavStringList* interne = AListe.ListeChoix().ListeInterne();
    interne->AjouterLigneSelectionnee(1);
    interne->AjouterLigneSelectionnee(3);
    AListe.SurSelection();
    // A failed ASSERT leaves this helper only, not the test that called it; that test goes on with
    // the wrong rows chosen, but is reported as failed.
    ASSERT_EQ(AListe.LignesCochees(), (std::vector<int32_t>{0, 2}));
  }
  TContenuFruitsGlisses FContenu;
};

// Dragged out, the chosen rows show the content's text and are deleted through it; an empty
// text or a read-only list refuses the drag.
TEST_F(GlissementListeSelec, RowsDraggedOutAreDeletedThroughTheContent) {
  TListeSelec liste(nullptr);
  liste.FixerLignesTitre({1});
  ASSERT_TRUE(liste.Initialiser(&FContenu, olsAvecMultiSelec | olsSuppressionParListe));
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  EXPECT_TRUE(interne->ZavOptions() & AvecSuppression);
  Choisir(liste);
  ASSERT_TRUE(interne->SurRequeteSuppression);
  // The request is accepted because the content gave a text. The ghost text then shows "2 fruits",
  // the number of chosen rows.
  EXPECT_TRUE(interne->SurRequeteSuppression(interne, {0, 2}));
  EXPECT_EQ(interne->SurAccederInfoFantome(interne, 0, 2).toStdString(), "2 fruits");
  // The drop carries no rows: the list passes on those chosen at that moment, here {0, 2}.
  interne->SurSuppression(interne);
  EXPECT_EQ(FContenu.FSupprimees, (std::vector<std::vector<int32_t>>{{0, 2}}));
  FContenu.FRefuser = true;
  EXPECT_FALSE(interne->SurRequeteSuppression(interne, {0, 2}));
  FContenu.FRefuser = false;
  ASSERT_TRUE(
      liste.Initialiser(&FContenu, olsAvecMultiSelec | olsSuppressionParListe | olsLectureSeule));
  // The rows are chosen again after the new Initialiser, so the refusal below comes from the
  // read-only option and not from an empty choice.
  Choisir(liste);
  EXPECT_FALSE(interne->SurRequeteSuppression(interne, {0, 2}));
}

// Dropped on the list itself, the content hears the cell under the drop, or (0, row count)
// below the rows.
TEST_F(GlissementListeSelec, RowsDroppedOnTheListGiveTheCellUnderTheDrop) {
  TListeSelec liste(nullptr);
  liste.FixerLignesTitre({1});
  // The tall list leaves free space under its four rows, which the second drop needs.
  liste.SetHauteurMin(300);
  ASSERT_TRUE(liste.Initialiser(&FContenu, olsAvecMultiSelec | olsDeplacementLignes));
  liste.resize(300, 300);
  liste.show();
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  EXPECT_TRUE(interne->ZavOptions() & AvecDeplacement);
  Choisir(liste);
  ASSERT_TRUE(interne->SurRequeteDeplacement);
  EXPECT_TRUE(interne->SurRequeteDeplacement(interne, {0, 2}));
  EXPECT_EQ(interne->SurAccederInfoFantome(interne, 0, 2).toStdString(), "vers 2");
  // The middle of inner row 2 is column 0 of data row 1, so the content receives QPoint(0, 1): the
  // column as x and the row as y, not pixels.
  const QPoint surLaDeuxieme = interne->RectCellule(0, 2).center();
  interne->SurDeplacement(interne, Qt::LeftButton, {}, surLaDeuxieme.x(), surLaDeuxieme.y());
  // Forty pixels under the last row there is no cell. The content gets (0, 3), one past the last
  // row, which it can read as a move to the end.
  const QRect derniere = interne->RectCellule(0, 3);
  interne->SurDeplacement(interne, Qt::LeftButton, {}, derniere.center().x(),
                          derniere.bottom() + 40);
  ASSERT_EQ(FContenu.FDeplacees.size(), 2u);
  EXPECT_EQ(FContenu.FDeplacees[0], (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(FContenu.FCibleCetteListe, (std::vector<bool>{true, true}));
  EXPECT_EQ(FContenu.FPoints, (std::vector<QPoint>{QPoint(0, 1), QPoint(0, 3)}));
}

// The controls a content places over the list: made on it, named, at their rectangle, hidden
// while the list scrolls; a used or empty rectangle does nothing.
TEST_F(GlissementListeSelec, AContentPlacesItsControlsOverTheList) {
  TListeSelec liste(nullptr);
  liste.FixerLignesTitre({1});
  liste.FixerColonnesEditables({0}, {});
  ASSERT_TRUE(liste.Initialiser(&FContenu, 0));
  liste.show();
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  int fabriques = 0;
  // A placement is the rectangle to fill, the control once made, and the function that makes it.
  // The control starts null, so the first use has to call the function, and fabriques counts those
  // calls.
  TListeSelec::TypePlacementControle placement{QRect(5, 20, 60, 18), nullptr,
                                               [&fabriques](QWidget& AListe) {
                                                 ++fabriques;
                                                 return new QLabel(QStringLiteral("x"), &AListe);
                                               }};
  liste.PlacerControle(3, placement);
  ASSERT_NE(placement.Controle, nullptr);
  EXPECT_EQ(placement.Controle->parentWidget(), interne);
  // The name joins the number passed to PlacerControle and the Qt class name, which lets a control
  // be found again among the children of the inner list.
  EXPECT_EQ(placement.Controle->objectName(), "_3_QLabel");
  EXPECT_EQ(placement.Controle->geometry(), QRect(5, 20, 60, 18));
  EXPECT_TRUE(placement.Controle->isVisible());
  // The rectangle is emptied once used, which marks the request as done. The call with number 4
  // therefore makes nothing, and the count stays at 1.
  EXPECT_TRUE(placement.Rect.isEmpty());
  liste.PlacerControle(4, placement);
  EXPECT_EQ(fabriques, 1);
  // Scrolling hides it; put back once it is over, it shows at its new place.
  interne->OnBeforeScroll(interne);
  EXPECT_FALSE(placement.Controle->isVisible());
  // During scrolling the control takes its new place but stays hidden. Showing it would let it
  // float over rows that are still moving.
  placement.Rect = QRect(5, 38, 60, 18);
  liste.ReplacerControle(placement);
  EXPECT_EQ(placement.Controle->geometry(), QRect(5, 38, 60, 18));
  EXPECT_FALSE(placement.Controle->isVisible());
  liste.FinDefilement();
  // The rectangle is filled in again because the previous placement has used it. With the
  // scrolling over, the same call also shows the control.
  placement.Rect = QRect(5, 38, 60, 18);
  liste.ReplacerControle(placement);
  EXPECT_TRUE(placement.Controle->isVisible());
  // Asked for a cell: only a column of the list is edited.
  liste.EditerCelluleDemandee(5, 1);
  EXPECT_TRUE(FContenu.FEditions.empty());
  // The arguments are column then row, while the recorded edition is mode, row, column: (0, 1)
  // becomes {0, 1, 0}. The earlier request for column 5 left no trace, as the list has a single
  // column.
  liste.EditerCelluleDemandee(0, 1);
  EXPECT_EQ(FContenu.FEditions, (std::vector<std::vector<int32_t>>{{0, 1, 0}}));
}

// The owner's hooks hear the cell under the mouse: the right button, the cursor, the menu.
TEST_F(GlissementListeSelec, TheOwnersHooksHearTheCellUnderTheMouse) {
  TListeSelec liste(nullptr);
  liste.FixerLignesTitre({1});
  ASSERT_TRUE(liste.Initialiser(&FContenu, 0));
  liste.resize(300, 200);
  liste.show();
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  std::vector<std::pair<int32_t, int32_t>> clics;
  std::vector<std::pair<int32_t, int32_t>> survols;
  // Both hooks give the row before the column, as data numbers, so inner cell (0, 3) arrives as
  // {2, 0}.
  liste.SurClicDroit = [&clics](TListeSelec&, int32_t ALigne, int32_t AColonne) {
    clics.push_back({ALigne, AColonne});
  };
  liste.SurCurseur = [&survols](TListeSelec&, int32_t ALigne, int32_t AColonne, const QCursor&) {
    survols.push_back({ALigne, AColonne});
    return QCursor(Qt::PointingHandCursor);
  };
  TQSPopupMenu menu;
  int menus = 0;
  // The hook returns the menu to open and counts its calls, which shows that one context menu
  // event asks for it once.
  liste.SurMenuContextuel = [&](TListeSelec&, const TypeEnsembleInteger&,
                                const TypeEnsembleInteger&) {
    ++menus;
    return &menu;
  };
  const QPoint surLaTroisieme = interne->RectCellule(0, 3).center();
  QTest::mouseMove(interne, surLaTroisieme);
  QTest::mousePress(interne, Qt::RightButton, {}, surLaTroisieme);
  QTest::mouseRelease(interne, Qt::RightButton, {}, surLaTroisieme);
  // Asserted first because back() on an empty vector is undefined.
  ASSERT_FALSE(survols.empty());
  EXPECT_EQ(survols.back(), (std::pair<int32_t, int32_t>{2, 0}));
  EXPECT_EQ(liste.ListeChoix().cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(clics, (std::vector<std::pair<int32_t, int32_t>>{{2, 0}}));
  QContextMenuEvent demande(QContextMenuEvent::Mouse, surLaTroisieme,
                            interne->mapToGlobal(surLaTroisieme));
  // The menu waits for the user: it is closed as soon as it shows.
  QTimer::singleShot(0, &liste, [&liste] {
    // The list is itself a top-level window, so it has to be left out or it would be hidden along
    // with the menu.
    for (QWidget* fenetre : QApplication::topLevelWidgets())
      if (fenetre != &liste && fenetre->isVisible()) fenetre->hide();
  });
  // sendEvent returns only when the event has been handled, menu included. The timer therefore has
  // to be armed before this line, for nothing after it runs while the menu is open.
  QCoreApplication::sendEvent(interne, &demande);
  EXPECT_EQ(menus, 1);
}

// Keeps each fill with its colour and each text.
class TCanevasRetenu : public TCanevasListe {
 public:
  void FillRect(const QRect&) override { Brosses.push_back(CouleurBrosse); }
  void Polyline(const std::vector<QPoint>&) override {}
  void TextOut(int32_t, int32_t, const QString&) override {}
  // One pixel per character makes measured widths independent of the fonts installed.
  int32_t TextWidth(const QString& ATexte) override { return static_cast<int32_t>(ATexte.size()); }
  void TextRect(const QRect&, int32_t, int32_t, const QString&) override {}
  void Draw(int32_t, int32_t, const QImage&) override {}
  void DrawText(QRect&, const QString& ATexte, uint32_t) override {
    Textes.push_back(ATexte.toStdString());
  }
  std::vector<TColor> Brosses;
  std::vector<std::string> Textes;
};

// Row 1 is read only; the content writes row 2 in capitals and notes what it drew over.
class TContenuFruitsDessines : public TContenuFruits {
 public:
  bool LigneEnLectureSeule(TListeSelec&, int32_t ALigne) override { return ALigne == 1; }
  // The base class supplies the text and row 0 may then switch to mode 3. The text is still filled
  // in, so its absence from the canvas comes from the mode.
  void TexteCellule(TListeSelec& AListe, int32_t AColonne, int32_t ALigne, int32_t& AMode,
                    std::string& ATexte) override {
    TContenuFruits::TexteCellule(AListe, AColonne, ALigne, AMode, ATexte);
    if (ALigne == 0 && FMasquerPremiere) AMode = 3;
  }
  // ATexte arrives already filled by TexteCellule, and what is left in it is what gets drawn:
  // "prune" becomes "PRUNE" on the canvas while FFruits is unchanged.
  void PreparerCellule(TListeSelec&, int32_t, int32_t ALigne, bool, QFont&, TColor&,
                       std::string& ATexte, QRect&, uint32_t&) override {
    if (ALigne == 2)
      for (char& lettre : ATexte) lettre = static_cast<char>(std::toupper(lettre));
  }
  void ApresDessinCellule(TListeSelec&, int32_t, int32_t ALigne, bool, TCanevasListe&,
                          const QRect&) override {
    FApres.push_back(ALigne);
  }
  // The added "s" shows which text each title row started from: "Fruit" gives "Fruits" and an
  // empty one gives "s".
  void PreparerTitre(TListeSelec&, int32_t ATitre, int32_t, QFont&, TColor&, std::string& ATexte,
                     QRect&, uint32_t&) override {
    ATexte += "s";
    FTitres.push_back(ATitre);
  }
  void DessinerTitre(TListeSelec&, int32_t ATitre, int32_t, TCanevasListe&, const QRect&) override {
    FTitresDessines.push_back(ATitre);
  }
  bool FMasquerPremiere = false;
  std::vector<int32_t> FApres, FTitres, FTitresDessines;
};

// Only the cells that can be edited keep the list's colour; the content changes a cell's text
// before it is drawn and draws after; a cell in mode 3 is not drawn at all.
TEST(DessinListeSelec, TheContentShapesEachCellAndOnlyEditableCellsKeepTheListsColour) {
  essai::AssurerApplication();
  TContenuFruitsDessines contenu;
  TListeSelec liste(nullptr);
  liste.FixerLignesTitre({1, 1});
  liste.FixerColonnesEditables({0}, {});
  ASSERT_TRUE(liste.Initialiser(&contenu, olsCellulesModifiables));
  TCanevasRetenu canevas;
  for (int32_t ligne = 0; ligne < 3; ++ligne) {
    // The brush is set again before each cell because drawing may change it; the gray of row 1
    // would otherwise carry over to row 2.
    canevas.CouleurBrosse = clWhite;
    liste.DessinerCellule(canevas, 0, ligne, false, QRect(0, 0, 60, 18));
  }
  canevas.CouleurBrosse = clWhite;
  // Row 1 is drawn a second time with the flag set and keeps the white it was given, although it
  // is read only. Gray is used for it only when the flag is false.
  liste.DessinerCellule(canevas, 0, 1, true, QRect(0, 0, 60, 18));
  EXPECT_EQ(canevas.Brosses, (std::vector<TColor>{clWhite, clGray, clWhite, clWhite}));
  EXPECT_EQ(canevas.Textes, (std::vector<std::string>{"pomme", "poire", "PRUNE", "poire"}));
  EXPECT_EQ(contenu.FApres, (std::vector<int32_t>{0, 1, 2, 1}));
  // Titles: only the row nearest the data has the title's text.
  canevas.Textes.clear();
  // Title 0 is the row nearest the data and title 1 the one further away, which has no text of its
  // own. Both still pass through PreparerTitre and DessinerTitre.
  liste.DessinerTitreCellule(canevas, 0, 0, QRect(0, 0, 60, 18));
  liste.DessinerTitreCellule(canevas, 1, 0, QRect(0, 0, 60, 18));
  EXPECT_EQ(canevas.Textes, (std::vector<std::string>{"Fruits", "s"}));
  EXPECT_EQ(contenu.FTitres, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(contenu.FTitresDessines, (std::vector<int32_t>{0, 1}));
  contenu.FMasquerPremiere = true;
  canevas.Textes.clear();
  canevas.Brosses.clear();
  // Mode 3 stops before the background is filled as well as before the text, so both records stay
  // empty.
  liste.DessinerCellule(canevas, 0, 0, false, QRect(0, 0, 60, 18));
  EXPECT_TRUE(canevas.Textes.empty());
  EXPECT_TRUE(canevas.Brosses.empty());
}

// A row without check box shows its content in the check cell, and its whole row starts
// there; the other rows show their tick.
TEST(DessinListeSelec, ARowWithoutCheckBoxDrawsItsContentInTheCheckCell) {
  essai::AssurerApplication();
  struct TContenuSansCase : TContenuFruits {
    // Row 1 plays the part of a group heading among ordinary rows that have a check box.
    bool LigneSansCase(int32_t ALigne) override { return ALigne == 1; }
    void TexteCellule(TListeSelec& AListe, int32_t AColonne, int32_t ALigne, int32_t& AMode,
                      std::string& ATexte) override {
      // Column -1 is the check cell. It must be handled before the base class is called, which
      // would answer "?" for it.
      if (AColonne == -1) {
        ATexte = "groupe " + std::to_string(ALigne);
        return;
      }
      TContenuFruits::TexteCellule(AListe, AColonne, ALigne, AMode, ATexte);
    }
  } contenu;
  TListeSelec liste(nullptr);
  liste.FixerLignesTitre({1});
  ASSERT_TRUE(liste.Initialiser(&contenu, olsAvecCases));
  TCanevasRetenu canevas;
  // The returned value says whether a check box was drawn. For row 1 it is false and the text
  // takes its place; for row 0 it is true and no text is added, so the count stays at 1.
  EXPECT_FALSE(contenu.DessinerCaseCochee(liste, 1, QRect(0, 0, 16, 18), 0, canevas));
  EXPECT_EQ(canevas.Textes, std::vector<std::string>{"groupe 1"});
  EXPECT_TRUE(contenu.DessinerCaseCochee(liste, 0, QRect(0, 0, 16, 18), 0, canevas));
  EXPECT_EQ(canevas.Textes.size(), 1u);
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  // Inner column 0 holds the checks. Row 1, at inner row 2, starts there, while row 0, at inner
  // row 1, starts after it in inner column 1.
  EXPECT_EQ(liste.RectLigne(1).left(), interne->RectCellule(0, 2).left());
  EXPECT_EQ(liste.RectLigne(0).left(), interne->RectCellule(1, 1).left());
}

// The columns' title hints come from the content, past the check column; the content hears
// each rebuild of the columns; a creation row takes one more row of height.
TEST(ConfigurationListeSelec, TitleHintsColumnsRebuiltAndTheCreationRowsHeight) {
  essai::AssurerApplication();
  struct TContenuAvecHints : TContenuFruits {
    // Only column 0 has a hint. The check column is not a column of the content, so it must not
    // shift the numbers passed here.
    void HintTitre(TListeSelec&, int32_t AColonne, std::string& ATexte) override {
      if (AColonne == 0) ATexte = "Nom du fruit";
    }
    void ApresColonnes(TListeSelec&) override { ++FColonnes; }
    int FColonnes = 0;
  } contenu;
  for (const OptionsListeSelec options : {OptionsListeSelec{0}, olsAvecCases}) {
    TListeSelec liste(nullptr);
    // The content is shared by both passes, so the counter is compared with its value just before
    // Initialiser and not with zero.
    const int avant = contenu.FColonnes;
    ASSERT_TRUE(liste.Initialiser(&contenu, options));
    EXPECT_GT(contenu.FColonnes, avant);
    TZavStringList* interne = liste.ListeChoix().ListeInterne();
    EXPECT_TRUE(interne->ShowZavHint);
    // Displayed ranks start at 1. The check column takes the first one when present, which moves
    // the fruit column from rank 1 to rank 2.
    const int32_t rang = (options & olsAvecCases) ? 2 : 1;
    ASSERT_NE(interne->GetColParRangAffiche(rang), nullptr);
    EXPECT_EQ(interne->GetColParRangAffiche(rang)->HintCelluleTitre(), "Nom du fruit");
  }
  // Both lists report to the same container, so the first height comes from the list without a
  // creation row and the last from the one with it. Margins and fruits are the same in both and
  // cancel out, leaving exactly one row's height.
  const TRef<TContainerEnregistre> container = Creer<TContainerEnregistre>();
  TListeSelec sans(nullptr, TRef<IContainerListeSelec>(container.get()));
  ASSERT_TRUE(sans.Initialiser(&contenu, 0));
  TListeSelec avec(nullptr, TRef<IContainerListeSelec>(container.get()));
  ASSERT_TRUE(avec.Initialiser(&contenu, olsAvecLigneCreation));
  ASSERT_GE(container->FHauteurs.size(), 2u);
  EXPECT_EQ(container->FHauteurs.back() - container->FHauteurs.front(), TListeSelec::KHauteurLigne);
}

}  // namespace
}  // namespace calvane
