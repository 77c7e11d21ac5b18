#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// Device pixels of a page; Right and Bottom lie just outside the rectangle.
struct TPoint {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int32_t cx = 0;
  int32_t cy = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  int32_t Left = 0;
  int32_t Top = 0;
  int32_t Right = 0;
  int32_t Bottom = 0;
  int32_t Width() const { return Right - Left; }
  int32_t Height() const { return Bottom - Top; }
  bool EstVide() const { return Right <= Left || Bottom <= Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// A colour as 0x00BBGGRR; the named values are the standard ones of the drawing toolkits.
using TColor = int32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

// Bits of a font style.
enum TypeStylePolice : uint8_t {
  fsBold = 0x01,
  fsItalic = 0x02,
  fsUnderline = 0x04,
  fsStrikeOut = 0x08
};
using TFontStyles = uint8_t;

// Height below 0: the character height in pixels; above 0: the cell height. The resolution is
// the one the point size is taken at (AdapterResolutionFont); Orientation in tenths of a degree.
struct TPolice {
  std::string Nom = "Arial";
  int32_t Hauteur = -11;
  TFontStyles Style = 0;
  TColor Couleur = clBlack;
  int32_t Orientation = 0;
  int32_t PixelsParPouce = 96;
  friend bool operator==(const TPolice&, const TPolice&) = default;

  // The size in points at the font's resolution, rounded half away from zero.
  int32_t Taille() const;
  // Sets the character height for a size in points.
  void SetTaille(int32_t ATaille);
};

enum class TypeStylePen : uint8_t { psSolid, psDash, psDot, psDashDot, psClear };

struct TPen {
  TColor Couleur = clBlack;
  TypeStylePen Style = TypeStylePen::psSolid;
  int32_t Epaisseur = 1;
  friend bool operator==(const TPen&, const TPen&) = default;
};

enum class TypeStyleBrush : uint8_t { bsSolid, bsClear };

struct TBrush {
  TColor Couleur = clWhite;
  TypeStyleBrush Style = TypeStyleBrush::bsSolid;
  friend bool operator==(const TBrush&, const TBrush&) = default;
};

class TMetafile;

// A surface that the printing engine draws on, in device pixels: its current font, pen and
// brush are plain state that every drawing call reads. The page canvases record into a page
// (TMetafile); test doubles record the calls.
class TCanvas {
 public:
  virtual ~TCanvas() = default;

  TPolice Font;
  TPen Pen;
  TBrush Brush;

  // Width and height of the text in the current font (unturned).
  virtual TSize TextExtent(std::string_view ATexte) = 0;
  // Writes the text with its top-left corner at (AX, AY), turned by the font's orientation
  // about that point; the brush does not paint behind it.
  virtual void TextOut(int32_t AX, int32_t AY, std::string_view ATexte) = 0;
  // Lines with the pen through the points in order.
  virtual void Polyline(const std::vector<TPoint>& APoints) = 0;
  // Fills with the brush colour (whatever the brush style).
  virtual void FillRect(const TRect& ARect) = 0;
  // Frame with the pen, inside filled with the brush unless it is clear.
  virtual void Rectangle(const TRect& ARect) = 0;
  virtual void Ellipse(const TRect& ARect) = 0;
  // Replays a recorded page with its top-left corner at (AX, AY), at its own scale.
  virtual void DessinerMetafile(const TMetafile& AMetafile, int32_t AX, int32_t AY) = 0;
  // Draws JPEG bytes stretched into the rectangle (kept as JPEG by the PDF output); bytes
  // whose header gives no size, or a picture of more than 25 million pixels, draw nothing.
  virtual void DessinerJpeg(const std::vector<uint8_t>& AOctets, const TRect& ARect) = 0;
  // Draws PNG bytes stretched into the rectangle over AFond (clNone: over what is there), each
  // pixel turned grey with ANiveauDeGris; bytes that are no PNG, or a picture of more than 25
  // million pixels, draw nothing.
  virtual void DessinerPng(const std::vector<uint8_t>& AOctets, const TRect& ARect,
                           bool ANiveauDeGris, TColor AFond) = 0;
  // Removes any clipping.
  virtual void SupprimerDecoupage() = 0;

  int32_t TextWidth(std::string_view ATexte) { return TextExtent(ATexte).cx; }
  int32_t TextHeight(std::string_view ATexte) { return TextExtent(ATexte).cy; }
};

// A recorded page: its size in device pixels and its frame in hundredths of a millimetre.
class TMetafile {
 public:
  virtual ~TMetafile() = default;
  virtual TSize Taille() const = 0;
  virtual TSize Cadre() const = 0;
};

}  // namespace calvane
