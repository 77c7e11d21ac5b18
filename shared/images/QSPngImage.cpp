/*
 * Flattens a picture with alpha onto a plain background colour, then marks that colour as
 * transparent, so that fully transparent pixels vanish when the result is drawn.
 */
#include "shared/images/QSPngImage.h"

namespace calvane {

void TQSPngImage::InitTransparentBitmap(TImage32& ABitmap, TColor ATransparentColor) const {
  ABitmap.Redimensionner(FImage.Largeur(), FImage.Hauteur());
  const TPinceau garde = ABitmap.Pinceau();
  ABitmap.Pinceau() = {ATransparentColor, TypeStylePinceau::Plein};
  ABitmap.RemplirRectangle(0, 0, FImage.Largeur(), FImage.Hauteur());
  const uint32_t fond = TImage32::PixelDeCouleur(ATransparentColor);
  for (int y = 0; y < FImage.Hauteur(); ++y)
    for (int x = 0; x < FImage.Largeur(); ++x) {
      const uint32_t pixel = FImage.Pixel(x, y), alpha = pixel >> 24;
      uint32_t resultat = 0xFF000000u;
      for (int decalage = 0; decalage <= 16; decalage += 8) {
        uint32_t avant = (pixel >> decalage) & 0xFF, dessous = (fond >> decalage) & 0xFF;
        // Adding 127 rounds to nearest: 200 at alpha 128 over 255 gives (25600 + 32385 + 127) /
        // 255 = 227. Alpha 0 gives exactly the background, which the transparent colour relies on.
        resultat |= ((avant * alpha + dessous * (255 - alpha) + 127) / 255) << decalage;
      }
      ABitmap.SetPixel(x, y, resultat);
    }
  ABitmap.SetTransparent(true, ATransparentColor);
  ABitmap.Pinceau() = garde;
}

}  // namespace calvane
