/*
 * Converts packed colours to hue, saturation and lightness or value and back, finds a picture's
 * most frequent colour and holds a control's two state colours. Both forward conversions start
 * from Canaux, which scales the bytes to 0..1 and keeps their extremes, and share Teinte for the
 * hue. Both ways back end in Canal, which turns a fraction into a byte.
 */
#include "ui/skin/UtilitairesCouleur.h"

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "shared/images/JeuxCouleurs.h"

namespace calvane {
namespace {

// Nearest integer, halves to the even one.
double Arrondi(float AValeur) {
  return std::nearbyint(static_cast<double>(AValeur));
}

uint8_t Canal(float AValeur) {
  // The clamp comes before the cast, so a fraction slightly outside 0..1 gives 0 or 255 instead of
  // wrapping. 0.5 gives 127.5, rounded to 128.
  return static_cast<uint8_t>(std::clamp(Arrondi(AValeur * 255.0f), 0.0, 255.0));
}

struct TCanaux {
  float R, G, B, Max, Min, Delta;
};

TCanaux Canaux(TColor AColor) {
  TypeCouleurRGB rgb = TUtilitairesCouleur::GetRGB(AColor);
  TCanaux canaux{rgb.Rouge / 255.0f, rgb.Vert / 255.0f, rgb.Bleu / 255.0f, 0, 0, 0};
  canaux.Max = std::max({canaux.R, canaux.G, canaux.B});
  canaux.Min = std::min({canaux.R, canaux.G, canaux.B});
  canaux.Delta = canaux.Max - canaux.Min;
  return canaux;
}

// The hue in [0, 1] of channels whose spread is not 0.
float Teinte(const TCanaux& ACanaux) {
  // The d / 2 terms cancel in each difference, leaving a channel gap over 6 * d. For R = 1, G =
  // 0.5, B = 0: db - dg = 0.6667 - 0.5833 = 0.0833, or 30 degrees.
  const float d = ACanaux.Delta, m = ACanaux.Max;
  const float dr = ((m - ACanaux.R) / 6 + d / 2) / d;
  const float dg = ((m - ACanaux.G) / 6 + d / 2) / d;
  const float db = ((m - ACanaux.B) / 6 + d / 2) / d;
  float teinte;
  // Exact equality works here because Max is a copy of one of the channels.
  if (ACanaux.R == m)
    teinte = db - dg;
  else if (ACanaux.G == m)
    teinte = 1.0f / 3 + dr - db;
  else
    teinte = 2.0f / 3 + dg - dr;
  // Happens when red is highest and blue exceeds green: the hue lies just below a full turn.
  if (teinte < 0) teinte += 1;
  if (teinte > 1) teinte -= 1;
  return teinte;
}

float CanalHSL(float ABas, float AHaut, float AX) {
  // A channel rises over the first sixth of the circle, stays at AHaut up to one half, falls until
  // two thirds, then stays at ABas. The callers shift the hue by a third at most, so one wrap is
  // enough for a hue in 0..1.
  if (AX < 0) AX += 1;
  if (AX > 1) AX -= 1;
  if (6 * AX < 1) return ABas + (AHaut - ABas) * 6 * AX;
  if (2 * AX < 1) return AHaut;
  if (3 * AX < 2) return ABas + (AHaut - ABas) * (2.0f / 3 - AX) * 6;
  return ABas;
}

}  // namespace

TypeCouleurRGB TUtilitairesCouleur::GetRGB(int32_t ACol) {
  const uint32_t valeur = static_cast<uint32_t>(ACol);
  return {static_cast<uint8_t>(valeur >> 16), static_cast<uint8_t>(valeur >> 8),
          static_cast<uint8_t>(valeur), 0};
}

int32_t TUtilitairesCouleur::SetRGB(uint8_t AR, uint8_t AG, uint8_t AB) {
  return AR + 256 * AG + 65536 * AB;
}

void TUtilitairesCouleur::RGBtoHSL(TColor AColor, double& ATeinte, double& ASaturation,
                                   double& ALuminance) {
  const TCanaux canaux = Canaux(AColor);
  const float luminance = (canaux.Max + canaux.Min) / 2;
  float teinte = 0, saturation = 0;
  // A grey keeps hue and saturation 0; the test also keeps a zero divisor out of Teinte and both
  // saturation formulas.
  if (canaux.Delta != 0) {
    saturation = luminance < 0.5f ? canaux.Delta / (canaux.Max + canaux.Min)
                                  : canaux.Delta / (2 - canaux.Max - canaux.Min);
    teinte = Teinte(canaux);
  }
  ATeinte = Arrondi(teinte * 360);
  ASaturation = Arrondi(saturation * 100);
  ALuminance = Arrondi(luminance * 100);
}

TColor TUtilitairesCouleur::HSLtoRGB(double ATeinte, double ASaturation, double ALuminance) {
  const float s = static_cast<float>(ASaturation / 100), l = static_cast<float>(ALuminance / 100);
  const float h = static_cast<float>(ATeinte / 360);
  if (s == 0) return SetRGB(Canal(l), Canal(l), Canal(l));
  // haut and bas lie at equal distances from l: with s = 1 and l = 0.5 they are 1 and 0.
  const float haut = l < 0.5f ? l * (1 + s) : l + s - l * s;
  const float bas = 2 * l - haut;
  return SetRGB(Canal(CanalHSL(bas, haut, h + 1.0f / 3)), Canal(CanalHSL(bas, haut, h)),
                Canal(CanalHSL(bas, haut, h - 1.0f / 3)));
}

void TUtilitairesCouleur::RGBtoHSV(TColor AColor, double& ATeinte, double& ASaturation,
                                   double& AValue) {
  const TCanaux canaux = Canaux(AColor);
  float teinte = 0, saturation = 0;
  if (canaux.Delta != 0) {
    saturation = canaux.Delta / canaux.Max;
    teinte = Teinte(canaux);
  }
  ATeinte = Arrondi(teinte * 360);
  ASaturation = Arrondi(saturation * 100);
  AValue = Arrondi(canaux.Max * 100);
}

TColor TUtilitairesCouleur::HSVtoRGB(double ATeinte, double ASaturation, double AValue) {
  const float s = static_cast<float>(ASaturation / 100), v = static_cast<float>(AValue / 100);
  const float h = static_cast<float>(ATeinte / 360 * 6);
  if (s == 0) return SetRGB(Canal(v), Canal(v), Canal(v));
  // For hue 90 with s = v = 1, h is 1.5: sector 1, f = 0.5, p = 0, q = 0.5, so the channels are
  // 0.5, 1, 0.
  int secteur = static_cast<int>(std::floor(h));
  const float f = h - static_cast<float>(secteur);
  const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  // The hue 360 is the hue 0 (its sector 6 would otherwise fall into the magenta one).
  if (secteur == 6) secteur = 0;
  float r, g, b;
  switch (secteur) {
    case 0:
      r = v, g = t, b = p;
      break;
    case 1:
      r = q, g = v, b = p;
      break;
    case 2:
      r = p, g = v, b = t;
      break;
    case 3:
      r = p, g = q, b = v;
      break;
    case 4:
      r = t, g = p, b = v;
      break;
    default:
      r = v, g = p, b = q;
      break;
  }
  return SetRGB(Canal(r), Canal(g), Canal(b));
}

TColor TUtilitairesCouleur::CouleurDominante(const TImage32& ABitmap) {
  std::unordered_map<uint32_t, uint32_t> comptes;
  TColor meilleure = clBlack;
  uint32_t meilleurCompte = 0;
  // Memory order: the rows lie from the top.
  for (uint32_t pixel : ABitmap.Pixels()) {
    const TColor couleur = TImage32::CouleurDePixel(pixel);
    const uint32_t compte = ++comptes[static_cast<uint32_t>(couleur)];
    // Strictly greater, so for pixels A, B, B, A the answer is B, the first to reach 2.
    if (compte > meilleurCompte) {
      meilleurCompte = compte;
      meilleure = couleur;
    }
  }
  return meilleure;
}

TQSCouleurActive::TQSCouleurActive(QWidget* AParent)
    : FParent(AParent), FCouleurInactive(JeuCouleursSouris().CouleurMoyen1) {}

void TQSCouleurActive::SetCouleur(bool AActive, TColor AColor) {
  (AActive ? FCouleurActive : FCouleurInactive) = AColor;
  // The repaint is requested even for an unchanged colour; without a parent the colour is just
  // stored.
  if (FParent) FParent->update();
}

}  // namespace calvane
