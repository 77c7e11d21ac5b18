/*
 * Checks the grid under the lists: its counts and fixed zones, stored widths and heights, hit
 * testing, visible rectangles, current cell and selection. A small subclass reaches the protected
 * scroll position and selection, so that a test can set them directly. Refused operations are run
 * through a helper that turns the exception into its message. The table-driven cases start from a
 * default grid of 5 columns by 5 rows, and TEtendueListe, the array of extents, is also tested
 * alone, without a widget.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/controls/QSFrame.h"
#include "ui/listes/ZavCustomAbstractList.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class TListeEssai : public TZavDrawAbstractList {
 public:
  using TZavDrawAbstractList::TZavDrawAbstractList;
  // Writes the position straight into the field, so a test can scroll without a visible window.
  void DefinirTopLeft(int32_t AColonne, int32_t ALigne) { FTopLeft = {AColonne, ALigne}; }
  void Selectionner(uint32_t ANumero) { FSelection.Add(ANumero); }
};

// Returns the message of the refusal, or an empty string when the action went through. Another
// type of exception is not caught here and fails the test.
std::string Refus(const std::function<void()>& AAction) {
  try {
    AAction();
  } catch (const EInvalidListOperation& erreur) {
    return erreur.what();
  }
  return "";
}

struct TCasRefus {
  const char* Nom;
  std::function<void(TListeEssai&)> Action;
  const char* Message;
};

class ListeRefusTest : public testing::TestWithParam<TCasRefus> {};

TEST_P(ListeRefusTest, RefusesWithItsMessageAndKeepsTheList) {
  essai::AssurerApplication();
  TListeEssai liste;
  const TCasRefus& cas = GetParam();
  // The counts are read after the refusal to show that a rejected change has not been half
  // applied.
  EXPECT_EQ(Refus([&] { cas.Action(liste); }), cas.Message);
  EXPECT_EQ(liste.ColCount(), 5);
  EXPECT_EQ(liste.RowCount(), 5);
}

// Columns and rows differ at the limit: 5 fixed columns out of 5 are refused, while for rows it
// takes 6 out of 5. Removing 3 rows from position 3 fails because only rows 3 and 4 are left
// there.
INSTANTIATE_TEST_SUITE_P(
    Cas, ListeRefusTest,
    testing::Values(
        TCasRefus{"FixedColsEgalColCount", [](TListeEssai& AListe) { AListe.SetFixedCols(5); },
                  "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes"},
        TCasRefus{"FixedColsNegatif", [](TListeEssai& AListe) { AListe.SetFixedCols(-1); },
                  "Indice de grille hors limites"},
        TCasRefus{"FixedRowsAuDela", [](TListeEssai& AListe) { AListe.SetFixedRows(6); },
                  "Le nombre de lignes fixes doit être inférieur au nombre de lignes"},
        TCasRefus{"RightFixedColsTropGrand",
                  [](TListeEssai& AListe) { AListe.SetRightFixedCols(5); },
                  "Le nombre de colonnes fixes doit être inférieur au nombre de colonnes"},
        TCasRefus{"CouranteHorsColonnes",
                  [](TListeEssai& AListe) { AListe.MoveCurrent(5, 1, true, true); },
                  "Indice de grille hors limites"},
        TCasRefus{"CouranteHorsLignes",
                  [](TListeEssai& AListe) { AListe.MoveCurrent(1, -1, true, true); },
                  "Indice de grille hors limites"},
        TCasRefus{"LargeurHorsColonnes", [](TListeEssai& AListe) { AListe.SetColWidths(5, 10); },
                  "Indice de grille hors limites"},
        TCasRefus{"HauteurNegative", [](TListeEssai& AListe) { AListe.SetRowHeights(-1, 10); },
                  "Indice de grille hors limites"},
        TCasRefus{"TropDeLignesRetirees",
                  [](TListeEssai& AListe) { AListe.ModifierLignesColonnes(3, -3, true); },
                  "Trop de lignes ou colonnes supprimées"},
        TCasRefus{"InsertionAuDelaDesColonnes",
                  [](TListeEssai& AListe) { AListe.ModifierLignesColonnes(6, 1, false); },
                  "Index de grille hors limites"},
        // the height array cannot grow that far: the old counts stay
        TCasRefus{"GrilleTropGrande",
                  [](TListeEssai& AListe) {
                    // Storing one height makes the height array exist, and that array is what the
                    // next call has to grow.
                    AListe.SetRowHeights(0, 7);
                    AListe.SetRowCount(TEtendueListe::KCompteMax + 1);
                  },
                  "Grille trop grande pour l'opération"}),
    [](const testing::TestParamInfo<TCasRefus>& AInfo) { return AInfo.param.Nom; });

TEST(ListeGrilleTest, CountsKeepTheFixedZonesWithinThem) {
  essai::AssurerApplication();
  TListeEssai liste;
  EXPECT_EQ(liste.size(), QSize(320, 95));
  int nombreLignesChange = 0;
  liste.OnRowCountChanged = [&nombreLignesChange](QObject*) { ++nombreLignesChange; };
  // Fixing all 5 rows is accepted; the current row then becomes 5, one past the last index.
  liste.SetFixedRows(5);
  EXPECT_EQ(liste.FixedRows(), 5);
  EXPECT_EQ(liste.Row(), 5);
  liste.SetRowCount(5);
  // One notification has come by now, although the count has been 5 throughout.
  EXPECT_EQ(nombreLignesChange, 1);
  // The count never drops below 1, and that single row may remain fixed.
  liste.SetRowCount(0);
  EXPECT_EQ(liste.RowCount(), 1);
  EXPECT_EQ(liste.FixedRows(), 1);
  liste.SetRightFixedCols(1);
  // Columns are stricter than rows: one must stay free, so with a single column both fixed zones
  // fall to 0.
  liste.SetColCount(0);
  EXPECT_EQ(liste.FixedCols(), 0);
  EXPECT_EQ(liste.RightFixedCols(), 0);
  liste.SetColCount(-3);
  EXPECT_EQ(liste.ColCount(), 1);
  liste.SetColCount(4);
  liste.SetFixedCols(2);
  // Going from 4 to 2 columns cuts the 2 fixed ones to 1, again to leave a free column.
  liste.SetColCount(2);
  EXPECT_EQ(liste.FixedCols(), 1);
  // SansSelection excludes multiple selection, so AvecMultiSelec is removed from the pair.
  liste.SetZavOptions(AvecMultiSelec | SansSelection);
  EXPECT_EQ(liste.ZavOptions(), SansSelection);
  // The creation option needs a fixed row and brings one back when there is none.
  liste.SetFixedRows(0);
  liste.SetZavOptions(AvecCreation);
  EXPECT_EQ(liste.FixedRows(), 1);
}

TEST(ListeGrilleTest, WidthsHaveTheirDefaultAndMinimum) {
  essai::AssurerApplication();
  TListeEssai liste;
  int notifications = 0;
  liste.OnColWidthsChanged = [&notifications](QObject*) { ++notifications; };
  // The loop deliberately goes one past both ends: reading columns -1 and 5 returns the default
  // width instead of refusing.
  for (int32_t colonne = -1; colonne <= 5; ++colonne) {
    EXPECT_EQ(liste.GetColWidths(colonne), 64) << colonne;
  }
  EXPECT_FALSE(liste.ColWidthsStockees());
  // The request for 3 is raised to the initial minimum of 5.
  liste.SetColWidths(2, 3);
  EXPECT_EQ(liste.GetColWidths(2), 5);
  EXPECT_EQ(liste.GetColWidths(1), 64);
  EXPECT_EQ(notifications, 1);
  liste.SetColWidths(1, 30);
  // A higher minimum lifts the stored widths below it, 30 and 5 to 40, and leaves 64 alone.
  liste.SetDefaultMinColWidth(40);
  EXPECT_EQ(liste.GetColWidths(1), 40);
  EXPECT_EQ(liste.GetColWidths(2), 40);
  EXPECT_EQ(liste.GetColWidths(3), 64);
  EXPECT_EQ(liste.DefaultColWidth(), 64);
  // A new default discards the stored widths, yet a column still reads 40 because the minimum
  // outranks the default of 20.
  liste.SetDefaultColWidth(20);
  EXPECT_FALSE(liste.ColWidthsStockees());
  EXPECT_EQ(liste.GetColWidths(3), 40);
  // without stored widths a higher minimum stores them, raised, and keeps the default
  TListeEssai autre;
  autre.SetDefaultMinColWidth(2);
  autre.SetDefaultColWidth(3);
  autre.SetDefaultMinColWidth(10);
  EXPECT_TRUE(autre.ColWidthsStockees());
  EXPECT_EQ(autre.DefaultColWidth(), 3);
  EXPECT_EQ(autre.GetColWidths(4), 10);
  // Row heights have no such minimum: 1 is kept as given.
  liste.SetRowHeights(2, 1);
  EXPECT_EQ(liste.GetRowHeights(2), 1);
  EXPECT_TRUE(liste.GetTabStops(3));
  liste.SetTabStops(3, false);
  EXPECT_FALSE(liste.GetTabStops(3));
}

struct TCasPoint {
  int32_t X;
  int32_t Y;
  TListCoord Cellule;
};

// Cell 0 covers x from 0 to 64, line included, so 65 is already column 1. At (299, 79) the column
// is 299 / 65 = 4 and the row 79 / 20 = 3. A point outside the client area gives {-1, -1}.
TEST(ListeGrilleTest, APointFindsItsCellAndALineBelongsToTheCellBeforeIt) {
  essai::AssurerApplication();
  TListeEssai liste;
  liste.resize(300, 80);
  // columns of 64 + 1, rows of 19 + 1: four rows fit in 80 pixels
  const TCasPoint cas[] = {
      {-1, 10, {-1, -1}}, {10, -1, {-1, -1}}, {10, 10, {0, 0}},    {64, 19, {0, 0}},
      {65, 20, {1, 1}},   {299, 79, {4, 3}},  {300, 10, {-1, -1}}, {10, 80, {-1, -1}},
  };
  for (const TCasPoint& point : cas) {
    EXPECT_EQ(liste.CelluleSousPoint(point.X, point.Y), point.Cellule)
        << point.X << ", " << point.Y;
  }
  // Two rows end at y = 40, so a point at 50 is inside the window but on no cell.
  liste.SetRowCount(2);
  EXPECT_EQ(liste.CelluleSousPoint(10, 50), (TListCoord{-1, -1}));
  liste.SetRowCount(5);
  // Past the fixed column and row, the first cell shown is now (3, 2). A point in the fixed zone
  // still finds cell (0, 0).
  liste.DefinirTopLeft(3, 2);
  EXPECT_EQ(liste.CelluleSousPoint(70, 25), (TListCoord{3, 2}));
  EXPECT_EQ(liste.CelluleSousPoint(10, 10), (TListCoord{0, 0}));
}

TEST(ListeGrilleTest, ABlockIsCutToWhatIsVisible) {
  essai::AssurerApplication();
  TListeEssai liste;
  liste.resize(300, 80);
  const TInfosDessin infos = liste.CalculerInfosDessin();
  EXPECT_EQ(infos.Horz.LimiteFixe, 65);
  // Column 3 ends at 4 * 65 = 260 and is the last one wholly visible. Column 4 would end at 325,
  // so the grid limit is cut to the 300 pixels of the window.
  EXPECT_EQ(infos.Horz.DerniereVisible, 3);
  EXPECT_EQ(infos.Horz.LimiteGrille, 300);
  EXPECT_EQ(liste.VisibleColCount(), 3);
  EXPECT_EQ(liste.RectCellule(1, 1), QRect(65, 20, 64, 19));
  // the right column is partly visible: the block ends at the client width
  EXPECT_EQ(liste.RectBloc(1, 1, 4, 1, false), QRect(65, 20, 235, 19));
  // With the last argument true the closing lines are counted: 2 * 65 = 130 and 2 * 20 = 40.
  EXPECT_EQ(liste.RectBloc(1, 1, 2, 2, true), QRect(65, 20, 130, 40));
  // A block whose end comes before its start gives an empty rectangle.
  EXPECT_TRUE(liste.RectBloc(2, 1, 1, 1, false).isEmpty());
  // Columns 1 and 2 are now scrolled out, so a block made only of them is empty, and one that
  // reaches column 3 is cut to that column, drawn right after the fixed one.
  liste.DefinirTopLeft(3, 1);
  EXPECT_TRUE(liste.RectBloc(1, 1, 2, 1, false).isEmpty());
  EXPECT_EQ(liste.RectBloc(1, 1, 3, 1, false), QRect(65, 20, 64, 19));
  EXPECT_EQ(liste.RectCellule(0, 0), QRect(0, 0, 64, 19));
}

TEST(ListeGrilleTest, ARefusedCellLeavesTheCurrentCellAndTheAnchor) {
  essai::AssurerApplication();
  TListeEssai liste;
  int clics = 0;
  liste.OnClick = [&clics](QObject*) { ++clics; };
  liste.FocusCell(2, 3, true);
  EXPECT_EQ(liste.Courante(), (TListCoord{2, 3}));
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(liste.CouranteMontree());
  // with a range the anchor stays unless asked to follow
  liste.MoveCurrent(3, 4, false, true);
  EXPECT_EQ(liste.Ancre(), (TListCoord{2, 3}));
  // Without goRangeSelect there is no range to anchor, so the anchor follows the current cell even
  // when the argument is false.
  liste.SetOptions(static_cast<TListOptions>(liste.Options() & ~goRangeSelect));
  liste.MoveCurrent(1, 2, false, true);
  EXPECT_EQ(liste.Ancre(), (TListCoord{1, 2}));
  // The handler refuses through its reference parameter. The next move asks for the anchor as
  // well, which shows that the refusal comes before either is changed.
  liste.OnSelectCell = [](QObject*, int32_t, int32_t, bool& APossible) { APossible = false; };
  liste.MoveCurrent(4, 4, true, true);
  EXPECT_EQ(liste.Courante(), (TListCoord{1, 2}));
  EXPECT_EQ(liste.Ancre(), (TListCoord{1, 2}));
}

TEST(ListeGrilleTest, SelectedRowsAreCountedFromOne) {
  essai::AssurerApplication();
  TListeEssai liste;
  // The rows are added in descending order and read back in ascending order. Ranks start at 1, and
  // a rank outside the selection, 0 or 3 here, returns 0.
  liste.Selectionner(7);
  liste.Selectionner(3);
  EXPECT_EQ(liste.GetLigneSelectionnee(0), 0U);
  EXPECT_EQ(liste.GetLigneSelectionnee(1), 3U);
  EXPECT_EQ(liste.GetLigneSelectionnee(2), 7U);
  EXPECT_EQ(liste.GetLigneSelectionnee(3), 0U);
  EXPECT_EQ(liste.NumeroLigne(liste.FixedRows()), 1);
}

TEST(ListeGrilleTest, TheOwnerIsTheFirstFormOrFrameAbove) {
  essai::AssurerApplication();
  QWidget forme;
  // The objects made with new belong to their Qt parents and are deleted with forme, so nothing is
  // freed by hand. The search for the container passes over the plain widget and stops at the
  // frame.
  auto* cadre = new TQSFrame(&forme);
  auto* panneau = new QWidget(cadre);
  auto* liste = new TListeEssai(panneau);
  EXPECT_EQ(liste->Conteneur(), cadre);
  auto* directe = new TListeEssai(&forme);
  EXPECT_EQ(directe->Conteneur(), &forme);
}

TEST(EtendueListeTest, ChangesAreBoundedAndMovesShiftTheEntries) {
  TEtendueListe etendue;
  // Nothing is stored yet, so the default passed as last argument comes back.
  EXPECT_EQ(etendue.Lire(0, 3, 9), 9);
  // The first write creates the 3 entries filled with 9, then sets entry 1 to 5.
  etendue.Ecrire(1, 5, 3, 9);
  EXPECT_EQ(etendue.Compte(), 3);
  EXPECT_EQ(etendue.Lire(1, 3, 9), 5);
  EXPECT_EQ(etendue.Lire(1, 1, 9), 9);
  EXPECT_EQ(Refus([&] { etendue.Changer(4, 1, 0); }), "Index de grille hors limites");
  EXPECT_EQ(Refus([&] { etendue.Changer(-1, 1, 0); }), "Index de grille hors limites");
  EXPECT_EQ(Refus([&] { etendue.Changer(3, -4, 0); }), "Trop de lignes ou colonnes supprimées");
  // The limit applies to the resulting count: 3 entries plus KCompteMax exceed it.
  EXPECT_EQ(Refus([&] { etendue.Changer(3, TEtendueListe::KCompteMax, 0); }),
            "Grille trop grande pour l'opération");
  // Growing fills the new places with 2, giving 9, 5, 9, 2, 2. Moving entry 1 to place 4 shifts
  // those between down by one: 9, 9, 2, 2, 5.
  etendue.Redimensionner(5, 2);
  etendue.Deplacer(1, 4);
  for (const auto& [indice, valeur] : {std::pair{0, 9}, {1, 9}, {2, 2}, {3, 2}, {4, 5}}) {
    EXPECT_EQ(etendue.Lire(indice, 5, 0), valeur) << indice;
  }
  // The reverse move takes the 5 back to the front and shifts the others up: 5, 9, 9, 2, 2.
  etendue.Deplacer(4, 0);
  EXPECT_EQ(etendue.Lire(0, 5, 0), 5);
  EXPECT_EQ(etendue.Lire(1, 5, 0), 9);
  // Resizing to zero also removes the storage, which is not the same as keeping an empty array.
  etendue.Redimensionner(0, 0);
  EXPECT_FALSE(etendue.Existe());
}

// A positive Nombre inserts that many rows at Position and a negative one removes them from there.
struct TCasModifierLignes {
  const char* Nom;
  int32_t Position;
  int32_t Nombre;
  int32_t CouranteAvant;
  int32_t Lignes;
  std::vector<int32_t> Hauteurs;
  int32_t CouranteApres;
};

class ModifierLignesTest : public testing::TestWithParam<TCasModifierLignes> {};

// Ten rows, the height of row r being 20 + r where stored.
TEST_P(ModifierLignesTest, RowsInsertedOrRemovedTakeTheirHeightsAndMoveTheCurrentRow) {
  essai::AssurerApplication();
  const TCasModifierLignes& cas = GetParam();
  TListeEssai liste;
  liste.SetRowCount(10);
  // Distinct heights act as labels, so the result shows which rows survived and where they went.
  for (int32_t ligne = 0; ligne < 10; ++ligne) {
    liste.SetRowHeights(ligne, 20 + ligne);
  }
  liste.MoveCurrent(1, cas.CouranteAvant, true, false);
  liste.ModifierLignesColonnes(cas.Position, cas.Nombre, true);
  EXPECT_EQ(liste.RowCount(), cas.Lignes);
  EXPECT_EQ(liste.DecrireRowHeights(), cas.Hauteurs);
  EXPECT_EQ(liste.Courante().Y, cas.CouranteApres);
  EXPECT_EQ(liste.Courante().X, 1);
  // the selection is no part of it
  EXPECT_EQ(liste.NombreLignesSelectionnees(), 0U);
}

// Inserting 2 rows at 3 moves current row 6 to 8 and leaves row 2 in place; the new rows take the
// default 19. Removing rows 3 and 4 brings row 7 to 5, while current row 4, itself removed, falls
// back to position 3. When the last two of ten rows go, the current row stops at 7, the last one
// left.
INSTANTIATE_TEST_SUITE_P(
    Cas, ModifierLignesTest,
    testing::Values(
        TCasModifierLignes{
            "Insertion", 3, 2, 6, 12, {20, 21, 22, 19, 19, 23, 24, 25, 26, 27, 28, 29}, 8},
        TCasModifierLignes{"InsertionApresLaCourante",
                           3,
                           2,
                           2,
                           12,
                           {20, 21, 22, 19, 19, 23, 24, 25, 26, 27, 28, 29},
                           2},
        TCasModifierLignes{"RetraitDeLaCourante", 3, -2, 4, 8, {20, 21, 22, 25, 26, 27, 28, 29}, 3},
        TCasModifierLignes{
            "RetraitAvantLaCourante", 3, -2, 7, 8, {20, 21, 22, 25, 26, 27, 28, 29}, 5},
        TCasModifierLignes{"RetraitDeLaFin", 8, -2, 9, 8, {20, 21, 22, 23, 24, 25, 26, 27}, 7},
        TCasModifierLignes{"Rien", 3, 0, 6, 10, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, 6}),
    [](const testing::TestParamInfo<TCasModifierLignes>& AInfo) { return AInfo.param.Nom; });

TEST(ListeGrilleTest, ColumnsInsertedKeepTheStoredWidthsOfTheOthers) {
  essai::AssurerApplication();
  TListeEssai liste;
  // without stored widths nothing is stored afterwards either
  liste.ModifierLignesColonnes(1, 1, false);
  EXPECT_EQ(liste.ColCount(), 6);
  EXPECT_TRUE(liste.DecrireColWidths().empty());
  liste.SetColWidths(2, 80);
  liste.MoveCurrent(3, 1, true, false);
  // Two columns inserted at 1 push the stored 80 from index 2 to 4 and the current column from 3
  // to 5.
  liste.ModifierLignesColonnes(1, 2, false);
  EXPECT_EQ(liste.ColCount(), 8);
  EXPECT_EQ(liste.DecrireColWidths(), (std::vector<int32_t>{64, 64, 64, 64, 80, 64, 64, 64}));
  EXPECT_EQ(liste.Courante().X, 5);
  // This removes the 80 itself. The seven widths left are still described, although they now equal
  // the default.
  liste.ModifierLignesColonnes(4, -1, false);
  EXPECT_EQ(liste.DecrireColWidths(), (std::vector<int32_t>{64, 64, 64, 64, 64, 64, 64}));
  EXPECT_EQ(liste.Courante().X, 4);
}

TEST(ListeGrilleTest, StoredExtentsAreDescribedOncePerEntryAndReadBackThroughTheirSetters) {
  essai::AssurerApplication();
  TListeEssai liste;
  EXPECT_TRUE(liste.DecrireColWidths().empty());
  EXPECT_TRUE(liste.DecrireRowHeights().empty());
  liste.SetColWidths(2, 80);
  liste.SetRowHeights(1, 30);
  const std::vector<int32_t> largeurs{64, 64, 80, 64, 64};
  EXPECT_EQ(liste.DecrireColWidths(), largeurs);
  EXPECT_EQ(liste.DecrireRowHeights(), (std::vector<int32_t>{19, 30, 19, 19, 19}));

  // an ancestor with the same entries needs no description; another count or entry does
  TListeEssai ancetre;
  ancetre.SetColWidths(2, 80);
  EXPECT_TRUE(liste.DecrireColWidths(&ancetre).empty());
  // The ancestor has no stored heights, so the whole description is needed.
  EXPECT_EQ(liste.DecrireRowHeights(&ancetre), (std::vector<int32_t>{19, 30, 19, 19, 19}));
  ancetre.SetColWidths(3, 70);
  EXPECT_EQ(liste.DecrireColWidths(&ancetre), largeurs);
  // Putting 64 back makes the ancestor's entries match again, so what differs afterwards is only
  // its sixth column.
  ancetre.SetColWidths(3, 64);
  ancetre.SetColCount(6);
  EXPECT_EQ(liste.DecrireColWidths(&ancetre), largeurs);

  // read back: the minimum still holds and entries past the columns are left out
  TListeEssai lue;
  lue.SetColCount(4);
  // Six entries are read for 4 columns: 3 is raised to the minimum of 5 and the last two are
  // ignored.
  lue.LireColWidths({3, 90, 80, 64, 64, 100});
  EXPECT_EQ(lue.DecrireColWidths(), (std::vector<int32_t>{5, 90, 80, 64}));
  // Reading fewer entries than rows leaves the rest at the default 19, and the height of 3 is not
  // raised.
  lue.LireRowHeights({3, 30});
  EXPECT_EQ(lue.DecrireRowHeights(), (std::vector<int32_t>{3, 30, 19, 19, 19}));
}

}  // namespace
}  // namespace calvane
