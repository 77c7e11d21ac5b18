/*
 * Sizes, fills, draws and cuts out pictures held as one row-by-row pixel buffer, whose length must
 * stay width × height. Pixel and SetPixel do no range check, so the loops here clip the
 * coordinates before each access. Drawing and cutting out carry whole pixels from one picture to
 * the other, fourth byte included, without blending.
 */
#include "shared/images/Image32.h"

#include <algorithm>

namespace calvane {

void TImage32::Redimensionner(int ALargeur, int AHauteur, uint32_t APixel) {
  FLargeur = std::max(0, ALargeur);
  FHauteur = std::max(0, AHauteur);
  FPixels.assign(static_cast<size_t>(FLargeur) * static_cast<size_t>(FHauteur), APixel);
}

void TImage32::RemplirRectangle(int ALeft, int ATop, int ARight, int ABottom) {
  if (FPinceau.Style == TypeStylePinceau::Vide) return;
  const uint32_t pixel = PixelDeCouleur(FPinceau.Couleur);
  for (int y = std::max(0, ATop); y < std::min(FHauteur, ABottom); ++y)
    for (int x = std::max(0, ALeft); x < std::min(FLargeur, ARight); ++x) SetPixel(x, y, pixel);
}

void TImage32::Dessiner(const TImage32& ASource, int AX, int AY, bool ARespecterTransparence) {
  const bool cle = ARespecterTransparence && ASource.Transparent();
  for (int y = 0; y < ASource.Hauteur(); ++y) {
    if (AY + y < 0 || AY + y >= FHauteur) continue;
    for (int x = 0; x < ASource.Largeur(); ++x) {
      if (AX + x < 0 || AX + x >= FLargeur) continue;
      uint32_t pixel = ASource.Pixel(x, y);
      // The comparison leaves out the fourth byte, so a pixel of the transparent colour is skipped
      // whatever its alpha.
      if (cle && CouleurDePixel(pixel) == ASource.CouleurTransparente()) continue;
      SetPixel(AX + x, AY + y, pixel);
    }
  }
}

TImage32 TImage32::Copie(int AX, int AY, int ALargeur, int AHauteur) const {
  if (AX < 0 || AY < 0) return {};
  // With a width of 10, AX = 8 and ALargeur = 5 keep 2 columns; AX = 12 leaves -2, which becomes
  // 0.
  TImage32 copie(std::max(0, std::min(ALargeur, FLargeur - AX)),
                 std::max(0, std::min(AHauteur, FHauteur - AY)));
  for (int y = 0; y < copie.Hauteur(); ++y)
    for (int x = 0; x < copie.Largeur(); ++x) copie.SetPixel(x, y, Pixel(AX + x, AY + y));
  copie.SetTransparent(FTransparent, FCouleurTransparente);
  return copie;
}

}  // namespace calvane
