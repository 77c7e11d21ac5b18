// The walk over every cell that the export records.

#include "ui/listes/ZavCustomAbstractList.h"

namespace calvane {

void TZavCustomAbstractList::ParcourirExport(
    TCanevasListe& ACanevas, const std::function<void(int32_t ACol, int32_t ARow)>& AAvantCellule,
    const std::function<void(int32_t ACol, int32_t ARow)>& AApresCellule,
    const std::function<void(int32_t ARow)>& AFinLigne) {
  // The scroll position is saved before it is overwritten, because retablir needs the old value.
  const TListCoord topLeft = FTopLeft;
  bool sauve = false;
  // The destructor puts back the canvas pointer and the scroll position on every way out,
  // including an exception thrown by a cell callback.
  struct TRetablir {
    TZavCustomAbstractList* Liste;
    TListCoord TopLeft;
    ~TRetablir() {
      Liste->FCanevasExport = nullptr;
      Liste->FTopLeft = TopLeft;
    }
  } retablir{this, topLeft};
  FCanevasExport = &ACanevas;
  // Directly: nothing is repainted or told.
  FTopLeft = {FFixedCols, FFixedRows};
  // The limits come from the export size, not from the window, so cells outside the visible area
  // are walked too.
  const TInfosDessin infos = CalculerInfosDessin(KTailleExport, KTailleExport);
  int32_t haut = 0;
  for (int32_t ligne = 0; ligne < FRowCount && haut < infos.Vert.LimiteGrille; ++ligne) {
    if (ligne >= FFixedRows) {
      // The data cursor must reach the row before its cells are drawn.
      AvancerCurseurDonnees(sauve, {0, ligne});
    }
    const int32_t hauteur = GetRowHeights(ligne);
    int32_t gauche = 0;
    for (int32_t colonne = 0; colonne < FColCount && gauche < infos.Horz.LimiteGrille; ++colonne) {
      QRect rect(gauche, haut, GetColWidths(colonne), hauteur);
      AAvantCellule(colonne, ligne);
      DrawCell(colonne, ligne, rect, ligne < FFixedRows || colonne < FFixedCols ? gdFixed : 0);
      AApresCellule(colonne, ligne);
      // The width is asked for again and not read from rect, which DrawCell receives as a
      // modifiable object.
      gauche += GetColWidths(colonne) + infos.Horz.LargeurLigne;
    }
    AFinLigne(ligne);
    haut += hauteur + infos.Vert.LargeurLigne;
  }
  if (sauve && SurRestaurerPointeurs) {
    SurRestaurerPointeurs(this);
  }
}

}  // namespace calvane
