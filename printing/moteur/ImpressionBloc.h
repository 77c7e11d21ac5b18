#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "printing/moteur/ImpressionOptions.h"

namespace calvane {

// The column layout that list and grid printables give to their blocks.
class TColonnesImprimable {
 public:
  virtual ~TColonnesImprimable() = default;
  virtual int32_t GetNbColonnes() const = 0;
  // Distance of the column's left edge from the block's; the column after the last gives the
  // right edge of the last.
  virtual int32_t GetOffsetColonne(int32_t ANum) const = 0;
  virtual int32_t GetLargeurColonne(int32_t ANum) const = 0;
  virtual void SetLargeurVisible(int32_t AValeur) { FLargeurVisible = AValeur; }
  int32_t LargeurVisible() const { return FLargeurVisible; }

 protected:
  int32_t FLargeurVisible = 0;
};

// A rectangle of the current page lent to a printable, drawn by rows of a cell height below a
// reference line and by columns.
class TBlocImpression {
 public:
  TCanvas* FCanvas = nullptr;
  TRect FRect;
  TSize FTaille;
  int32_t FReserve = 0;
  int32_t FHauteurCellule = 0;
  int32_t FNumLigneRef = 0;
  int32_t FPosLigneRef = 0;
  TColonnesImprimable* FColonnes = nullptr;

  TCanvas& Canvas() const { return *FCanvas; }
  void Reset(TCanvas& ACanvas, const TRect& ARect);
  void InitPositions();
  // -1: the height left below the reference line and above the reserve.
  void SetHauteurCellule(int32_t AValeur);
  void SetColonnes(TColonnesImprimable* AValeur);
  int32_t NbLignesLibres() const;
  void SetNbLignesLibres(int32_t AValeur);
  void AvancerLigneRef(int32_t ADeltaLignes, bool ANumeroSuit);
  void AvancerLigneRef(double ADeltaLignes);
  void AvancerALaReserve();
  TRect GetCellulesParNombre(int32_t ANumLigne, int32_t ANumCol, int32_t ANbLignes,
                             int32_t ANbCols) const;
  TRect GetCellulesParRange(int32_t ANumLigne1, int32_t ANumCol1, int32_t ANumLigne2,
                            int32_t ANumCol2) const;
  TRect GetCellule(int32_t ANumLigne, int32_t ANumCol) const;
  TRect GetLignes(int32_t ANumLigne, int32_t ANbLignes) const;
  // EExceptionImpressionAnnoncee when the rectangle is not inside the block.
  void EncadrerRect(const TRect& ARect, TypeTraitsCellule ATraits) const;
  void PeindreRect(const TRect& ARect, TColor AColor) const;
  int32_t PremierPixelYLibre() const { return FRect.Top + FPosLigneRef; }
};

// Splits a sheet into equal cut-sheet copies.
class TRepartiteurBloc {
 public:
  virtual ~TRepartiteurBloc() = default;
  // Copies across (cx) and down (cy).
  virtual TSize RepartirBlocs(int32_t ANbBlocTotal, TPrinterOrientation AOrientation) const;
  // The counts whose grid has no empty cell.
  virtual std::vector<uint8_t> NbExactsPourRepartirBlocs() const;
};

// The page-number rectangles that printables reserve; the report writes the numbers at the
// end of a run.
class TReservationRectsNumeroPage {
 public:
  struct TypeCouple {
    int32_t NumeroPage = 0;
    TRect Rect;
  };

  TPoliceImpression FPolice{"Arial", 8, 3};
  TAlignment FAlignement = taRightJustify;
  TFontStyles FStyle = 0;
  bool FAvecPageTotale = true;
  bool FLibellePage = true;
  bool FAvecPageDeDocumentUnique = false;

  void Vider() { FCouples.clear(); }
  int32_t NombreElements() const { return static_cast<int32_t>(FCouples.size()); }
  bool AjouterPage(int32_t ANumeroPage);
  TRect DernierRect() const;
  void SetDernierRect(const TRect& ARect);
  TRect GetRectPageNumero(int32_t ANumeroPage) const;
  static TRect RectParDefaut() { return {}; }
  static std::string StrPage() { return "Page"; }
  int32_t LargeurTexteEnPixels(TCanvas& ACanvas) const;

 private:
  std::vector<TypeCouple> FCouples;
};

}  // namespace calvane
