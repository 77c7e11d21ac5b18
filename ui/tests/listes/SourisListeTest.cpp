/*
 * Drives a list widget with synthetic mouse and context-menu events and checks row selection,
 * column sizing and moving, and the ghost shown while rows are dragged. TListeSouris turns the
 * list's callbacks into text lines in Traces, so a test can compare what was asked and in which
 * order. Events are delivered synchronously, so expectations can follow the call at once. Ghost
 * tests usually press, call DemarrerFantome, move, then release; the direct call spares them the
 * wait for the drag timer. The application must exist before a list is built, so tests and fixture
 * start with AssurerApplication.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/controls/Fantome.h"
#include "ui/controls/QSPopupMenu.h"
#include "ui/listes/ZavCustomAbstractList.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// An owner of 100 rows of 19 pixels that records its requests and notifications.
class TListeSouris : public TZavDrawAbstractList {
 public:
  // Row 0 holds the titles, so 101 rows leave 100 for data. With 19 pixels and a line per row, the
  // pitch is 20: row 8 covers y 160 to 178 and still fits in the height of 190, which lets the
  // tests click it without scrolling. Row count and size are set before the callbacks are
  // attached, so neither can leave a trace.
  TListeSouris() {
    SetRowCount(101);
    resize(600, 190);
    SurSelection = [this](QObject*) { Traces.push_back("Selection"); };
    // The request is recorded before it is answered, so a refused row shows up in Traces as well.
    SurRequeteSelection = [this](QObject*, TListCoord ACellule) {
      Traces.push_back("RequeteSelection " + std::to_string(ACellule.Y));
      return ACellule.Y != Refusee;
    };
    SurRequeteSuppression = [this](QObject*, TListCoord ACellule) {
      Traces.push_back("RequeteSuppression " + std::to_string(ACellule.Y));
      return ACellule.Y != Refusee;
    };
    SurSuppression = [this](QObject*) { Traces.push_back("Suppression"); };
    SurModification = [this](QObject*) { Traces.push_back("Modification"); };
    SurCreation = [this](QObject*) {
      Traces.push_back("Creation");
      return true;
    };
    SurDeplacement = [this](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
      Traces.push_back("Deplacement");
    };
    OnColumnMoved = [this](QObject*, int32_t ADe, int32_t AVers) {
      Traces.push_back("ColumnMoved " + std::to_string(ADe) + ">" + std::to_string(AVers));
    };
    OnColWidthsChanged = [this](QObject*) { Traces.push_back("ColWidthsChanged"); };
    show();
  }
  std::vector<uint32_t> Selectionnees() const { return Selection().Items(); }
  // Adds to the current selection without clearing it. No trace results: the shift-click test
  // below compares Traces in full right after calling this.
  void Selectionner(std::initializer_list<uint32_t> ANumeros) {
    for (const uint32_t numero : ANumeros) {
      AjouterLigneSelectionnee(numero);
    }
  }
  // Gives the middle of a cell in the list's own coordinates, which is what Souris expects. Row 3
  // spans y 60 to 78, so its centre is at y 69.
  QPoint Centre(int32_t AColonne, int32_t ALigne) const {
    return RectCellule(AColonne, ALigne).center();
  }
  void Souris(QEvent::Type AType, QPoint APoint, Qt::KeyboardModifiers AShift = Qt::NoModifier,
              Qt::MouseButton ABouton = Qt::LeftButton) {
    // Qt's buttons() holds what is still down after the event: nothing for a release here, the
    // held button for a move, the pressed one for a press or double click. In a move, button()
    // itself is NoButton because no button changed state. A default move therefore goes out as a
    // drag with the left button held, not as a hover.
    const Qt::MouseButtons boutons =
        AType == QEvent::MouseButtonRelease || AType == QEvent::MouseMove
            ? (AType == QEvent::MouseMove ? Qt::MouseButtons(ABouton) : Qt::NoButton)
            : Qt::MouseButtons(ABouton);
    QMouseEvent evenement(AType, QPointF(APoint), mapToGlobal(QPointF(APoint)),
                          AType == QEvent::MouseMove ? Qt::NoButton : ABouton, boutons, AShift);
    // sendEvent returns once the list has handled the event and takes no ownership, so an event on
    // the stack is enough. postEvent would need one on the heap and a running event loop.
    QApplication::sendEvent(this, &evenement);
  }
  void Cliquer(QPoint APoint, Qt::KeyboardModifiers AShift = Qt::NoModifier) {
    Souris(QEvent::MouseButtonPress, APoint, AShift);
    Souris(QEvent::MouseButtonRelease, APoint, AShift);
  }

  // Row that both the selection and the deletion requests refuse. -1 matches no row, so by default
  // everything is accepted.
  int32_t Refusee = -1;
  // Requests and notifications in order of arrival. Tests clear it after their set-up when they
  // compare the whole content.
  std::vector<std::string> Traces;
};

TEST(SourisListeTest, ShiftClickWithoutSelectionDoesNothing) {
  essai::AssurerApplication();
  TListeSouris liste;
  // A shift-click extends from an existing selection. With none there is no anchor, so not even a
  // request goes out.
  liste.Cliquer(liste.Centre(1, 6), Qt::ShiftModifier);
  EXPECT_TRUE(liste.Selectionnees().empty());
  EXPECT_TRUE(liste.Traces.empty());
}

TEST(SourisListeTest, ShiftClickBelowTheSelectionAsksEveryRowFromTheSmallest) {
  essai::AssurerApplication();
  TListeSouris liste;
  liste.Selectionner({3});
  // Refusing a row in the middle shows that the range goes on past it: 3 to 6 are all asked, 5 is
  // left out, and one Selection closes the whole operation.
  liste.Refusee = 5;
  liste.Cliquer(liste.Centre(1, 6), Qt::ShiftModifier);
  EXPECT_EQ(liste.Traces,
            (std::vector<std::string>{"RequeteSelection 3", "RequeteSelection 4",
                                      "RequeteSelection 5", "RequeteSelection 6", "Selection"}));
  EXPECT_EQ(liste.Selectionnees(), (std::vector<uint32_t>{3, 4, 6}));
  // above the selection: from the clicked row to the largest, the others dropped
  liste.Refusee = -1;
  // Row 6 is the largest selected, so the range is 2 to 6. Row 5 enters it this time because
  // nothing is refused any more.
  liste.Cliquer(liste.Centre(1, 2), Qt::ShiftModifier);
  EXPECT_EQ(liste.Selectionnees(), (std::vector<uint32_t>{2, 3, 4, 5, 6}));
}

TEST(SourisListeTest, CtrlClickTogglesARowAndOnlyAnAddedOneIsAsked) {
  essai::AssurerApplication();
  TListeSouris liste;
  liste.Selectionner({2, 4});
  // Removing row 4 needs no permission: Selection is the only trace, with no RequeteSelection
  // before it.
  liste.Cliquer(liste.Centre(1, 4), Qt::ControlModifier);
  EXPECT_EQ(liste.Selectionnees(), std::vector<uint32_t>{2});
  EXPECT_EQ(liste.Traces, std::vector<std::string>{"Selection"});
  liste.Traces.clear();
  liste.Refusee = 7;
  // The refused row stays out, yet Selection is still notified, so that notification does not
  // prove that the selection changed.
  liste.Cliquer(liste.Centre(1, 7), Qt::ControlModifier);
  EXPECT_EQ(liste.Selectionnees(), std::vector<uint32_t>{2});
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"RequeteSelection 7", "Selection"}));
  liste.Cliquer(liste.Centre(1, 8), Qt::ControlModifier);
  EXPECT_EQ(liste.Selectionnees(), (std::vector<uint32_t>{2, 8}));
}

TEST(SourisListeTest, ToggleWithoutMultiSelectionTogglesTheOnlyRow) {
  essai::AssurerApplication();
  TListeSouris liste;
  // AvecToggle is given without AvecMultiSelec, so a plain click on the selected row clears it,
  // while a click on another row replaces it instead of adding to it.
  liste.SetZavOptions(AvecToggle);
  liste.Selectionner({3});
  liste.Cliquer(liste.Centre(1, 3));
  EXPECT_TRUE(liste.Selectionnees().empty());
  liste.Selectionner({3});
  liste.Cliquer(liste.Centre(1, 5));
  EXPECT_EQ(liste.Selectionnees(), std::vector<uint32_t>{5});
}

TEST(SourisListeTest, AFixedColumnIsNoPlaceToSelectUnlessAllowed) {
  essai::AssurerApplication();
  TListeSouris liste;
  liste.Cliquer(liste.Centre(0, 3));
  EXPECT_TRUE(liste.Selectionnees().empty());
  // The same click at the same place now selects, so the option alone makes the difference.
  liste.SetZavOptions(AvecMultiSelec | AvecSelectionFixedCol);
  liste.Cliquer(liste.Centre(0, 3));
  EXPECT_EQ(liste.Selectionnees(), std::vector<uint32_t>{3});
}

TEST(SourisListeTest, BordersAreGrabbedThreePixelsEachSideOfTheLine) {
  essai::AssurerApplication();
  TListeSouris liste;
  // the titles' border after column 1 (65 + 64)
  EXPECT_EQ(liste.EtatAuPoint(129, 10), TEtatGrille::gsNormal);
  liste.SetOptions(static_cast<TListOptions>(liste.Options() | goColSizing));
  // The line is at x 129, so 126 to 132 must answer gsColSizing. The loop starts and ends two
  // pixels further out, at 124 and 134, to catch a zone that is too wide as well as one that is
  // too narrow.
  for (int32_t x = 124; x <= 134; ++x) {
    const bool attendu = x >= 126 && x <= 132;
    EXPECT_EQ(liste.EtatAuPoint(x, 10) == TEtatGrille::gsColSizing, attendu) << x;
  }
  // only within the titles
  EXPECT_EQ(liste.EtatAuPoint(129, 50), TEtatGrille::gsNormal);
  // rows by the border of their fixed cell
  EXPECT_EQ(liste.EtatAuPoint(30, 39), TEtatGrille::gsRowSizing);
  // The owner can veto a single column. Refusing column 1 makes its border count as ordinary title
  // area, even with goColSizing on.
  liste.SurAutoriserTailleColonne = [](QObject*, int32_t AColonne) { return AColonne != 1; };
  EXPECT_EQ(liste.EtatAuPoint(129, 10), TEtatGrille::gsNormal);
}

// Vers is the x the border is dragged to, Largeur the width then expected for column 1.
struct TCasTaille {
  int32_t Vers;
  int32_t Largeur;
};

TEST(SourisListeTest, SizingAColumnByItsBorderKeepsTheMinimum) {
  essai::AssurerApplication();
  // Column 1 starts at x 65, so a border at 150 gives 150 - 65 = 85. A border at 68 would leave 3
  // pixels, and the width is raised to 5. At 66 only 1 pixel would be left, and the column keeps
  // its 64.
  const std::vector<TCasTaille> cas{{150, 85}, {66, 64}, {68, 5}};
  for (const TCasTaille& un : cas) {
    TListeSouris liste;
    liste.SetOptions(static_cast<TListOptions>(liste.Options() | goColSizing));
    liste.Traces.clear();
    // The press lands at 130, one pixel right of the line at 129. The moves add the same pixel, so
    // that the border itself ends at Vers.
    liste.Souris(QEvent::MouseButtonPress, {130, 10});
    EXPECT_EQ(liste.EtatGrille(), TEtatGrille::gsColSizing);
    liste.Souris(QEvent::MouseMove, {un.Vers + 1, 10});
    liste.Souris(QEvent::MouseButtonRelease, {un.Vers + 1, 10});
    EXPECT_EQ(liste.GetColWidths(1), un.Largeur) << un.Vers;
    EXPECT_EQ(liste.EtatGrille(), TEtatGrille::gsNormal);
    // ColWidthsChanged is expected once when the width really changes, and not at all when the
    // drag leaves it at 64.
    EXPECT_EQ(liste.Traces.size(), un.Largeur != 64 ? 1U : 0U);
  }
}

TEST(SourisListeTest, MovingAColumnByItsTitleCarriesItsWidthAndTheCurrentColumn) {
  essai::AssurerApplication();
  TListeSouris liste;
  liste.SetColCount(7);
  liste.SetOptions(static_cast<TListOptions>(liste.Options() | goColMoving));
  // A width unlike the default 64 makes it visible whether the width travels with the column.
  liste.SetColWidths(2, 50);
  liste.MoveCurrent(3, 1, true, true);
  liste.Traces.clear();
  liste.Souris(QEvent::MouseButtonPress, liste.Centre(2, 0));
  EXPECT_EQ(liste.EtatGrille(), TEtatGrille::gsColMoving);
  // The drag starts on the title but goes on over row 3: once the move has begun, the column under
  // the pointer counts, not the row.
  liste.Souris(QEvent::MouseMove, liste.Centre(4, 3));
  liste.Souris(QEvent::MouseMove, liste.Centre(5, 3));
  liste.Souris(QEvent::MouseButtonRelease, liste.Centre(5, 3));
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"ColumnMoved 2>5", "ColWidthsChanged"}));
  // Taking column 2 out and putting it back at 5 shifts columns 3 to 5 one place left. The current
  // column 3 thus becomes 2, the width 50 lands at 5, and position 2 shows the 64 of the former
  // column 3.
  EXPECT_EQ(liste.Col(), 2);
  EXPECT_EQ(liste.GetColWidths(5), 50);
  EXPECT_EQ(liste.GetColWidths(2), 64);
}

TEST(SourisListeTest, TheRightFixedColumnsNeitherMoveNorTakeAMovedColumn) {
  essai::AssurerApplication();
  TListeSouris liste;
  liste.SetColCount(7);
  liste.SetRightFixedCols(2);
  liste.SetOptions(static_cast<TListOptions>(liste.Options() | goColMoving));
  // Columns 5 and 6 stand at the right edge, 64 pixels and a line each.
  const int32_t milieu6 = liste.LargeurClient() - 33;
  const int32_t milieu5 = milieu6 - 65;
  ASSERT_EQ(liste.CelluleSousPoint(milieu6, 9), (TListCoord{6, 0}));
  ASSERT_EQ(liste.CelluleSousPoint(milieu5, 69), (TListCoord{5, 3}));
  liste.Traces.clear();
  liste.Souris(QEvent::MouseButtonPress, {milieu6, 9});
  EXPECT_EQ(liste.EtatGrille(), TEtatGrille::gsNormal);
  liste.Souris(QEvent::MouseButtonRelease, {milieu6, 9});
  liste.Souris(QEvent::MouseButtonPress, liste.Centre(2, 0));
  ASSERT_EQ(liste.EtatGrille(), TEtatGrille::gsColMoving);
  // Column 4 is the last target accepted. Going on over the fixed columns 5 and 6 neither changes
  // it nor cancels the move, so the release reports 2>4.
  liste.Souris(QEvent::MouseMove, liste.Centre(4, 3));
  liste.Souris(QEvent::MouseMove, {milieu5, 69});
  liste.Souris(QEvent::MouseMove, {milieu6, 69});
  liste.Souris(QEvent::MouseButtonRelease, {milieu6, 69});
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"ColumnMoved 2>4", "ColWidthsChanged"}));
}

// A menu that tells when it would open.
class TMenuNote : public TQSPopupMenu {
 public:
  // Counts instead of opening, so that no real menu appears or waits for input during the test.
  void Popup(QPoint) override { ++Ouvertures; }
  int Ouvertures = 0;
};

TEST(SourisListeTest, TheContextMenuOpensOnlyOnASelectedRow) {
  essai::AssurerApplication();
  TListeSouris liste;
  TMenuNote menu;
  liste.PopupMenu = &menu;
  liste.Selectionner({4});
  // Sends the context-menu event alone, with no press before it. The selection therefore stays at
  // row 4, and a right click on row 3 cannot select that row first.
  const auto menuSur = [&](int32_t ALigne) {
    const QPoint point = liste.Centre(1, ALigne);
    QContextMenuEvent evenement(QContextMenuEvent::Mouse, point, liste.mapToGlobal(point));
    QApplication::sendEvent(&liste, &evenement);
  };
  menuSur(3);
  EXPECT_EQ(menu.Ouvertures, 0);
  menuSur(4);
  EXPECT_EQ(menu.Ouvertures, 1);
}

TEST(SourisListeTest, DoubleClickModifiesOnlyWithItsOption) {
  essai::AssurerApplication();
  TListeSouris liste;
  liste.Souris(QEvent::MouseButtonPress, liste.Centre(1, 3));
  liste.Souris(QEvent::MouseButtonRelease, liste.Centre(1, 3));
  // The double click selects its own row even without the modification option: the selection goes
  // from 3 to 4.
  liste.Souris(QEvent::MouseButtonDblClick, liste.Centre(1, 4));
  EXPECT_EQ(liste.Selectionnees(), std::vector<uint32_t>{4});
  EXPECT_EQ(std::count(liste.Traces.begin(), liste.Traces.end(), "Modification"), 0);
  liste.SetZavOptions(AvecMultiSelec | AvecModification);
  liste.Souris(QEvent::MouseButtonDblClick, liste.Centre(1, 6));
  EXPECT_EQ(liste.Selectionnees(), std::vector<uint32_t>{6});
  EXPECT_EQ(std::count(liste.Traces.begin(), liste.Traces.end(), "Modification"), 1);
  // The operation is still open after the Modification callback has returned.
  EXPECT_EQ(liste.OperationEnCours(), AvecModification);
}

TEST(SourisListeTest, TheCreationRowStartsACreationWhenEditable) {
  essai::AssurerApplication();
  TListeSouris liste;
  liste.SetZavOptions(AvecMultiSelec | AvecCreation);
  // On a list that is not editable, the creation row ignores the click and no operation starts.
  liste.Editable = false;
  liste.Cliquer(liste.Centre(1, 0));
  EXPECT_EQ(liste.OperationEnCours(), 0);
  liste.Editable = true;
  liste.Selectionner({4});
  // Row 0 is the creation row here. Starting a creation empties the selection, puts the current
  // cell in the clicked column and turns editing on.
  liste.Cliquer(liste.Centre(2, 0));
  EXPECT_EQ(liste.OperationEnCours(), AvecCreation);
  EXPECT_TRUE(liste.Selectionnees().empty());
  EXPECT_EQ(liste.Courante(), (TListCoord{2, 0}));
  EXPECT_NE(liste.Options() & goEditing, 0);
}

class FantomeListeTest : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    // Built here rather than as a plain member, because a member would be constructed before SetUp
    // had made sure of the application that widgets need. Every test gets a fresh list.
    FListe = std::make_unique<TListeSouris>();
    FListe->SetZavOptions(AvecMultiSelec | AvecSuppression);
  }
  std::unique_ptr<TListeSouris> FListe;
};

TEST_F(FantomeListeTest, APressWaitsFourHundredMillisecondsAndAnEarlyReleaseShowsNothing) {
  FListe->Souris(QEvent::MouseButtonPress, FListe->Centre(1, 3));
  EXPECT_TRUE(FListe->MinuterieGlisserEnAttente());
  EXPECT_EQ(FListe->MinuterieGlisserIntervalle(), 400);
  // Releasing before the delay has run out stops the timer, so no ghost can appear after the
  // button is up.
  FListe->Souris(QEvent::MouseButtonRelease, FListe->Centre(1, 3));
  EXPECT_FALSE(FListe->MinuterieGlisserEnAttente());
  EXPECT_FALSE(FListe->FantomeMontre());
  EXPECT_EQ(std::count(FListe->Traces.begin(), FListe->Traces.end(), "Suppression"), 0);
  // not editable: no deletion drag
  FListe->Editable = false;
  FListe->Souris(QEvent::MouseButtonPress, FListe->Centre(1, 3));
  EXPECT_FALSE(FListe->MinuterieGlisserEnAttente());
}

TEST_F(FantomeListeTest, AGhostRefusedByTheOwnerNeverShows) {
  FListe->Refusee = 3;
  // Without this callback row 3 can be selected although Refusee names it. Only the deletion
  // request is left to refuse, and it keeps the ghost from showing while the selection stands.
  FListe->SurRequeteSelection = nullptr;
  FListe->Souris(QEvent::MouseButtonPress, FListe->Centre(1, 3));
  FListe->DemarrerFantome();
  EXPECT_FALSE(FListe->FantomeMontre());
  EXPECT_EQ(FListe->Selectionnees(), std::vector<uint32_t>{3});
}

TEST_F(FantomeListeTest, ADeletionGhostDeletesOnlyWhenDroppedOutsideTheList) {
  FListe->Souris(QEvent::MouseButtonPress, FListe->Centre(1, 3));
  FListe->DemarrerFantome();
  ASSERT_TRUE(FListe->FantomeMontre());
  // No SurAccederInfoFantome is set here, and the caption is then twelve spaces.
  EXPECT_EQ(FListe->Fantome()->Caption, QString(12, QLatin1Char(' ')));
  // navy over the list
  EXPECT_EQ(FListe->Fantome()->Couleur, QColor(0, 0, 0x80));
  // The list measures 600 by 190, so (700, 300) is outside in both directions. The press is still
  // held, and the ghost turns red.
  FListe->Souris(QEvent::MouseMove, {700, 300});
  EXPECT_EQ(FListe->Fantome()->Couleur, QColor(0xFF, 0, 0));
  FListe->Traces.clear();
  // The release point decides, not the last move: the pointer was last seen outside, but dropping
  // at (50, 50) deletes nothing.
  FListe->Souris(QEvent::MouseButtonRelease, {50, 50});
  EXPECT_TRUE(FListe->Traces.empty());
  EXPECT_FALSE(FListe->FantomeMontre());
  EXPECT_EQ(FListe->OperationEnCours(), 0);

  FListe->Souris(QEvent::MouseButtonPress, FListe->Centre(1, 3));
  FListe->DemarrerFantome();
  FListe->Traces.clear();
  // The reverse case: no move outside comes first, and the release position alone is enough to
  // delete.
  FListe->Souris(QEvent::MouseButtonRelease, {700, 300});
  EXPECT_EQ(FListe->Traces, (std::vector<std::string>{"Suppression"}));
}

// A ghost describes the rows as they were pressed: once the list is reloaded or repainted
// whole, dropping it outside must delete nothing.
TEST_F(FantomeListeTest, AReloadOrAFullRepaintClosesTheGhostAndItsDropDeletesNothing) {
  const std::vector<std::pair<const char*, std::function<void(TListeSouris&)>>> cas = {
      {"FixerNombreLignes", [](TListeSouris& AListe) { AListe.FixerNombreLignes(40, 0, 0); }},
      {"SetRowCount", [](TListeSouris& AListe) { AListe.SetRowCount(60); }},
      {"InvaliderTout", [](TListeSouris& AListe) { AListe.InvaliderTout(); }}};
  // The cases run one after another on the same list, so each must also leave it able to start a
  // new ghost. SCOPED_TRACE names the case in a failure message.
  for (const auto& [nom, changer] : cas) {
    SCOPED_TRACE(nom);
    FListe->Souris(QEvent::MouseButtonPress, FListe->Centre(1, 3));
    FListe->DemarrerFantome();
    ASSERT_TRUE(FListe->FantomeMontre());
    changer(*FListe);
    EXPECT_FALSE(FListe->FantomeMontre());
    // The ghost is gone, not just hidden, so its pointer must not be kept across a reload.
    EXPECT_EQ(FListe->Fantome(), nullptr);
    EXPECT_TRUE(FListe->ShowHint());
    FListe->Traces.clear();
    // The button was still down when the ghost closed. This late release outside must find no
    // deletion left to carry out.
    FListe->Souris(QEvent::MouseButtonRelease, {700, 300});
    EXPECT_EQ(std::count(FListe->Traces.begin(), FListe->Traces.end(), "Suppression"), 0);
  }
}

TEST_F(FantomeListeTest, TheListShowsNoHintWhileItsGhostIsUp) {
  FListe->setToolTip(QStringLiteral("aide"));
  FListe->Souris(QEvent::MouseButtonPress, FListe->Centre(1, 3));
  EXPECT_TRUE(FListe->ShowHint());
  FListe->DemarrerFantome();
  ASSERT_TRUE(FListe->FantomeMontre());
  EXPECT_FALSE(FListe->ShowHint());
  // The tool tip text itself reads as empty while the ghost is up, so Qt has nothing to show over
  // the drag.
  EXPECT_TRUE(FListe->toolTip().isEmpty());
  FListe->Souris(QEvent::MouseButtonRelease, {50, 50});
  EXPECT_FALSE(FListe->FantomeMontre());
  EXPECT_TRUE(FListe->ShowHint());
}

TEST_F(FantomeListeTest, MovingFarFromThePressStartsTheGhostAtOnce) {
  FListe->Souris(QEvent::MouseButtonPress, FListe->Centre(1, 3));
  // The distance counts per axis: (5, 5) does not start the ghost although it is longer than (0,
  // 6), which does. Both offsets start from the press point, so they do not add up.
  FListe->Souris(QEvent::MouseMove, FListe->Centre(1, 3) + QPoint(5, 5));
  EXPECT_FALSE(FListe->FantomeMontre());
  FListe->Souris(QEvent::MouseMove, FListe->Centre(1, 3) + QPoint(0, 6));
  EXPECT_TRUE(FListe->FantomeMontre());
  FListe->Souris(QEvent::MouseButtonRelease, FListe->Centre(1, 3));
}

TEST_F(FantomeListeTest, CtrlAltStartsAMoveAfterTenMillisecondsAndTheDropIsReported) {
  FListe->SetZavOptions(AvecMultiSelec | AvecDeplacement);
  FListe->Selectionner({3});
  FListe->Souris(QEvent::MouseButtonPress, FListe->Centre(1, 3),
                 Qt::ControlModifier | Qt::AltModifier);
  // The wait is 10 ms instead of the 400 ms of a deletion drag.
  EXPECT_EQ(FListe->MinuterieGlisserIntervalle(), 10);
  FListe->DemarrerFantome();
  ASSERT_TRUE(FListe->FantomeMontre());
  EXPECT_EQ(FListe->Fantome()->Couleur, QColor(0, 0x80, 0));
  FListe->Souris(QEvent::MouseButtonRelease, FListe->Centre(1, 8));
  EXPECT_EQ(FListe->Traces.back(), "Deplacement");
  // the selection stays as it was
  EXPECT_EQ(FListe->Selectionnees(), std::vector<uint32_t>{3});
}

TEST_F(FantomeListeTest, AGhostThatFollowsTheRowsAsksOncePerNewRowAndTurnsRedOutside) {
  std::vector<int32_t> lignes;
  FListe->ShowZavLigne = true;
  FListe->SurAccederInfoFantome = [&](QObject*, int32_t, int32_t ALigne) {
    lignes.push_back(ALigne);
    return QString("ligne %1").arg(ALigne);
  };
  FListe->Souris(QEvent::MouseButtonPress, FListe->Centre(1, 2));
  FListe->DemarrerFantome();
  ASSERT_TRUE(FListe->FantomeMontre());
  // Row 3 comes twice in a row on purpose: the second move stays on the same row and must not ask
  // for its text again. The first entry, 2, comes from the start of the ghost.
  for (const int32_t ligne : {3, 3, 4, 5}) {
    FListe->Souris(QEvent::MouseMove, FListe->Centre(1, ligne));
  }
  EXPECT_EQ(lignes, (std::vector<int32_t>{2, 3, 4, 5}));
  EXPECT_EQ(FListe->Fantome()->Caption, "ligne 5");
  EXPECT_EQ(FListe->Fantome()->Couleur, QColor(Qt::yellow));
  FListe->Souris(QEvent::MouseMove, {700, 300});
  EXPECT_EQ(FListe->Fantome()->Couleur, QColor(Qt::red));
  FListe->Souris(QEvent::MouseButtonRelease, {700, 300});
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(CaptureListeTest, AListWithItsZonesSelectionCreationRowAndGhost) {
  essai::AssurerApplication();
  TListeSouris liste;
  // With two fixed rows the creation row is row 1, at y 20 to 38, instead of row 0.
  liste.SetFixedRows(2);
  liste.SetModeCouleursPerso(true);
  liste.SetZavOptions(AvecMultiSelec | AvecCreation | AvecSuppression);
  liste.LibelleCreationCourt = "Créer";
  liste.Selectionner({3});
  liste.SurAccederInfoFantome = [](QObject*, int32_t, int32_t ALigne) {
    return QString("Ligne %1").arg(ALigne);
  };
  // Presses a row other than the selected 3, so that the image can show the selection moving to
  // row 5.
  liste.Souris(QEvent::MouseButtonPress, liste.Centre(2, 5));
  liste.DemarrerFantome();
  ASSERT_TRUE(liste.FantomeMontre());
  QImage image = liste.grab().toImage();
  // a pending deletion drag leaves the creation prompt in place
  EXPECT_EQ(liste.OperationEnCours(), AvecSuppression);
  int encre = 0;
  // The scanned area lies inside column 0 of the creation row. A pixel that differs from the
  // creation background counts as ink, so one above zero proves that something is written there,
  // whatever the font.
  for (int y = 22; y < 37; ++y) {
    for (int x = 3; x < 60; ++x) {
      encre += image.pixelColor(x, y) != CouleurAffichee(liste.CreateColor()) ? 1 : 0;
    }
  }
  EXPECT_GT(encre, 0);
  // the pressed row is now the one selected
  EXPECT_EQ(image.pixelColor(liste.Centre(4, 5) + QPoint(20, 0)),
            CouleurAffichee(liste.CouleurSelection()));
  {
    // the ghost floats over the list where the press was
    QPainter peintre(&image);
    peintre.drawPixmap(liste.Centre(2, 5), liste.Fantome()->grab());
  }
  QDir().mkpath(CALVANE_ARTEFACTS_UI);
  image.save(QString(CALVANE_ARTEFACTS_UI) + "/ListeZonesCreationFantome.png");
  // Ends the drag inside the list, so the ghost closes without a deletion.
  liste.Souris(QEvent::MouseButtonRelease, liste.Centre(2, 5));
}

}  // namespace
}  // namespace calvane
