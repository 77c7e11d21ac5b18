#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calvane {

// A colour value: red in the low byte, then green, then blue; values with the high byte set
// stand for system colours.
using TColor = int32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clNavy = 0x800000;

enum class TypeStylePinceau : uint8_t { Plein, Vide };

// The brush with which a picture's rectangles are filled.
struct TPinceau {
  TColor Couleur = clWhite;
  TypeStylePinceau Style = TypeStylePinceau::Plein;
  friend bool operator==(const TPinceau&, const TPinceau&) = default;
};

// A picture of 32-bit pixels, rows from the top. A pixel is 0xAARRGGBB in memory as a 32-bit
// word, so its bytes are blue, green, red and a fourth one: the byte order of a Windows
// 32-bit bitmap, and that of the toolkit's 32-bit images.
class TImage32 {
 public:
  TImage32() = default;
  TImage32(int ALargeur, int AHauteur, uint32_t APixel = 0) {
    Redimensionner(ALargeur, AHauteur, APixel);
  }

  int Largeur() const { return FLargeur; }
  int Hauteur() const { return FHauteur; }
  bool Vide() const { return FLargeur == 0 || FHauteur == 0; }
  // New size; every pixel becomes APixel.
  void Redimensionner(int ALargeur, int AHauteur, uint32_t APixel = 0);

  uint32_t Pixel(int AX, int AY) const { return FPixels[Indice(AX, AY)]; }
  void SetPixel(int AX, int AY, uint32_t APixel) { FPixels[Indice(AX, AY)] = APixel; }
  // The colour of a pixel, its fourth byte ignored.
  TColor Couleur(int AX, int AY) const { return CouleurDePixel(Pixel(AX, AY)); }
  std::vector<uint32_t>& Pixels() { return FPixels; }
  const std::vector<uint32_t>& Pixels() const { return FPixels; }

  TPinceau& Pinceau() { return FPinceau; }
  const TPinceau& Pinceau() const { return FPinceau; }
  // Fills [ALeft, ARight) × [ATop, ABottom), clipped to the picture, with the brush (opaque);
  // a hollow brush fills nothing.
  void RemplirRectangle(int ALeft, int ATop, int ARight, int ABottom);

  // Drawn transparent: the pixels of the transparent colour show what lies under the picture.
  bool Transparent() const { return FTransparent; }
  TColor CouleurTransparente() const { return FCouleurTransparente; }
  void SetTransparent(bool ATransparent, TColor ACouleur) {
    FTransparent = ATransparent;
    FCouleurTransparente = ACouleur;
  }

  // Copies ASource at (AX, AY), clipped; with ARespecterTransparence, the source's pixels of
  // its transparent colour are skipped when the source is transparent.
  void Dessiner(const TImage32& ASource, int AX, int AY, bool ARespecterTransparence);
  // The part (AX, AY, ALargeur, AHauteur) of the picture, clipped.
  TImage32 Copie(int AX, int AY, int ALargeur, int AHauteur) const;

  static constexpr TColor CouleurDePixel(uint32_t APixel) {
    // 0x00RRGGBB to red in the low byte
    return static_cast<TColor>(((APixel >> 16) & 0xFF) | (APixel & 0xFF00) |
                               ((APixel & 0xFF) << 16));
  }
  static constexpr uint32_t PixelDeCouleur(TColor ACouleur, uint8_t AQuatrieme = 0xFF) {
    uint32_t couleur = static_cast<uint32_t>(ACouleur);
    return (uint32_t{AQuatrieme} << 24) | ((couleur & 0xFF) << 16) | (couleur & 0xFF00) |
           ((couleur >> 16) & 0xFF);
  }

 private:
  std::size_t Indice(int AX, int AY) const {
    return static_cast<std::size_t>(AY) * static_cast<std::size_t>(FLargeur) +
           static_cast<std::size_t>(AX);
  }

  int FLargeur = 0;
  int FHauteur = 0;
  std::vector<uint32_t> FPixels;
  TPinceau FPinceau;
  bool FTransparent = false;
  TColor FCouleurTransparente = clFuchsia;
};

}  // namespace calvane
