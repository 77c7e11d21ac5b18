#pragma once

#include "foundation/objet/Interface.h"
#include "shared/images/Image32.h"
#include "transport/associations/AssociationsCardinal.h"
#include "ui/skin/Geometrie2D.h"
#include "ui/skin/UtilitairesCouleur.h"

namespace calvane {

// Recolours a picture from one colour set into another: the paired colours are replaced
// exactly; any other coloured pixel keeps its relative value and saturation through two
// piecewise curves built from the pairs and takes the destination's hue.
class TBitmapChangeColor {
 public:
  TBitmapChangeColor();
  // A later pair of the same source replaces the earlier one.
  void AjouterCouleursEnCorrespondance(TColor AColorSrc, TColor AColorDest);
  // False for an empty picture.
  bool ChangeImage(TImage32& ABitmap);
  void Clear();

  bool FTransparent = true;
  bool FIgnoreGris = true;
  bool FChangeSeulementCouleursDuJeuDeCouleur = false;
  double FTeinte = 0;
  TColor ColorTransparent() const { return TUtilitairesCouleur::SetRGB(FColorTransparent); }
  void SetColorTransparent(TColor AColor) {
    FColorTransparent = TUtilitairesCouleur::GetRGB(AColor);
  }
  const TDroitesParMorceaux& CourbeValeur() const { return FCourbeValeur; }

 private:
  void ConstruireCourbes();
  // False when the pixel is to be left alone.
  bool Convertir(uint32_t APixel, uint32_t& ANouveau);

  TypeCouleurRGB FColorTransparent;
  TDroitesParMorceaux FCourbeValeur;
  TDroitesParMorceaux FCourbeSaturation;
  // Source colour to destination colour: the pairs, then the colours computed.
  TRef<TAssociationCardinalCardinal> FAssociationCouleurs;
  // The sources given as pairs (the association also caches computed colours).
  TRef<TAssociationCardinalCardinal> FPaires;
};

}  // namespace calvane
