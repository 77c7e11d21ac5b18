/*
 * Turns decoded pictures into flat three-byte pixels and back, and resamples them, so that
 * transparency is gone before a JPEG is encoded. BitmapRVBDe flattens a picture,
 * RedimensionnerBitmap fills a destination whose sides the caller has chosen, and ImageDeBitmapRVB
 * wraps the pixels again for encoding. All of them walk the pixels row by row, with the blue byte
 * first.
 */
#include "storage/images/BitmapRVB.h"

#include <cmath>

#include "platform/images/ImageBitmap.h"

namespace calvane {

// A negative side becomes 0 before the product is taken, so the cast to size_t cannot turn it into
// a huge allocation. Largeur and Hauteur are declared before Pixels and so are already set when
// its size is computed.
TBitmapRVB::TBitmapRVB(int ALargeur, int AHauteur)
    : Largeur(ALargeur > 0 ? ALargeur : 0),
      Hauteur(AHauteur > 0 ? AHauteur : 0),
      Pixels(static_cast<size_t>(Largeur) * static_cast<size_t>(Hauteur) * 3, 0) {}

TBitmapRVB BitmapRVBDe(const TImageBitmap& AImage) {
  TBitmapRVB bitmap(AImage.Largeur(), AImage.Hauteur());
  const std::vector<uint32_t> pixels = AImage.PixelsARGB();
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint32_t alpha = pixels[i] >> 24;
    for (int canal = 0; canal < 3; ++canal) {
      // Channel 0 is the low byte, blue. The 127 rounds the division to the nearest value: black
      // at alpha 128 gives (0 + 255 * 127 + 127) / 255 = 127, and alpha 0 gives 255 whatever the
      // colour.
      const uint32_t valeur = (pixels[i] >> (8 * canal)) & 0xFFu;
      // Over white.
      bitmap.Pixels[i * 3 + canal] =
          static_cast<uint8_t>((valeur * alpha + 255u * (255u - alpha) + 127u) / 255u);
    }
  }
  return bitmap;
}

std::unique_ptr<TImageBitmap> ImageDeBitmapRVB(const TBitmapRVB& ABitmap) {
  std::vector<uint32_t> pixels(static_cast<size_t>(ABitmap.Largeur) *
                               static_cast<size_t>(ABitmap.Hauteur));
  for (size_t i = 0; i < pixels.size(); ++i) {
    const uint8_t* p = ABitmap.Pixels.data() + i * 3;
    // The bitmap holds no alpha, so each pixel is made opaque.
    pixels[i] = 0xFF000000u | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | uint32_t{p[0]};
  }
  return TImageBitmap::DePixelsARGB(ABitmap.Largeur, ABitmap.Hauteur, pixels,
                                    TypeFormatImage::Jpeg);
}

void RedimensionnerBitmap(const TBitmapRVB& ASource, TBitmapRVB& ADestination) {
  const int largeur = ADestination.Largeur, hauteur = ADestination.Hauteur;
  if (largeur <= 0 || hauteur <= 0 || ASource.Largeur <= 0 || ASource.Hauteur <= 0) return;
  const size_t octets = static_cast<size_t>(largeur) * static_cast<size_t>(hauteur) * 3;
  if (ADestination.Pixels.size() != octets) ADestination.Pixels.assign(octets, 0);
  const double rx = static_cast<double>(largeur) / ASource.Largeur;
  const double ry = static_cast<double>(hauteur) / ASource.Hauteur;
  // One growing side is enough to need this copy: the weighted pass below may then leave pixels
  // that no source pixel reaches. From 2 to 4 pixels wide, u = 0, 1, 2, 3 read x = 0, 0, 1, 1.
  if (rx >= 1 || ry >= 1) {
    for (int v = 0; v < hauteur; ++v) {
      const int y = static_cast<int>(static_cast<int64_t>(v) * ASource.Hauteur / hauteur);
      for (int u = 0; u < largeur; ++u) {
        const int x = static_cast<int>(static_cast<int64_t>(u) * ASource.Largeur / largeur);
        const uint8_t* source = ASource.Pixel(x, y);
        uint8_t* destination = ADestination.Pixel(u, v);
        destination[0] = source[0];
        destination[1] = source[1];
        destination[2] = source[2];
      }
    }
  }
  if (rx >= 1 && ry >= 1) return;
  // Blue, green, red and weight of each destination pixel.
  std::vector<float> sommes(static_cast<size_t>(largeur) * static_cast<size_t>(hauteur) * 4, 0.0f);
  for (int y = 0; y < ASource.Hauteur; ++y) {
    const double fy = y * ry;
    const int centreV = static_cast<int>(std::nearbyint(fy));
    for (int x = 0; x < ASource.Largeur; ++x) {
      const double fx = x * rx;
      const int centreU = static_cast<int>(std::nearbyint(fx));
      const uint8_t* source = ASource.Pixel(x, y);
      for (int v = centreV - 1; v <= centreV + 1; ++v) {
        if (v < 0 || v >= hauteur) continue;
        for (int u = centreU - 1; u <= centreU + 1; ++u) {
          if (u < 0 || u >= largeur) continue;
          // From 4 to 2 pixels wide, on a row where fy equals v, x = 0, 1, 2, 3 fall at 0, 0.5, 1,
          // 1.5: u = 1 takes x = 1, 2, 3 with weights 0.5, 1, 0.5.
          const double distance = std::hypot(fx - u, fy - v);
          if (distance >= 1) continue;
          const float poids = static_cast<float>(1 - distance);
          float* somme = sommes.data() + (static_cast<size_t>(v) * largeur + u) * 4;
          somme[0] += source[0] * poids;
          somme[1] += source[1] * poids;
          somme[2] += source[2] * poids;
          somme[3] += poids;
        }
      }
    }
  }
  for (int v = 0; v < hauteur; ++v)
    for (int u = 0; u < largeur; ++u) {
      const float* somme = sommes.data() + (static_cast<size_t>(v) * largeur + u) * 4;
      // No source pixel came near enough: the stretched copy stays, and nothing is divided by
      // zero.
      if (somme[3] == 0) continue;
      uint8_t* destination = ADestination.Pixel(u, v);
      for (int canal = 0; canal < 3; ++canal)
        destination[canal] = static_cast<uint8_t>(somme[canal] / somme[3]);
    }
}

}  // namespace calvane
