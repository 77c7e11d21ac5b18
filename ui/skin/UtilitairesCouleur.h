#pragma once

#include <cstdint>

#include "shared/images/Image32.h"

class QWidget;

namespace calvane {

// A colour as its bytes in a 32-bit pixel: blue, green, red, a fourth one.
struct TypeCouleurRGB {
  uint8_t Bleu = 0;
  uint8_t Vert = 0;
  uint8_t Rouge = 0;
  uint8_t Reserved = 0;
};

// Colour arithmetic: hue in degrees (0 to 360), saturation, lightness and value in percent;
// every result is rounded to the nearest integer, halves to the even one.
class TUtilitairesCouleur {
 public:
  static TypeCouleurRGB GetRGB(int32_t ACol);
  static int32_t SetRGB(uint8_t AR, uint8_t AG, uint8_t AB);
  static int32_t SetRGB(const TypeCouleurRGB& ARGB) {
    return SetRGB(ARGB.Rouge, ARGB.Vert, ARGB.Bleu);
  }
  static void RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation, double& ALuminance);
  static TColor HSLtoRGB(double ATeinte, double ASaturation, double ALuminance);
  static void RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation, double& AValue);
  // A hue of 360 is the hue 0.
  static TColor HSVtoRGB(double ATeinte, double ASaturation, double AValue);
  static bool EstUnNiveauDeGris(const TypeCouleurRGB& ARGB) {
    return ARGB.Rouge == ARGB.Vert && ARGB.Vert == ARGB.Bleu;
  }
  static bool EstUnNiveauDeGris(TColor AColor) { return EstUnNiveauDeGris(GetRGB(AColor)); }
  static bool CouleursIdentique(const TypeCouleurRGB& AC1, const TypeCouleurRGB& AC2) {
    return AC1.Rouge == AC2.Rouge && AC1.Vert == AC2.Vert && AC1.Bleu == AC2.Bleu;
  }
  // The most frequent colour, in memory order; the first to reach a count keeps it; black for
  // an empty picture.
  static TColor CouleurDominante(const TImage32& ABitmap);
};

// Two colours of a control, enabled and disabled; a change repaints the control.
class TQSCouleurActive {
 public:
  explicit TQSCouleurActive(QWidget* AParent);
  TColor GetCouleur(bool AActive) const { return AActive ? FCouleurActive : FCouleurInactive; }
  void SetCouleur(bool AActive, TColor AColor);
  TColor CouleurActive() const { return FCouleurActive; }
  TColor CouleurInactive() const { return FCouleurInactive; }
  void SetCouleurActive(TColor AColor) { SetCouleur(true, AColor); }
  void SetCouleurInactive(TColor AColor) { SetCouleur(false, AColor); }

 private:
  QWidget* FParent;
  TColor FCouleurActive = clBlack;
  TColor FCouleurInactive;
};

}  // namespace calvane
