#pragma once

#include "shared/images/Image32.h"

namespace calvane {

// A PNG picture with its alpha channel (pixels 0xAARRGGBB, straight alpha).
class TQSPngImage {
 public:
  TImage32& Image() { return FImage; }
  const TImage32& Image() const { return FImage; }
  int Largeur() const { return FImage.Largeur(); }
  int Hauteur() const { return FImage.Hauteur(); }

  // ABitmap becomes the picture blended over ATransparentColor, transparent in that colour;
  // its brush is left as it was.
  void InitTransparentBitmap(TImage32& ABitmap, TColor ATransparentColor) const;

 private:
  TImage32 FImage;
};

}  // namespace calvane
