#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace calvane {

class TImageBitmap;

// A 24-bit picture: three bytes a pixel, stored blue, green, red, row by row from the top.
struct TBitmapRVB {
  int Largeur = 0;
  int Hauteur = 0;
  std::vector<uint8_t> Pixels;

  TBitmapRVB() = default;
  // A picture of that size, black.
  TBitmapRVB(int ALargeur, int AHauteur);

  uint8_t* Pixel(int AX, int AY) {
    return Pixels.data() + (static_cast<size_t>(AY) * static_cast<size_t>(Largeur) + AX) * 3;
  }
  const uint8_t* Pixel(int AX, int AY) const {
    return Pixels.data() + (static_cast<size_t>(AY) * static_cast<size_t>(Largeur) + AX) * 3;
  }
};

// The picture drawn on a white bitmap of its own size (what a transparent part becomes).
TBitmapRVB BitmapRVBDe(const TImageBitmap& AImage);
// The bitmap as a picture to be encoded; raises EErreurImage on an empty bitmap.
std::unique_ptr<TImageBitmap> ImageDeBitmapRVB(const TBitmapRVB& ABitmap);

// Resamples the source into the destination, whose size is the target: where a side grows the
// source is first stretched onto it, where one shrinks each destination pixel takes the mean of
// the source pixels that fall within one pixel of it, weighted by their nearness. Nothing
// happens unless both sides of the destination are positive.
void RedimensionnerBitmap(const TBitmapRVB& ASource, TBitmapRVB& ADestination);

}  // namespace calvane
