/*
 * Sends keys, wheel turns and scroll bar codes to a list of 100 data rows, then checks the current
 * row, the selection and the top row, which move separately. The list under test records its
 * requests and notifications as texts in one trace, so their order can be compared too, and reads
 * the time from a field the test sets. Most expected numbers follow from eight rows fitting the
 * window: the last top row is then 93, which shows rows 93 to 100. Tests that compare traces clear
 * them after the set-up, which may leave entries of its own.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <string>
#include <vector>

#include "ui/listes/ZavCustomAbstractList.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// A TDateTime counts days, so a second is 1/86400.
constexpr TDateTime KSeconde = 1.0 / 86400.0;

// An owner of 100 rows of 19 pixels, eight of them fully shown (V = 8), that records its
// requests and notifications.
class TListeDefilee : public TZavDrawAbstractList {
 public:
  // 101 rows are one fixed heading and 100 data rows. Each takes 20 pixels with its line, so 190
  // pixels hold nine whole rows, the heading and eight data rows.
  TListeDefilee() {
    SetRowCount(101);
    resize(400, 190);
    // The time moves only when a test changes Maintenant, so the type-ahead delay does not depend
    // on the speed of the machine.
    Horloge = [this] { return Maintenant; };
    SurSelection = [this](QObject*) { Traces.push_back("Selection"); };
    SurRequeteSelection = [this](QObject*, TListCoord ACellule) {
      Traces.push_back("RequeteSelection " + std::to_string(ACellule.Y));
      // Accepts each row by default; a test that needs a refusal replaces the handler.
      return true;
    };
    OnPreTopLeftChanged = [this](QObject*, TListCoord AAncien, TListCoord ANouveau) {
      Traces.push_back("PreTopLeft " + std::to_string(AAncien.Y) + ">" +
                       std::to_string(ANouveau.Y));
    };
    show();
  }
  // Writes straight into the selection: the owner is not asked and the current row does not move,
  // so tests that need both in step also call MoveCurrent.
  void Selectionner(uint32_t ANumero) { FSelection.Add(ANumero); }
  void EditionModale(bool AValeur) { FEditionModale = AValeur; }
  std::vector<uint32_t> Selectionnees() const { return FSelection.Items(); }
  // Qt counts 120 for one notch of the wheel, and a negative value scrolls down. sendEvent()
  // returns once the event is handled, so the result can be read at once.
  void Molette(int ADelta) {
    QWheelEvent evenement(QPointF(50, 50), mapToGlobal(QPointF(50, 50)), QPoint(),
                          QPoint(0, ADelta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
    QApplication::sendEvent(this, &evenement);
  }

  TDateTime Maintenant = 46000;
  std::vector<std::string> Traces;
};

TEST(DefilementListeTest, EightRowsShowAndTheLastTopRowKeepsTheLastRowInView) {
  essai::AssurerApplication();
  TListeDefilee liste;
  EXPECT_EQ(liste.VisibleRowCount(), 8);
  EXPECT_TRUE(liste.BarreMontree(Qt::Vertical));
  EXPECT_FALSE(liste.BarreMontree(Qt::Horizontal));
  // 100 - 8 + 1 = 93.
  EXPECT_EQ(liste.TopLeftMaximum({4, 100}).Y, 93);
}

struct TCasTouche {
  const char* Nom;
  uint32_t Selectionnee;  // 0: none
  int32_t TopRow;
  Qt::Key Touche;
  Qt::KeyboardModifiers Shift;
  int32_t LigneAttendue;
  std::vector<uint32_t> SelectionAttendue;
  int32_t TopRowAttendu;
};

class ToucheListeTest : public testing::TestWithParam<TCasTouche> {};

TEST_P(ToucheListeTest, MovesTheRowTheSelectionAndTheTopRow) {
  essai::AssurerApplication();
  const TCasTouche& cas = GetParam();
  TListeDefilee liste;
  // The top row is set first, and the starting row of each case lies in the eight rows it shows,
  // so bringing that row in leaves the top row of the case in place.
  liste.SetTopRow(cas.TopRow);
  if (cas.Selectionnee != 0) {
    liste.Selectionner(cas.Selectionnee);
    // Puts the current row on the selected one, since the key moves from the current row.
    liste.MoveCurrent(1, static_cast<int32_t>(cas.Selectionnee), true, true);
  }
  QTest::keyClick(&liste, cas.Touche, cas.Shift);
  EXPECT_EQ(liste.Row(), cas.LigneAttendue);
  EXPECT_EQ(liste.Selectionnees(), cas.SelectionAttendue);
  EXPECT_EQ(liste.TopRow(), cas.TopRowAttendu);
}

// A page is eight rows: 10 + 8 = 18, 95 + 8 = 103 stops at 100, and 5 - 8 stops at 1. A row that
// leaves the view becomes the top row (9 after 8, 18 after 10), but no further than 93. With Ctrl
// the selection stays: the arrows scroll by one row, while Page Down goes to row 8, the last one
// shown, and End to row 100, with the top row still 1. Down without a selection takes row 1 and
// does not skip to 2.
INSTANTIATE_TEST_SUITE_P(
    Cas, ToucheListeTest,
    testing::Values(
        TCasTouche{"PageBasDepuis10", 10, 1, Qt::Key_PageDown, Qt::NoModifier, 18, {18}, 18},
        TCasTouche{"PageBasDepuis95", 95, 90, Qt::Key_PageDown, Qt::NoModifier, 100, {100}, 93},
        TCasTouche{"PageHautPasseLePremier", 5, 1, Qt::Key_PageUp, Qt::NoModifier, 1, {1}, 1},
        TCasTouche{"PageHautDepuis30", 30, 30, Qt::Key_PageUp, Qt::NoModifier, 22, {22}, 22},
        TCasTouche{"Fin", 3, 1, Qt::Key_End, Qt::NoModifier, 100, {100}, 93},
        TCasTouche{"Debut", 50, 45, Qt::Key_Home, Qt::NoModifier, 1, {1}, 1},
        TCasTouche{"HautSurLePremier", 1, 1, Qt::Key_Up, Qt::NoModifier, 1, {1}, 1},
        TCasTouche{"BasSelectionne", 8, 1, Qt::Key_Down, Qt::NoModifier, 9, {9}, 9},
        TCasTouche{"BasSansSelection", 0, 1, Qt::Key_Down, Qt::NoModifier, 1, {1}, 1},
        TCasTouche{"BasSurLeDernier", 100, 93, Qt::Key_Down, Qt::NoModifier, 100, {100}, 93},
        TCasTouche{"CtrlBasDefileSeulement", 3, 1, Qt::Key_Down, Qt::ControlModifier, 3, {3}, 2},
        TCasTouche{"CtrlHautAuPremier", 3, 1, Qt::Key_Up, Qt::ControlModifier, 3, {3}, 1},
        TCasTouche{"CtrlPageBas", 3, 1, Qt::Key_PageDown, Qt::ControlModifier, 8, {3}, 1},
        TCasTouche{"CtrlFin", 3, 1, Qt::Key_End, Qt::ControlModifier, 100, {3}, 1},
        TCasTouche{"AutreTouche", 0, 1, Qt::Key_F5, Qt::NoModifier, 1, {}, 1}),
    [](const testing::TestParamInfo<TCasTouche>& AInfo) { return AInfo.param.Nom; });

TEST(DefilementListeTest, ARowMovedByAKeyIsAskedOfTheOwnerAndARefusalKeepsTheSelection) {
  essai::AssurerApplication();
  TListeDefilee liste;
  liste.Selectionner(4);
  liste.MoveCurrent(1, 4, true, true);
  liste.Traces.clear();
  QTest::keyClick(&liste, Qt::Key_Down);
  // The owner is asked before the selection changes and told after. No top row change is traced,
  // as row 5 was already in view.
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"RequeteSelection 5", "Selection"}));
  // After the refusal the selection (5) and the current row (6) differ on purpose.
  liste.SurRequeteSelection = [](QObject*, TListCoord) { return false; };
  QTest::keyClick(&liste, Qt::Key_Down);
  EXPECT_EQ(liste.Selectionnees(), std::vector<uint32_t>{5});
  // the current cell still follows the key
  EXPECT_EQ(liste.Row(), 6);
}

TEST(DefilementListeTest, AKeyReplacesTheWholeLastShiftStateOfTheLists) {
  essai::AssurerApplication();
  TListeDefilee liste;
  // Leaves a state with a modifier, a button and a double click, so that each part has something
  // to lose when the key comes.
  QTest::mouseDClick(&liste, Qt::LeftButton, Qt::ShiftModifier, QPoint(50, 50));
  ASSERT_TRUE(TZavCustomAbstractList::DernierEtatShift().DoubleClic);
  QTest::keyClick(&liste, Qt::Key_Down, Qt::ControlModifier);
  // The state is static, shared by the lists and not held by one of them.
  const TEtatShift& etat = TZavCustomAbstractList::DernierEtatShift();
  EXPECT_EQ(etat.Touches, Qt::ControlModifier);
  EXPECT_EQ(etat.Boutons, Qt::NoButton);
  EXPECT_FALSE(etat.DoubleClic);
}

TEST(DefilementListeTest, DeleteAsksForTheFirstSelectedRowAndDeletesOnlyWhenAccepted) {
  essai::AssurerApplication();
  TListeDefilee liste;
  liste.SetZavOptions(AvecMultiSelec | AvecSuppression);
  // Added as 7 then 3, yet the request names 3: the first selected row is the lowest, not the
  // oldest.
  liste.Selectionner(7);
  liste.Selectionner(3);
  bool accepte = false;
  liste.SurRequeteSuppression = [&](QObject*, TListCoord ACellule) {
    liste.Traces.push_back("RequeteSuppression " + std::to_string(ACellule.X) + "," +
                           std::to_string(ACellule.Y));
    return accepte;
  };
  liste.SurSuppression = [&](QObject*) { liste.Traces.push_back("Suppression"); };
  liste.Traces.clear();
  QTest::keyClick(&liste, Qt::Key_Delete);
  EXPECT_EQ(liste.Traces, std::vector<std::string>{"RequeteSuppression 1,3"});
  accepte = true;
  liste.Traces.clear();
  QTest::keyClick(&liste, Qt::Key_Delete);
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"RequeteSuppression 1,3", "Suppression"}));
  // The list removes nothing itself: it notifies the owner and keeps its selection.
  EXPECT_EQ(liste.Selectionnees(), (std::vector<uint32_t>{3, 7}));
  // without the option the owner is not even asked
  liste.SetZavOptions(AvecMultiSelec);
  liste.Traces.clear();
  QTest::keyClick(&liste, Qt::Key_Delete);
  EXPECT_TRUE(liste.Traces.empty());
}

TEST(DefilementListeTest, TheWheelScrollsByOneRowAndNeverMovesTheCurrentRow) {
  essai::AssurerApplication();
  TListeDefilee liste;
  liste.Selectionner(2);
  liste.MoveCurrent(1, 2, true, true);
  liste.Molette(-120);
  liste.Molette(-120);
  EXPECT_EQ(liste.TopRow(), 3);
  liste.Molette(120);
  EXPECT_EQ(liste.TopRow(), 2);
  EXPECT_EQ(liste.Row(), 2);
  EXPECT_EQ(liste.Selectionnees(), std::vector<uint32_t>{2});
  // At either end the wheel does nothing: 93 is the last top row and 1 the first.
  liste.SetTopRow(93);
  liste.Molette(-120);
  EXPECT_EQ(liste.TopRow(), 93);
  liste.SetTopRow(1);
  liste.Molette(120);
  EXPECT_EQ(liste.TopRow(), 1);
  // half notches add up
  liste.Molette(-60);
  EXPECT_EQ(liste.TopRow(), 1);
  liste.Molette(-60);
  EXPECT_EQ(liste.TopRow(), 2);
  // During a modal edit neither the wheel nor a scroll code moves the rows, so the top row stays
  // at 2.
  liste.EditionModale(true);
  liste.Molette(-120);
  liste.Defiler(Qt::Vertical, TCodeDefilement::LigneBas);
  EXPECT_EQ(liste.TopRow(), 2);
}

TEST(DefilementListeTest, TypeAheadGathersTheKeysOfOneSecondAndSelectsTheAnsweredRow) {
  essai::AssurerApplication();
  TListeDefilee liste;
  std::vector<std::string> textes;
  // -1 answers that no row matches, and nothing is selected.
  int32_t reponse = -1;
  liste.SurParseur = [&](QObject*, const QString& AChaine) {
    textes.push_back(AChaine.toStdString());
    return reponse;
  };
  QTest::keyClick(&liste, Qt::Key_A);
  // Half a second later "b" joins "a"; after a second and a half "c" starts a new text.
  liste.Maintenant += 0.5 * KSeconde;
  QTest::keyClick(&liste, Qt::Key_B);
  liste.Maintenant += 1.5 * KSeconde;
  QTest::keyClick(&liste, Qt::Key_C);
  QTest::keyClick(&liste, Qt::Key_Backspace);
  // Backspace on an empty text still asks the owner, which gives the second empty entry.
  QTest::keyClick(&liste, Qt::Key_Backspace);
  // Enter is no character to search
  QTest::keyClick(&liste, Qt::Key_Return);
  EXPECT_EQ(textes, (std::vector<std::string>{"a", "ab", "c", "", ""}));
  EXPECT_TRUE(liste.Selectionnees().empty());
  // Row 40 is out of view, so it becomes the top row as well as the selected one.
  reponse = 40;
  QTest::keyClick(&liste, Qt::Key_D);
  EXPECT_EQ(liste.Row(), 40);
  EXPECT_EQ(liste.Selectionnees(), std::vector<uint32_t>{40});
  EXPECT_EQ(liste.TopRow(), 40);
  // the search goes on after the row moved
  QTest::keyClick(&liste, Qt::Key_E);
  EXPECT_EQ(textes.back(), "de");
  // beyond the last row the last one is chosen
  reponse = 500;
  QTest::keyClick(&liste, Qt::Key_F);
  EXPECT_EQ(liste.Row(), 100);
}

TEST(DefilementListeTest, TheVerticalBarCountsFromZeroAtTheFirstDataRowTo32767AtTheLastTopRow) {
  essai::AssurerApplication();
  TListeDefilee liste;
  EXPECT_EQ(liste.MaximumBarre(Qt::Vertical), 32767);
  EXPECT_EQ(liste.PositionBarre(Qt::Vertical), 0);
  liste.SetTopRow(93);
  EXPECT_EQ(liste.PositionBarre(Qt::Vertical), 32767);
  EXPECT_EQ(liste.Barre(Qt::Vertical)->sliderPosition(), 32767);
  // The 92 steps between top rows 1 and 93 are spread over 32767 positions: 46 / 92 * 32767 =
  // 16383.5, rounded to 16384.
  liste.SetTopRow(47);
  EXPECT_EQ(liste.PositionBarre(Qt::Vertical), 16384);
}

struct TCasBarre {
  const char* Nom;
  int32_t TopRow;
  TCodeDefilement Code;
  int32_t Position;
  bool SuiviPouce;
  int32_t TopRowAttendu;
};

class BarreListeTest : public testing::TestWithParam<TCasBarre> {};

TEST_P(BarreListeTest, MovesTheTopRowWithinTheDataRows) {
  essai::AssurerApplication();
  const TCasBarre& cas = GetParam();
  TListeDefilee liste;
  // The option is on by default in this list, so the cases without it take it away.
  if (!cas.SuiviPouce) {
    liste.SetOptions(static_cast<TListOptions>(liste.Options() & ~goThumbTracking));
  }
  liste.SetTopRow(cas.TopRow);
  int avant = 0;
  liste.OnBeforeScroll = [&](QObject*) { ++avant; };
  liste.Defiler(Qt::Vertical, cas.Code, cas.Position);
  EXPECT_EQ(liste.TopRow(), cas.TopRowAttendu);
  // The notification comes once for each code, even when the top row does not change, as at the
  // end of a scroll.
  EXPECT_EQ(avant, 1);
}

// A page down makes the last row shown the new top (1 to 8), while a page up moves by eight (20 to
// 12); 90 stops at 93. Thumb position 16384 is 16384 / 32767 * 92 = 46 rows past the first, hence
// 47. Without the tracking option a thumb being dragged moves nothing, but its final position
// still counts.
INSTANTIATE_TEST_SUITE_P(
    Cas, BarreListeTest,
    testing::Values(TCasBarre{"LigneBas", 1, TCodeDefilement::LigneBas, 0, true, 2},
                    TCasBarre{"LigneHautAuPremier", 1, TCodeDefilement::LigneHaut, 0, true, 1},
                    TCasBarre{"PageBas", 1, TCodeDefilement::PageBas, 0, true, 8},
                    TCasBarre{"PageHaut", 20, TCodeDefilement::PageHaut, 0, true, 12},
                    TCasBarre{"PageBasAuDernier", 90, TCodeDefilement::PageBas, 0, true, 93},
                    TCasBarre{"Pouce", 1, TCodeDefilement::PositionPouce, 16384, false, 47},
                    TCasBarre{"SuiviPouce", 1, TCodeDefilement::SuiviPouce, 32767, true, 93},
                    TCasBarre{"SuiviSansOption", 1, TCodeDefilement::SuiviPouce, 32767, false, 1},
                    TCasBarre{"Debut", 50, TCodeDefilement::Debut, 0, true, 1},
                    TCasBarre{"Fin", 1, TCodeDefilement::Fin, 0, true, 93},
                    TCasBarre{"FinDefilement", 9, TCodeDefilement::FinDefilement, 0, true, 9}),
    [](const testing::TestParamInfo<TCasBarre>& AInfo) { return AInfo.param.Nom; });

TEST(DefilementListeTest, TheScrollBarWindowDrivesTheList) {
  essai::AssurerApplication();
  TListeDefilee liste;
  liste.Traces.clear();
  // triggerAction() acts as a click on the bar's arrow does. One step must move by a whole row,
  // although a row spans about 356 positions of the bar.
  liste.Barre(Qt::Vertical)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(liste.TopRow(), 2);
  EXPECT_EQ(liste.Traces, std::vector<std::string>{"PreTopLeft 1>2"});
  liste.Barre(Qt::Vertical)->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(liste.TopRow(), 93);
  EXPECT_EQ(liste.Barre(Qt::Vertical)->sliderPosition(), 32767);
}

TEST(DefilementListeTest, AOneColumnListScrollsByPixels) {
  essai::AssurerApplication();
  TListeDefilee liste;
  liste.SetColCount(1);
  // Wider than the 400 pixels of the window, so that the horizontal bar is needed.
  liste.SetColWidths(0, 600);
  std::vector<int32_t> decalages;
  liste.SurDecalageColonne = [&](QObject*, int32_t ADecalage) { decalages.push_back(ADecalage); };
  ASSERT_TRUE(liste.BarreMontree(Qt::Horizontal));
  // The width of a "0" in the list's font is one step sideways; it is measured because fonts
  // differ between machines.
  const int32_t zero = liste.fontMetrics().horizontalAdvance(QLatin1Char('0'));
  // What of the column remains hidden when its start is shown; at this shift its right edge meets
  // the edge of the client area.
  const int32_t maximum = 600 - liste.LargeurClient();
  EXPECT_EQ(liste.MaximumBarre(Qt::Horizontal), maximum);
  liste.Defiler(Qt::Horizontal, TCodeDefilement::LigneBas);
  EXPECT_EQ(liste.DecalageColonne(), zero);
  EXPECT_EQ(liste.PositionBarre(Qt::Horizontal), zero);
  liste.Defiler(Qt::Horizontal, TCodeDefilement::Fin);
  EXPECT_EQ(liste.DecalageColonne(), maximum);
  liste.Defiler(Qt::Horizontal, TCodeDefilement::PageBas);
  liste.Defiler(Qt::Horizontal, TCodeDefilement::Debut);
  liste.Defiler(Qt::Horizontal, TCodeDefilement::LigneHaut);
  EXPECT_EQ(liste.DecalageColonne(), 0);
  // Five codes but three notifications: a page down at the end and a step back at the start change
  // no shift and are not reported.
  EXPECT_EQ(decalages, (std::vector<int32_t>{zero, maximum, 0}));
}

TEST(DefilementListeTest, AListThatModifiesRowsKeepsTheFocusAwayFromItsScrollBar) {
  essai::AssurerApplication();
  QWidget forme;
  auto* autre = new QWidget(&forme);
  autre->setFocusPolicy(Qt::StrongFocus);
  auto* liste = new TZavDrawAbstractList(&forme);
  liste->SetRowCount(101);
  forme.show();
  forme.activateWindow();
  // Focus is given only in an active window, so without this wait the hasFocus() checks could fail
  // for a reason unrelated to the list.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&forme));
  autre->setFocus();
  // With this option scrolling leaves the focus where it was; without it, below, the list takes
  // the focus when it scrolls.
  liste->SetZavOptions(AvecModification);
  liste->Defiler(Qt::Vertical, TCodeDefilement::LigneBas);
  EXPECT_TRUE(autre->hasFocus());
  liste->SetZavOptions(AvecMultiSelec);
  liste->Defiler(Qt::Vertical, TCodeDefilement::LigneBas);
  EXPECT_TRUE(liste->hasFocus());
}

TEST(DefilementListeTest, ATallerWindowLowersATopRowThatNoLongerFills) {
  essai::AssurerApplication();
  TListeDefilee liste;
  liste.SetTopRow(93);
  liste.Traces.clear();
  // 390 pixels hold the heading and 18 data rows, so the last top row becomes 100 - 18 + 1 = 83,
  // and the list moves up instead of showing blank rows under row 100.
  liste.resize(400, 390);
  // 18 rows now fit
  EXPECT_EQ(liste.TopRow(), 83);
  EXPECT_EQ(liste.Traces, std::vector<std::string>{"PreTopLeft 93>83"});
  // The heading and four data rows all fit, so the bar goes and the top row returns to 1.
  liste.SetRowCount(5);
  EXPECT_FALSE(liste.BarreMontree(Qt::Vertical));
  EXPECT_EQ(liste.TopRow(), 1);
}

TEST(DefilementListeTest, TheSelectionIsBroughtIntoViewUnlessOneOfItsRowsShows) {
  essai::AssurerApplication();
  TListeDefilee liste;
  liste.Selectionner(60);
  liste.FixerNombreLignes(100, 2, 0);
  EXPECT_EQ(liste.RowCount(), 101);
  // Row 60 is brought in at the bottom: 60 - 8 + 1 = 53.
  EXPECT_EQ(liste.TopRow(), 53);
  // Row 5 is out of view, but row 60 still shows among 53 to 60, and one selected row in view is
  // enough.
  liste.Selectionner(5);
  liste.RendreSelectionVisible();
  EXPECT_EQ(liste.TopRow(), 53);
  // Rows 10 to 17 show neither selected row, so the next call has to scroll, and it goes to the
  // first of them, 5.
  liste.FixerNombreLignes(100, 0, 10);
  EXPECT_EQ(liste.TopRow(), 10);
  liste.RendreSelectionVisible();
  EXPECT_EQ(liste.TopRow(), 5);
  // a cell is brought in from either side
  liste.MontrerCellule(1, 70);
  // From below a cell comes in as the last row, 70 - 8 + 1 = 63. Row 64 is then already shown and
  // moves nothing, and row 2, coming from above, becomes the top row.
  EXPECT_EQ(liste.TopRow(), 63);
  liste.MontrerCellule(1, 64);
  EXPECT_EQ(liste.TopRow(), 63);
  liste.MontrerCellule(1, 2);
  EXPECT_EQ(liste.TopRow(), 2);
  // a negative count leaves no data row rather than a negative row count
  liste.FixerNombreLignes(-5, 0, 0);
  EXPECT_EQ(liste.RowCount(), 1);
  EXPECT_EQ(liste.FixedRows(), 1);
}

TEST(DefilementListeTest, ScrollingKeepsWhatIsDrawnInStepWithTheTopRow) {
  essai::AssurerApplication();
  TListeDefilee liste;
  std::vector<std::string> premiers;
  liste.SurAccederAuPremier = [&](QObject*, TListCoord ACellule) {
    premiers.push_back(std::to_string(ACellule.Y));
  };
  liste.OnDrawCell = [&](QObject*, int32_t AColonne, int32_t ALigne, QRect& ARect,
                         TListZavDrawState) {
    // Each cell draws a number of its own, 2006 for column 2 and row 6, so a row drawn in the
    // wrong place changes the picture.
    liste.Canevas()->TextOut(ARect.left() + 2, ARect.top() + 2,
                             QString::number(AColonne * 1000 + ALigne));
  };
  liste.SetTopRow(5);
  // Forgets what setting the top row may have drawn, so that the list starts with the first grab.
  premiers.clear();
  const QImage avant = liste.grab().toImage();
  liste.Defiler(Qt::Vertical, TCodeDefilement::LigneBas);
  // Rows are 20 pixels apart under a heading of 20: row 6 lies at 40 before the step and at 20
  // after it. Comparing the two strips shows that the drawing moved with the top row.
  const QImage apres = liste.grab().toImage();
  EXPECT_EQ(premiers, (std::vector<std::string>{"5", "5", "6", "6"}));
  // the row drawn second before is drawn first after
  EXPECT_EQ(avant.copy(0, 40, 300, 20), apres.copy(0, 20, 300, 20));
  essai::GarderCapture(&liste, "ListeDefilee");
}

}  // namespace
}  // namespace calvane
