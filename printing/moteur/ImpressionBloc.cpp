/*
 * Maps row and column numbers to page rectangles inside a block, lays out several copies on a
 * sheet, and keeps the rectangles set aside for page numbers. Reset gives a block its canvas and
 * area and must come before the other calls. Cell rectangles are then computed from three shared
 * values, the reference line's position, its row number and the row height, so changing one moves
 * the rectangles asked for later. Drawing is handed to TDessinImp.
 */
#include "printing/moteur/ImpressionBloc.h"

#include <algorithm>
#include <cmath>

#include "printing/moteur/ImpressionExceptions.h"

namespace calvane {

void TBlocImpression::Reset(TCanvas& ACanvas, const TRect& ARect) {
  FCanvas = &ACanvas;
  FRect = ARect;
  FTaille = {ARect.Width(), ARect.Height()};
  InitPositions();
  FHauteurCellule = FTaille.cy;
  FColonnes = nullptr;
}

void TBlocImpression::InitPositions() {
  FNumLigneRef = 0;
  FPosLigneRef = 0;
  FReserve = 0;
}

void TBlocImpression::SetHauteurCellule(int32_t AValeur) {
  // In a block 1000 high with a reserve of 100 and the reference line at 300, -1 gives 600.
  FHauteurCellule = AValeur == -1 ? FTaille.cy - FReserve - FPosLigneRef : AValeur;
}

void TBlocImpression::SetColonnes(TColonnesImprimable* AValeur) {
  FColonnes = AValeur;
  if (FColonnes != nullptr) FColonnes->SetLargeurVisible(FTaille.cx);
}

int32_t TBlocImpression::NbLignesLibres() const {
  if (FHauteurCellule == 0) return 0;
  // Division drops the partial row: 650 pixels left with rows of 200 give 3.
  return (FTaille.cy - FReserve - FPosLigneRef) / FHauteurCellule;
}

void TBlocImpression::SetNbLignesLibres(int32_t AValeur) {
  if (AValeur != 0) FHauteurCellule = (FTaille.cy - FReserve - FPosLigneRef) / AValeur;
}

// With ANumeroSuit a row number keeps its rectangle after the move; without it the same number
// lands lower. With rows of 20 and an advance of 2 from 0, row 2 stays at 40 in the first case and
// goes to 80 in the second.
void TBlocImpression::AvancerLigneRef(int32_t ADeltaLignes, bool ANumeroSuit) {
  FPosLigneRef += ADeltaLignes * FHauteurCellule;
  if (ANumeroSuit) FNumLigneRef += ADeltaLignes;
}

void TBlocImpression::AvancerLigneRef(double ADeltaLignes) {
  FPosLigneRef += ArrondiImp(FHauteurCellule * ADeltaLignes);
}

// The reserve becomes row 0, a single row of its full height; the count of free rows is then 0.
void TBlocImpression::AvancerALaReserve() {
  FPosLigneRef = FTaille.cy - FReserve;
  FNumLigneRef = 0;
  FHauteurCellule = FReserve;
}

// Rows above the reference line get a negative offset. A negative ANbCols runs to the block's
// right edge, and a block without columns accepts only column 0 with -1.
TRect TBlocImpression::GetCellulesParNombre(int32_t ANumLigne, int32_t ANumCol, int32_t ANbLignes,
                                            int32_t ANbCols) const {
  TRect rect;
  rect.Top = FRect.Top + FPosLigneRef + (ANumLigne - FNumLigneRef) * FHauteurCellule;
  rect.Bottom = rect.Top + ANbLignes * FHauteurCellule;
  if (FColonnes == nullptr) {
    if (ANumCol != 0 || ANbCols != -1)
      throw EExceptionImpression("Colonnes demandées à un bloc qui n'en a pas");
    rect.Left = FRect.Left;
    rect.Right = FRect.Right;
    return rect;
  }
  rect.Left = FRect.Left + FColonnes->GetOffsetColonne(ANumCol);
  rect.Right =
      ANbCols >= 0 ? FRect.Left + FColonnes->GetOffsetColonne(ANumCol + ANbCols) : FRect.Right;
  return rect;
}

TRect TBlocImpression::GetCellulesParRange(int32_t ANumLigne1, int32_t ANumCol1, int32_t ANumLigne2,
                                           int32_t ANumCol2) const {
  // Both ends are included, so rows 2 to 4 make 3 rows.
  return GetCellulesParNombre(ANumLigne1, ANumCol1, ANumLigne2 - ANumLigne1 + 1,
                              ANumCol2 - ANumCol1 + 1);
}

TRect TBlocImpression::GetCellule(int32_t ANumLigne, int32_t ANumCol) const {
  return GetCellulesParNombre(ANumLigne, ANumCol, 1, 1);
}

TRect TBlocImpression::GetLignes(int32_t ANumLigne, int32_t ANbLignes) const {
  return GetCellulesParNombre(ANumLigne, 0, ANbLignes, -1);
}

void TBlocImpression::EncadrerRect(const TRect& ARect, TypeTraitsCellule ATraits) const {
  if (ATraits == 0) return;
  if (ARect.Left < FRect.Left || ARect.Top < FRect.Top || ARect.Right > FRect.Right ||
      ARect.Bottom > FRect.Bottom)
    throw EExceptionImpressionAnnoncee(
        "La zone d'impression déterminée par les paramètres d'impression (taille de police, "
        "marges ...) n'est pas suffisamment grande pour imprimer les grilles d'emplois du temps "
        "définies.");
  TDessinImp::EncadrerRect(*FCanvas, ARect, ATraits);
}

void TBlocImpression::PeindreRect(const TRect& ARect, TColor AColor) const {
  TDessinImp::PeindreRect(*FCanvas, ARect, AColor);
}

TSize TRepartiteurBloc::RepartirBlocs(int32_t ANbBlocTotal,
                                      TPrinterOrientation AOrientation) const {
  struct TypePalier {
    int32_t Jusqua;
    TSize Grille;
  };
  // Must stay in ascending order, since the first entry that is large enough wins: 7 copies take
  // the grid for 8, which is 2 by 4 in portrait. NbExactsPourRepartirBlocs repeats these counts
  // and has to change with them.
  static constexpr TypePalier KPaliers[] = {
      {1, {1, 1}},  {2, {1, 2}},  {3, {1, 3}},  {4, {2, 2}},  {6, {2, 3}},  {8, {2, 4}},
      {9, {3, 3}},  {10, {2, 5}}, {12, {3, 4}}, {15, {3, 5}}, {16, {4, 4}}, {18, {3, 6}},
      {20, {4, 5}}, {25, {5, 5}}, {36, {6, 6}}, {49, {7, 7}}, {64, {8, 8}}};
  TSize grille{1, 1};
  if (ANbBlocTotal >= 2 && ANbBlocTotal <= 64) {
    for (const TypePalier& palier : KPaliers) {
      if (ANbBlocTotal <= palier.Jusqua) {
        grille = palier.Grille;
        break;
      }
    }
  }
  if (AOrientation != TPrinterOrientation::poPortrait) std::swap(grille.cx, grille.cy);
  return grille;
}

std::vector<uint8_t> TRepartiteurBloc::NbExactsPourRepartirBlocs() const {
  return {1, 2, 3, 4, 6, 8, 9, 10, 12, 15, 16, 18, 20, 25, 36, 49, 64};
}

// A page already filed is refused and keeps its rectangle; a new one has an empty rectangle until
// SetDernierRect.
bool TReservationRectsNumeroPage::AjouterPage(int32_t ANumeroPage) {
  for (const TypeCouple& couple : FCouples)
    if (couple.NumeroPage == ANumeroPage) return false;
  FCouples.push_back({ANumeroPage, {}});
  return true;
}

TRect TReservationRectsNumeroPage::DernierRect() const {
  return FCouples.empty() ? RectParDefaut() : FCouples.back().Rect;
}

void TReservationRectsNumeroPage::SetDernierRect(const TRect& ARect) {
  if (!FCouples.empty()) FCouples.back().Rect = ARect;
}

TRect TReservationRectsNumeroPage::GetRectPageNumero(int32_t ANumeroPage) const {
  for (const TypeCouple& couple : FCouples)
    if (couple.NumeroPage == ANumeroPage) return couple.Rect;
  return RectParDefaut();
}

int32_t TReservationRectsNumeroPage::LargeurTexteEnPixels(TCanvas& ACanvas) const {
  const TPolice sauvegarde = ACanvas.Font;
  ACanvas.Font.Nom = FPolice.FNom;
  ACanvas.Font.Hauteur = -FPolice.TailleSouhaiteeEnPixels();
  ACanvas.Font.Style = FStyle;
  // A fixed sample is measured, so the width does not depend on the page number.
  std::string texte = FAvecPageTotale ? "99/99" : "99";
  if (FLibellePage) texte = StrPage() + " " + texte;
  const int32_t largeur = ACanvas.TextWidth(texte);
  ACanvas.Font = sauvegarde;
  return largeur;
}

}  // namespace calvane
