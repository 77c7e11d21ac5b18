/*
 * Drives the list's columns, cell drawing, modal editing and title hints through direct calls and
 * Qt events. TListeColonnes replaces the interactive editor with a scripted one: an edit logs its
 * cell in Traces and takes its exit key from Touches, so a whole creation or modification runs to
 * its end inside one call and the log is compared afterwards. Columns are addressed in four ways
 * that must not be mixed: number, rank and displayed rank start at 1, while the grid column starts
 * at 0 and follows the screen. Options and callbacks have to be set before the launch or event
 * that uses them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/xi/CustomXi.h"
#include "ui/controls/Fantome.h"
#include "ui/listes/ZavStringList.h"
#include "ui/tests/ApplicationEssai.h"
#include "ui/tests/MessagesNotes.h"

namespace calvane {
namespace {

// Columns A, B and C over 100 rows of 19 pixels; every edit and end of pass is recorded.
class TListeColonnes : public TZavStringList {
 public:
  // The three columns get the same edit procedure. With Touches empty it refuses to go on, which
  // ends the pass; otherwise the front key is consumed and handed back as the way the cell was
  // left. So a modification started at 2,5 with {tvRetour} edits row 5, then row 6, and stops
  // there.
  TListeColonnes() {
    for (const char* nom : {"A", "B", "C"}) {
      AjouterColonne(
          nom, 60, "",
          TZavEditCellProcObj([this](TZavStringList*, int32_t ACol, int32_t ARow,
                                     TypeToucheDeValidation& AToucheFinale, bool& AContinuer) {
            Traces.push_back("Edition " + std::to_string(ACol) + "," + std::to_string(ARow));
            if (Touches.empty()) {
              AContinuer = false;
              return;
            }
            AToucheFinale = Touches.front();
            Touches.erase(Touches.begin());
            // tvAucune serves as the script's signal to raise. The key is already consumed by
            // then, so one entry gives one failure.
            if (AToucheFinale == tvAucune) {
              throw std::runtime_error("procedure");
            }
          }),
          nullptr, nullptr, nullptr);
    }
    // With no fixed column, grid column 0 is A itself. The 101 rows are title row 0 and data rows
    // 1 to 100.
    SetFixedCols(0);
    SetRowCount(101);
    resize(400, 190);
    SurTerminerEdition = [this](QObject*) { Traces.push_back("TerminerEdition"); };
    // The answer decides whether another creation pass starts; it is false unless a test changes
    // NouvellePasse.
    SurTerminerCreation = [this](QObject*) {
      Traces.push_back("TerminerCreation");
      return NouvellePasse;
    };
    SurTailleColonneChangee = [this](QObject*, int32_t ANumero) {
      Traces.push_back("Taille " + std::to_string(ANumero));
    };
  }
  // Walks the displayed ranks from 1 until no column is found, so hidden columns are left out and
  // the order is that of the screen.
  std::vector<std::string> Affichees() const {
    std::vector<std::string> noms;
    for (int32_t rang = 1; GetColParRangAffiche(rang) != nullptr; ++rang) {
      noms.push_back(GetNomColParRangAffiche(rang).toStdString());
    }
    return noms;
  }
  // Walks the ranks of shown and hidden columns alike; a number that is not positive marks the
  // end. Comparing the result with Affichees tells a change of rank from a change on screen.
  std::vector<std::string> Rangs() const {
    std::vector<std::string> noms;
    for (int32_t rang = 1; GetNumColParRang(rang) > 0; ++rang) {
      noms.push_back(GetNomColParNum(GetNumColParRang(rang)).toStdString());
    }
    return noms;
  }
  using TZavStringList::LancerCreation;
  using TZavStringList::LancerModification;
  bool EnEditionModale() const { return FEditionModale; }

  std::vector<TypeToucheDeValidation> Touches;
  std::vector<std::string> Traces;
  bool NouvellePasse = false;
};

TEST(ZavStringListTest, ColumnsGetNumbersRanksAndDisplayedRanksInTheirOrder) {
  essai::AssurerApplication();
  TListeColonnes liste;
  EXPECT_EQ(liste.ColCount(), 3);
  for (int32_t numero = 1; numero <= 3; ++numero) {
    EXPECT_EQ(liste.GetRangColParNum(numero), numero);
    EXPECT_EQ(liste.GetRangAfficheColParNum(numero), numero);
  }
  EXPECT_EQ(liste.GetNumColParNom("B"), 2);
  // The name search is case-sensitive. A failed search gives -1 where a number is returned and
  // null where a column is.
  EXPECT_EQ(liste.GetNumColParNom("a"), -1);
  EXPECT_EQ(liste.GetColParNum(4), nullptr);
  EXPECT_EQ(liste.GetNumColParRangAffiche(4), -1);
  EXPECT_EQ(liste.GetColWidths(1), 60);
}

TEST(ZavStringListTest, AShownColumnGoesBackAfterItsNearestShownPredecessor) {
  essai::AssurerApplication();
  TListeColonnes liste;
  liste.SetColVisibleParNom("B", false);
  EXPECT_EQ(liste.Affichees(), (std::vector<std::string>{"A", "C"}));
  EXPECT_EQ(liste.ColCount(), 2);
  liste.SetColVisibleParNom("B", true);
  EXPECT_EQ(liste.Affichees(), (std::vector<std::string>{"A", "B", "C"}));
  liste.SetColVisibleParNum(1, false);
  liste.SetColVisibleParNum(2, false);
  // A is hidden and stands before B, so B has no shown predecessor and goes to the front.
  liste.SetColVisibleParNum(2, true);
  EXPECT_EQ(liste.Affichees(), (std::vector<std::string>{"B", "C"}));
  // an unavailable column cannot be shown
  liste.SetColDispoParNum(2, false);
  EXPECT_EQ(liste.Affichees(), std::vector<std::string>{"C"});
  // The request changes nothing on screen while column 2 is unavailable.
  liste.SetColVisibleParNum(2, true);
  EXPECT_EQ(liste.Affichees(), std::vector<std::string>{"C"});
  EXPECT_FALSE(liste.GetColVisibleParNom("Z"));
}

TEST(ZavStringListTest, MovingAColumnInTheRanksMovesItOnScreenPastShownColumnsOnly) {
  essai::AssurerApplication();
  TListeColonnes liste;
  liste.SetRangColParNom("C", 1);
  EXPECT_EQ(liste.Affichees(), (std::vector<std::string>{"C", "A", "B"}));
  EXPECT_EQ(liste.Rangs(), (std::vector<std::string>{"C", "A", "B"}));
  liste.SetRangColParNom("C", 3);
  EXPECT_EQ(liste.Affichees(), (std::vector<std::string>{"A", "B", "C"}));
  // a hidden column only changes rank
  liste.SetColVisibleParNom("A", false);
  // Rank 3 puts A behind C while the screen keeps B, C. Shown again, A looks back for its nearest
  // shown predecessor, finds C and lands last.
  liste.SetRangColParNom("A", 3);
  EXPECT_EQ(liste.Rangs(), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(liste.Affichees(), (std::vector<std::string>{"B", "C"}));
  liste.SetColVisibleParNom("A", true);
  EXPECT_EQ(liste.Affichees(), (std::vector<std::string>{"B", "C", "A"}));
}

TEST(ZavStringListTest, DraggingATitleReordersBothOrders) {
  essai::AssurerApplication();
  TListeColonnes liste;
  liste.SetOptions(static_cast<TListOptions>(liste.Options() | goColMoving));
  liste.show();
  // In Qt the held buttons no longer include the one being released, hence NoButton for a release.
  // sendEvent delivers at once, so the new order can be read straight after.
  const auto souris = [&](QEvent::Type AType, QPoint APoint) {
    QMouseEvent evenement(
        AType, QPointF(APoint), liste.mapToGlobal(QPointF(APoint)), Qt::LeftButton,
        AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&liste, &evenement);
  };
  souris(QEvent::MouseButtonPress, liste.RectCellule(0, 0).center());
  // The drag ends over data row 5, which does not hinder the move: the column under the pointer
  // gives the target. A dropped on grid column 2 goes last.
  souris(QEvent::MouseMove, liste.RectCellule(2, 5).center());
  souris(QEvent::MouseButtonRelease, liste.RectCellule(2, 5).center());
  EXPECT_EQ(liste.Affichees(), (std::vector<std::string>{"B", "C", "A"}));
  EXPECT_EQ(liste.Rangs(), (std::vector<std::string>{"B", "C", "A"}));
}

TEST(ZavStringListTest, AMouseResizeSetsTheWidthClearsTheMillimetresAndTellsOnce) {
  essai::AssurerApplication();
  TListeColonnes liste;
  // A width set by number, 80 here, keeps the 15 millimetres and tells nobody. SetColWidths counts
  // as the user's resize: it brings the millimetres to 0 and calls SurTailleColonneChangee with
  // column number 2, not with grid column 1.
  liste.SetLargeurColMMParNum(2, 15);
  liste.SetLargeurColParNum(2, 80);
  EXPECT_EQ(liste.GetColWidths(1), 80);
  EXPECT_TRUE(liste.Traces.empty());
  EXPECT_EQ(liste.GetLargeurColMMParNum(2), 15);
  // what the mouse does on release
  liste.SetColWidths(1, 90);
  EXPECT_EQ(liste.GetLargeurColParNom("B"), 90);
  EXPECT_EQ(liste.GetLargeurColMMParNum(2), 0);
  EXPECT_EQ(liste.Traces, std::vector<std::string>{"Taille 2"});
  // an unknown name reads grid column 0 and writes nothing
  EXPECT_EQ(liste.GetLargeurColParNom("Z"), 60);
  liste.SetLargeurColParNom("Z", 10);
  EXPECT_EQ(liste.GetColWidths(0), 60);
}

TEST(ZavStringListTest, ColumnsAreFoundByPositionAsIfUnscrolled) {
  essai::AssurerApplication();
  TListeColonnes liste;
  // a single border adds 2 pixels; each column 60 + 1
  EXPECT_EQ(liste.NomColParPosition(1), "A");
  // B begins at 3 + 61 = 64, so 63 is still A. Past the last column the search settles on C, while
  // a negative position finds no name.
  EXPECT_EQ(liste.NomColParPosition(63), "A");
  EXPECT_EQ(liste.NomColParPosition(64), "B");
  EXPECT_EQ(liste.NomColParPosition(1000), "C");
  EXPECT_EQ(liste.NomColParPosition(-1), "");
  EXPECT_EQ(liste.PositionColParNom("C"), 3 + 61 + 61);
  // The hint is kept without the blanks, tabs and line ends around it.
  liste.DefinirHintTitreParRangAffiche(2, "\t aide \r\n");
  EXPECT_EQ(liste.GetColParNum(2)->HintCelluleTitre(), "aide");
  EXPECT_TRUE(liste.GetColParNum(2)->AvecHintTitre());
  EXPECT_FALSE(liste.GetColParNum(1)->AvecHintTitre());
}

TEST(ZavStringListTest, AnEmptyOrTakenNameIsReportedAndTheColumnStillAdded) {
  essai::AssurerApplication();
  // The list reports through the message stack registered here, so the registration comes before
  // any column is added.
  const TRef<essai::TMessagesNotes> messages = Creer<essai::TMessagesNotes>();
  const TRef<TPileGestionMessageSimple> pile =
      Creer<TPileGestionMessageSimple>(TRef<IGestionMessageSimple>(messages.get()));
  TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                     TRef<IInterface>(pile.get()));
  TListeColonnes liste;
  EXPECT_TRUE(messages->Notes.empty());
  EXPECT_EQ(liste.AjouterColonne("B", 40, "", TZavEditCellProcObj(), TZavDrawCellProcObj(),
                                 TZavDrawCellProcObj(), TZavDrawCellProcObj()),
            4);
  EXPECT_EQ(liste.AjouterColonne("", 40, "", TZavEditCellProcObj(), TZavDrawCellProcObj(),
                                 TZavDrawCellProcObj(), TZavDrawCellProcObj()),
            5);
  // A report does not cancel the addition: numbers 4 and 5 are handed out and the grid has five
  // columns.
  EXPECT_EQ(liste.ColCount(), 5);
  // Renaming a column after itself is no clash; after another one is.
  liste.SetNomColParNum(1, "A");
  // Renaming reports the clash and goes through as well: column 1 now shares the name C with
  // column 3.
  liste.SetNomColParNum(1, "C");
  EXPECT_EQ(liste.GetNomColParNum(1), "C");
  // The dictionary outlives this test, so the stack is taken out again. The notes can still be
  // read, because messages holds its own reference to the object.
  TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
  EXPECT_EQ(messages->Notes,
            (std::vector<std::string>{": ATTENTION : la colonne nommée 'B' existe déjà ",
                                      ": ATTENTION : impossible de gérer une colonne nommée '' ",
                                      ": ATTENTION : la colonne nommée 'C' existe déjà "}));
}

TEST(ZavStringListTest, ACellWhoseRecordWentAwayIsFilledAndTheOthersStillDrawn) {
  essai::AssurerApplication();
  TZavStringList liste;
  liste.AjouterColonne("A", 80, "", TZavEditCellProcObj(),
                       TZavDrawCellProcObj([](TZavStringList* AListe, int32_t, int32_t ARow,
                                              QRect& ARect, TListZavDrawState) {
                         // The brush is set before the raise, so the list can fill the lost cell
                         // with the colour chosen for it: 0x0000FF is BGR and reads back as red.
                         // Row 3, in green, shows that the painting went on.
                         AListe->Canevas()->CouleurBrosse = ARow == 2 ? 0x0000FF : 0x00FF00;
                         if (ARow == 2) {
                           throw EExceptionArticleInexistant(nullptr, 7);
                         }
                         AListe->Canevas()->FillRect(ARect);
                       }),
                       TZavDrawCellProcObj(), TZavDrawCellProcObj());
  liste.SetRowCount(4);
  liste.resize(100, 100);
  std::vector<int32_t> lignes;
  // OnDrawCell must still be called for row 2, whose column procedure raised, just as for row 3.
  liste.OnDrawCell = [&lignes](QObject*, int32_t, int32_t ALigne, QRect&, TListZavDrawState) {
    lignes.push_back(ALigne);
  };
  const QImage image = liste.grab().toImage();
  EXPECT_EQ(image.pixelColor(liste.RectCellule(0, 2).center()), QColor(0xFF, 0, 0));
  EXPECT_EQ(image.pixelColor(liste.RectCellule(0, 3).center()), QColor(0, 0xFF, 0));
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), 2), lignes.end());
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), 3), lignes.end());
}

TEST(ZavStringListTest, EachCellIsDrawnByItsDisplayedColumnInItsRole) {
  essai::AssurerApplication();
  TZavStringList liste;
  std::vector<std::string> traces;
  // Builds one drawing procedure per role, tagged with ARole. Recording grid column 1 in rows 0 to
  // 2 leaves one cell for each role: title in row 0, creation in row 1, ordinary cell in row 2.
  const auto dessin = [&](const char* ARole) {
    return TZavDrawCellProcObj([&traces, ARole](TZavStringList* AListe, int32_t ACol, int32_t ARow,
                                                QRect&, TListZavDrawState) {
      if (ACol == 1 && ARow <= 2) {
        // Grid columns count from 0 and displayed ranks from 1, hence ACol + 1: grid column 1 is
        // rank 2, which is B.
        traces.push_back(std::string(ARole) + " " +
                         AListe->GetNomColParRangAffiche(ACol + 1).toStdString() + " " +
                         std::to_string(ARow));
      }
    });
  };
  for (const char* nom : {"A", "B"}) {
    liste.AjouterColonne(nom, 50, "", TZavEditCellProcObj(), dessin("cellule"), dessin("creation"),
                         dessin("titre"));
  }
  liste.SetFixedRows(0);
  liste.SetRowCount(4);
  liste.SetFixedRows(2);
  liste.SetZavOptions(AvecMultiSelec | AvecCreation);
  liste.resize(200, 100);
  liste.grab();
  // The exact comparison also checks that one grab paints each recorded cell once, from top to
  // bottom.
  EXPECT_EQ(traces, (std::vector<std::string>{"titre B 0", "creation B 1", "cellule B 2"}));
}

TEST(ZavStringListTest, ACreationWithoutEditableColumnEditsNothingButEndsTheEditing) {
  essai::AssurerApplication();
  TListeColonnes liste;
  liste.SetZavOptions(AvecMultiSelec | AvecCreation);
  for (int32_t numero = 1; numero <= 3; ++numero) {
    liste.SetColEditableParNum(numero, false);
  }
  // With nothing to edit no cell is opened and SurTerminerCreation is not asked. The closing
  // SurTerminerEdition still comes, and the operation and goEditing are back at rest.
  liste.LancerCreation({0, 0});
  EXPECT_EQ(liste.Traces, std::vector<std::string>{"TerminerEdition"});
  EXPECT_EQ(liste.OperationEnCours(), 0);
  EXPECT_EQ(liste.Options() & goEditing, 0);
}

TEST(ZavStringListTest, EnterInTheLastColumnEndsTheCreationPassAndTheOwnerDecides) {
  essai::AssurerApplication();
  TListeColonnes liste;
  liste.SetZavOptions(AvecMultiSelec | AvecCreation);
  liste.SetColEditableParNum(2, false);
  // Column 2 is skipped, so a pass is A, then C. The first two Enters finish pass one; the third
  // leads from A to C in pass two, where the empty script stops it and the owner is asked again.
  liste.Touches = {tvRetour, tvRetour, tvRetour};
  liste.SurTerminerCreation = [&](QObject*) {
    liste.Traces.push_back("TerminerCreation");
    // one more pass, stopped in its first cell
    const bool encore = liste.NouvellePasse;
    // Cleared before answering, so that the next question gets false; otherwise the passes would
    // follow one another without end.
    liste.NouvellePasse = false;
    return encore;
  };
  liste.NouvellePasse = true;
  liste.LancerCreation({0, 0});
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{
                              "Edition 0,0", "Edition 2,0", "TerminerCreation", "Edition 0,0",
                              "Edition 2,0", "TerminerCreation", "TerminerEdition"}));
}

TEST(ZavStringListTest, AProcedureThatStopsEndsThePassAndTheOwnerIsStillAsked) {
  essai::AssurerApplication();
  TListeColonnes liste;
  liste.SetZavOptions(AvecMultiSelec | AvecCreation);
  // The pass starts in grid column 0 although column 1 is given. No key is scripted, so that first
  // cell stops it.
  liste.LancerCreation({1, 0});
  EXPECT_EQ(liste.Traces,
            (std::vector<std::string>{"Edition 0,0", "TerminerCreation", "TerminerEdition"}));
}

// One modification: the start cell as column then row, the scripted exit keys and the complete log
// expected.
struct TCasModification {
  // Becomes the suffix of the test's name, so it must be unique among the cases and made of
  // letters and digits.
  const char* Nom;
  TListCoord Depart;
  std::vector<TypeToucheDeValidation> Touches;
  std::vector<std::string> Traces;
};

class ModificationListeTest : public testing::TestWithParam<TCasModification> {};

TEST_P(ModificationListeTest, TheExitKeyChoosesTheNextCell) {
  essai::AssurerApplication();
  const TCasModification& cas = GetParam();
  TListeColonnes liste;
  liste.SetZavOptions(AvecMultiSelec | AvecModification);
  // Makes grid column 1 the gap that the tab keys have to jump over.
  liste.SetColEditableParNum(2, false);
  liste.Touches = cas.Touches;
  liste.LancerModification(cas.Depart);
  EXPECT_EQ(liste.Traces, cas.Traces);
  EXPECT_EQ(liste.OperationEnCours(), 0);
}

// Down in the last row, 100, has nowhere to go and ends the edit, as does Tab in the last column.
// Enter goes down a row, from 2,5 to 2,6, and the backward Tab jumps over column 1 to 0,6, where
// the empty script stops. Starting on a column that cannot be edited leaves the log empty, without
// even TerminerEdition.
INSTANTIATE_TEST_SUITE_P(
    Cas, ModificationListeTest,
    testing::Values(
        TCasModification{
            "BasSurLaDerniere", {0, 100}, {tvFlecheBas}, {"Edition 0,100", "TerminerEdition"}},
        TCasModification{"TabulationSauteLesNonEditables",
                         {0, 5},
                         {tvTabulationAvant, tvTabulationAvant},
                         {"Edition 0,5", "Edition 2,5", "TerminerEdition"}},
        TCasModification{"RetourDescend",
                         {2, 5},
                         {tvRetour, tvTabulationArriere},
                         {"Edition 2,5", "Edition 2,6", "Edition 0,6", "TerminerEdition"}},
        TCasModification{"ColonneNonEditable", {1, 5}, {tvRetour}, {}}),
    [](const testing::TestParamInfo<TCasModification>& AInfo) { return AInfo.param.Nom; });

TEST(ZavStringListTest, ARefusedModificationOnlyTellsTheDoubleClickAndKeepsThePressSelection) {
  essai::AssurerApplication();
  TListeColonnes liste;
  liste.SetZavOptions(AvecMultiSelec | AvecModification);
  // The refusal comes before anything is opened: neither SurModification nor the edit runs. Row 5
  // is selected all the same, since the press that belongs to the double click has already done
  // it.
  liste.SurRequeteModification = [](QObject*, TListCoord) { return false; };
  liste.SurModification = [&liste](QObject*) { liste.Traces.push_back("Modification"); };
  liste.OnDblClick = [&liste](QObject*) { liste.Traces.push_back("DoubleClic"); };
  liste.show();
  QTest::mouseDClick(&liste, Qt::LeftButton, {}, liste.RectCellule(1, 5).center());
  EXPECT_EQ(liste.Traces, std::vector<std::string>{"DoubleClic"});
  EXPECT_EQ(liste.Selection().Items(), std::vector<uint32_t>{5});
  EXPECT_EQ(liste.OperationEnCours(), 0);
  // accepted, the same double click edits the cell before it is told
  liste.SurRequeteModification = nullptr;
  // Without a request handler the modification is accepted. The edit of 0,7 is stopped by the
  // empty script, and the double click is told last because the whole edit runs inside the event.
  QTest::mouseDClick(&liste, Qt::LeftButton, {}, liste.RectCellule(0, 7).center());
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"DoubleClic", "Modification", "Edition 0,7",
                                                    "TerminerEdition", "DoubleClic"}));
}

TEST(ZavStringListTest, EscapeReachingTheListDuringACreationTellsTheSelection) {
  essai::AssurerApplication();
  TListeColonnes liste;
  liste.SetZavOptions(AvecMultiSelec | AvecCreation);
  liste.SurSelection = [&liste](QObject*) { liste.Traces.push_back("Selection"); };
  liste.show();
  // With A not editable the pass opens on B, whose procedure is replaced below.
  liste.GetColParNum(1)->SetEditable(false);
  // SetDrawCellEdition belongs to the callback kind of column, which AjouterColonne is expected to
  // build; the ASSERT ends the test here rather than go on with a null pointer.
  auto* colonne = dynamic_cast<TInfoColonneCallbacks*>(liste.GetColParNum(2));
  ASSERT_NE(colonne, nullptr);
  colonne->SetDrawCellEdition(
      TZavEditCellProcObj([&liste](TZavStringList* AListe, int32_t, int32_t,
                                   TypeToucheDeValidation&, bool& AContinuer) {
        liste.Traces.push_back("Echap");
        // The key reaches the list from inside the procedure, while the creation is still running,
        // and that is what makes Escape call SurSelection. The pass itself is ended by AContinuer.
        QTest::keyClick(AListe, Qt::Key_Escape);
        AContinuer = false;
      }));
  liste.LancerCreation({1, 0});
  // the first "Selection" is the emptied selection of the pass
  EXPECT_EQ(liste.Traces, (std::vector<std::string>{"Selection", "Echap", "Selection",
                                                    "TerminerCreation", "TerminerEdition"}));
  // outside a creation Escape tells nothing
  liste.Traces.clear();
  QTest::keyClick(&liste, Qt::Key_Escape);
  EXPECT_TRUE(liste.Traces.empty());
}

TEST(ZavStringListTest, TheEditedCellShowsWhiteWithoutHintsUntilItsEditEnds) {
  essai::AssurerApplication();
  TZavStringList liste;
  QImage pendant;
  bool hintsPendant = true;
  liste.AjouterColonne("A", 60, "",
                       TZavEditCellProcObj([&](TZavStringList* AListe, int32_t, int32_t,
                                               TypeToucheDeValidation&, bool& AContinuer) {
                         // The grab has to happen inside the procedure: control returns to the
                         // test when the edit is over, and the cell has lost its white by then.
                         pendant = AListe->grab().toImage();
                         hintsPendant = AListe->ShowHint();
                         AContinuer = false;
                       }),
                       nullptr, nullptr, nullptr);
  liste.AjouterColonne("B", 60, "", TZavEditCellProc(nullptr), nullptr, nullptr, nullptr);
  liste.SetFixedCols(0);
  liste.SetRowCount(20);
  // A red background keeps the white of the edited cell from being mistaken for the ordinary one.
  liste.SetColor(0x0000FF);
  liste.SetZavOptions(AvecMultiSelec | AvecModification);
  liste.resize(200, 150);
  liste.show();
  const QPoint a = liste.RectCellule(0, 3).center();
  const QPoint b = liste.RectCellule(1, 3).center();
  // A lone double-click event, without the presses and releases that QTest would send around it.
  QMouseEvent clic(QEvent::MouseButtonDblClick, QPointF(a), liste.mapToGlobal(QPointF(a)),
                   Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&liste, &clic);
  // Proves that the procedure ran; a null image has no pixel to compare.
  ASSERT_FALSE(pendant.isNull());
  EXPECT_EQ(pendant.pixelColor(a), QColor(Qt::white));
  EXPECT_FALSE(hintsPendant);
  EXPECT_TRUE(liste.ShowHint());
  // the row is selected by then, so the cell shows the selection; once done, the cell is painted
  // as the others of its row
  const QImage apres = liste.grab().toImage();
  EXPECT_NE(apres.pixelColor(a), QColor(Qt::white));
  EXPECT_EQ(apres.pixelColor(a), apres.pixelColor(b));
  // The neighbour looks the same during the edit and after it, so the white belongs to the edited
  // cell and not to its row.
  EXPECT_EQ(pendant.pixelColor(b), apres.pixelColor(b));
}

TEST(ZavStringListTest, HintsComeBackOnceHoweverOftenTheyWereSuppressed) {
  essai::AssurerApplication();
  TZavStringList liste;
  liste.SetShowHint(false);
  // Suppressing remembers the setting it found, here false, so giving back does not switch the
  // hints on.
  liste.SupprimerHints();
  liste.RendreHints();
  EXPECT_FALSE(liste.ShowHint());
  liste.SetShowHint(true);
  liste.SupprimerHints();
  // The second call must not replace the remembered true with the false set by the first; a single
  // give-back is then enough.
  liste.SupprimerHints();
  EXPECT_FALSE(liste.ShowHint());
  liste.RendreHints();
  EXPECT_TRUE(liste.ShowHint());
  // a second give-back does not undo a later choice
  liste.SetShowHint(false);
  liste.RendreHints();
  EXPECT_FALSE(liste.ShowHint());
}

TEST(ZavStringListTest, AProcedureThatRaisesLeavesTheListUsable) {
  essai::AssurerApplication();
  TListeColonnes liste;
  liste.SetZavOptions(AvecMultiSelec | AvecModification);
  liste.Touches = {tvAucune};
  // The procedure raises in the middle of the modal edit. The exception has to reach the caller,
  // yet the modal flag, the hints, the operation and goEditing must be restored on the way out.
  EXPECT_THROW(liste.LancerModification({0, 5}), std::runtime_error);
  EXPECT_FALSE(liste.EnEditionModale());
  EXPECT_TRUE(liste.ShowHint());
  EXPECT_EQ(liste.OperationEnCours(), 0);
  EXPECT_EQ(liste.Options() & goEditing, 0);
  // and it selects again
  liste.SelectionnerLigneSeule({0, 9});
  EXPECT_EQ(liste.Selection().Items(), std::vector<uint32_t>{9});
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST(IndicesTitresTest, ARightClickOnATitleShowsItsColumnsHintUntilReleased) {
  essai::AssurerApplication();
  TListeColonnes liste;
  liste.ShowZavHint = true;
  liste.DefinirHintTitreParRangAffiche(2, "Aide de B");
  liste.show();
  const auto droit = [&](QEvent::Type AType, QPoint APoint) {
    QMouseEvent evenement(
        AType, QPointF(APoint), liste.mapToGlobal(QPointF(APoint)), Qt::RightButton,
        AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&liste, &evenement);
  };
  // no hint on A
  droit(QEvent::MouseButtonPress, liste.RectCellule(0, 0).center());
  EXPECT_FALSE(liste.IndiceTitreMontre());
  droit(QEvent::MouseButtonPress, liste.RectCellule(1, 0).center());
  ASSERT_TRUE(liste.IndiceTitreMontre());
  EXPECT_EQ(liste.Fantome()->Caption, "Aide de B");
  droit(QEvent::MouseButtonRelease, liste.RectCellule(1, 0).center());
  EXPECT_FALSE(liste.IndiceTitreMontre());
  // a data cell is no title; the owner's text comes first
  droit(QEvent::MouseButtonPress, liste.RectCellule(1, 3).center());
  EXPECT_FALSE(liste.IndiceTitreMontre());
  liste.OnZavHint = [](QObject*, int32_t, int32_t) { return QString("du propriétaire"); };
  // A has no hint of its own, so the text shown here comes from OnZavHint.
  droit(QEvent::MouseButtonPress, liste.RectCellule(0, 0).center());
  ASSERT_TRUE(liste.IndiceTitreMontre());
  EXPECT_EQ(liste.Fantome()->Caption, "du propriétaire");
  // No release was sent, so the hint is closed by hand; otherwise the last check would find it
  // still showing.
  liste.FermerPopup();
  // without the option nothing shows
  liste.ShowZavHint = false;
  droit(QEvent::MouseButtonPress, liste.RectCellule(1, 0).center());
  EXPECT_FALSE(liste.IndiceTitreMontre());
}

TEST(IndicesTitresTest, OverATitleWithAHintTheCursorIsTheNumberedScreenCursor) {
  essai::AssurerApplication();
  TListeColonnes liste;
  liste.ShowZavHint = true;
  liste.DefinirHintTitreParRangAffiche(2, "Aide de B");
  liste.HintCursor = 25;
  liste.NormalCursor = QCursor(Qt::IBeamCursor);
  liste.show();
  // Sends a move with no button held, then reads the cursor that the list has set while handling
  // it.
  const auto survoler = [&](QPoint APoint) {
    QMouseEvent evenement(QEvent::MouseMove, QPointF(APoint), liste.mapToGlobal(QPointF(APoint)),
                          Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&liste, &evenement);
    return liste.cursor().shape();
  };
  EXPECT_EQ(survoler(liste.RectCellule(1, 0).center()), Qt::OpenHandCursor);
  // a title without hint, then a data cell
  EXPECT_EQ(survoler(liste.RectCellule(0, 0).center()), Qt::IBeamCursor);
  // Coming back to B checks that the hint cursor is chosen again after the normal one was
  // restored.
  EXPECT_EQ(survoler(liste.RectCellule(1, 0).center()), Qt::OpenHandCursor);
  EXPECT_EQ(survoler(liste.RectCellule(1, 3).center()), Qt::IBeamCursor);
  // The number is read anew at the next move over a title: 25 gave the open hand, 2 gives the
  // What's This cursor.
  liste.HintCursor = 2;
  EXPECT_EQ(survoler(liste.RectCellule(1, 0).center()), Qt::WhatsThisCursor);
}

TEST(IndicesTitresTest, TheCreationRowNeverCountsAsATitleButRowZeroAlways) {
  essai::AssurerApplication();
  TListeColonnes liste;
  // Rows 0 and 1 are fixed: row 0 is the title and row 1 the creation row, so neither row 1 nor
  // data row 2 counts as a title.
  liste.SetFixedRows(2);
  liste.SetZavOptions(AvecMultiSelec | AvecCreation);
  EXPECT_TRUE(liste.EstCelluleTitre(0));
  EXPECT_FALSE(liste.EstCelluleTitre(1));
  EXPECT_FALSE(liste.EstCelluleTitre(2));
  // With a single fixed row and creation still on, row 0 remains a title. A negative row is
  // refused.
  liste.SetFixedRows(1);
  EXPECT_TRUE(liste.EstCelluleTitre(0));
  EXPECT_FALSE(liste.EstCelluleTitre(-1));
}

}  // namespace
}  // namespace calvane
