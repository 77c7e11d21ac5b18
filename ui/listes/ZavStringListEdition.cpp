// Creating and modifying rows by handing one cell at a time to its column's edit procedure.

#include <algorithm>

#include "ui/listes/ZavStringList.h"

namespace calvane {

namespace {

// Steps from the cell just edited to the next one, X in columns and Y in rows. LancerCreation uses
// X alone, as it stays on one row; LancerModification uses both. {0, 0} asks for the same cell
// again.
struct TOffsetsDefaut {
  TListCoord Creation;
  TListCoord Modification;
};

// By exit key, in the order of the keys.
constexpr TOffsetsDefaut KOffsets[] = {
    {{0, 0}, {0, 0}},  {{1, 0}, {0, 1}}, {{1, 0}, {1, 0}},  {{0, 0}, {-1, 0}},
    {{0, 0}, {0, -1}}, {{0, 0}, {0, 1}}, {{0, 0}, {-1, 0}}, {{0, 0}, {1, 0}},
    {{0, 0}, {0, -1}}, {{0, 0}, {0, 1}}, {{0, 0}, {-1, 0}}, {{0, 0}, {1, 0}},
};

}  // namespace

void TZavStringList::EditerCellule(TInfoColonne* AColonne, int32_t ACol, int32_t ARow,
                                   bool& AContinuerEdition, TypeToucheDeValidation& AToucheFinale) {
  AColonne->AppliquerProcedureEdition(ACol, ARow, AToucheFinale, AContinuerEdition);
}

void TZavStringList::ContinuerEdition(TListCoord ACellule, TypeToucheDeValidation AToucheFinale,
                                      TListCoord& AOffsetSuivant) {
  // A handler replaces the table altogether. Both callers pass in {0, 0}, so a handler that leaves
  // the offset alone gets the same cell again.
  if (SurContinuerEdition) {
    SurContinuerEdition(this, ACellule, AToucheFinale, AOffsetSuivant);
    return;
  }
  // A key beyond the table takes the last entry. FOperationEnCours picks the half, so it has to be
  // set before the first cell is edited: entry 1 goes to the next column in creation but to the
  // row below in modification.
  const TOffsetsDefaut& offsets =
      KOffsets[std::min<size_t>(AToucheFinale, std::size(KOffsets) - 1)];
  AOffsetSuivant = FOperationEnCours == AvecCreation ? offsets.Creation : offsets.Modification;
}

void TZavStringList::TerminerEdition() {
  if (SurTerminerEdition) {
    SurTerminerEdition(this);
  }
}

// True sends LancerCreation round again for another row; that is also the answer without a
// handler.
bool TZavStringList::TerminerCreation() {
  return SurTerminerCreation ? SurTerminerCreation(this) : true;
}

// The flag comes down even when the procedure raises.
void TZavStringList::EditerUneCellule(TInfoColonne* AColonne, int32_t ACol, int32_t ARow,
                                      TypeToucheDeValidation& AToucheFinale, bool& AContinuer) {
  MoveCurrent(ACol, ARow, true, true);
  MontrerCellule(ACol, ARow);
  AToucheFinale = tvRetour;
  AContinuer = true;
  // The cell shows white under the field, and is painted again as it is once the edit ends.
  struct TFinCellule {
    TZavStringList& Liste;
    ~TFinCellule() {
      Liste.FEditionModale = false;
      // The rectangle is computed from FCelluleBlanche, so this must come before the reset to {-1,
      // -1}, which stands for no white cell.
      if (Liste.FCelluleBlanche.X >= 0) {
        Liste.update(Liste.RectCellule(Liste.FCelluleBlanche.X, Liste.FCelluleBlanche.Y));
      }
      Liste.FCelluleBlanche = {-1, -1};
    }
  } fin{*this};
  FCelluleBlanche = {ACol, ARow};
  FEditionModale = true;
  // Unlike update(), repaint() draws at once, so the cell is already white when the edit procedure
  // takes over. FCelluleBlanche must be set by then.
  repaint(RectCellule(ACol, ARow));
  EditerCellule(AColonne, ACol, ARow, AContinuer, AToucheFinale);
}

bool TZavStringList::ColonneAfficheeEditable(int32_t ACol) const {
  // Grid columns count from 0 and displayed ranks from 1, so column 0 is rank 1. A null column
  // counts as not editable.
  const TInfoColonne* colonne = GetColParRangAffiche(ACol + 1);
  return colonne != nullptr && colonne->EditableAvecProcedureEdition();
}

namespace {

// The list leaves its editing state however the loop ends.
struct TFinEdition {
  // Refers to the list's own field. It is cleared before Retablir runs, so the options change and
  // the repaint happen with no operation under way.
  uint8_t& Operation;
  std::function<void()> Retablir;
  ~TFinEdition() {
    Operation = 0;
    Retablir();
  }
};

}  // namespace

void TZavStringList::LancerCreation(TListCoord ACellule) {
  if (!RequeteCreation(ACellule)) {
    if (OnClick) {
      OnClick(this);
    }
    return;
  }
  const auto limiter = [this](TListCoord ACoord) {
    return TListCoord{std::clamp(ACoord.X, 0, std::max(0, ColCount() - 1)),
                      std::clamp(ACoord.Y, 0, std::max(0, RowCount() - 1))};
  };
  // Taken before the first edit, because EditerUneCellule moves the current cell to the creation
  // row. Clamping turns row 9 of 8 rows into 7, and gives 0 in an empty grid.
  const TListCoord memoire = limiter(Courante());
  FOperationEnCours = AvecCreation;
  SetOptions(static_cast<TListOptions>((Options() & ~goRangeSelect) | goEditing));
  const TFinEdition fin{
      FOperationEnCours, [this] {
        SetOptions(static_cast<TListOptions>((Options() & ~goEditing) | goRangeSelect));
        InvaliderLigne(FixedRows() - 1);
      }};
  const int32_t ligne = FixedRows() - 1;
  bool continuer = true;
  while (continuer) {
    DeselectionnerTout();
    int32_t position = 1;
    bool trouve = false;
    while (continuer && position >= 1 && position <= NombreColonnes()) {
      // The columns in the order they were added.
      TInfoColonne* colonne = GetColParNum(position);
      const int32_t affiche = GetRangAfficheColParNum(position);
      // Rank 0 means the column is not shown. With columns 1 to 3 and 2 hidden, an offset of 1
      // from column 1 lands on 2 and passes on to 3.
      if (affiche == 0 || !colonne->EditableAvecProcedureEdition()) {
        ++position;
        continue;
      }
      trouve = true;
      TypeToucheDeValidation touche = tvRetour;
      EditerUneCellule(colonne, affiche - 1, ligne, touche, continuer);
      if (continuer) {
        TListCoord offset{0, 0};
        ContinuerEdition({affiche - 1, ligne}, touche, offset);
        position += offset.X;
      }
    }
    // With no column to edit, the default answer of TerminerCreation would keep this loop turning
    // forever.
    if (!trouve) {
      break;
    }
    continuer = TerminerCreation();
    // Clamped again, since the handlers may have changed the number of rows or columns.
    const TListCoord retour = limiter(memoire);
    MoveCurrent(retour.X, retour.Y, true, true);
    MontrerCellule(retour.X, retour.Y);
  }
  // Runs before fin is destroyed, so SurTerminerEdition is called while FOperationEnCours is still
  // set.
  TerminerEdition();
}

void TZavStringList::LancerModification(TListCoord ACellule) {
  if (!RequeteModification(ACellule)) {
    return;
  }
  Modification();
  FOperationEnCours = AvecModification;
  SetOptions(static_cast<TListOptions>((Options() & ~goRangeSelect) | goEditing));
  const TFinEdition fin{
      FOperationEnCours,
      [this] { SetOptions(static_cast<TListOptions>((Options() & ~goEditing) | goRangeSelect)); }};
  if (!ColonneAfficheeEditable(ACellule.X)) {
    return;
  }
  TListCoord cellule = ACellule;
  while (true) {
    TypeToucheDeValidation touche = tvRetour;
    bool continuer = true;
    // No hint over the cell being typed in.
    SupprimerHints();
    try {
      EditerUneCellule(GetColParRangAffiche(cellule.X + 1), cellule.X, cellule.Y, touche,
                       continuer);
    } catch (...) {
      RendreHints();
      throw;
    }
    RendreHints();
    bool suivante = false;
    TListCoord prochaine = cellule;
    if (continuer) {
      TListCoord offset{0, 0};
      ContinuerEdition(cellule, touche, offset);
      prochaine = {cellule.X + offset.X, cellule.Y + offset.Y};
      // The target must lie inside the grid and below the fixed rows; a step down from the last
      // row therefore ends the edit.
      if (prochaine.X >= 0 && prochaine.X < ColCount() && prochaine.Y >= FixedRows() &&
          prochaine.Y < RowCount()) {
        if (offset.X == 1 || offset.X == -1) {
          // The next editable column in that direction.
          for (int32_t colonne = cellule.X + offset.X; colonne >= 0 && colonne < ColCount();
               colonne += offset.X) {
            // From column 2 with an offset of 1, a column 3 that is not editable is passed over
            // for column 4. If none is found before the edge, the edit ends.
            if (ColonneAfficheeEditable(colonne)) {
              prochaine.X = colonne;
              suivante = true;
              break;
            }
          }
        } else {
          // A vertical move or a wider jump must land exactly on an editable column; nothing is
          // searched beyond it.
          suivante = ColonneAfficheeEditable(prochaine.X);
        }
      }
    }
    if (!suivante) {
      TerminerEdition();
      break;
    }
    cellule = prochaine;
    SelectionnerLigneEditee(cellule);
  }
}

}  // namespace calvane
