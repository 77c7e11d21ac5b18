#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/erreurs/Exception.h"

namespace calvane {

// Encoding formats of a picture; Autre is one that cannot be written.
enum class TypeFormatImage : uint8_t { Autre, Png, Jpeg, Gif, Bmp };

// Scaling modes, numbered as the imaging component numbers them; Fant averages the area
// that each new pixel covers.
enum class TypeModeInterpolation : uint8_t {
  PlusProcheVoisin = 0,
  Lineaire = 1,
  Cubique = 2,
  Fant = 3
};

// Result codes of the imaging toolkit, named after the Windows Imaging Component's.
inline constexpr uint32_t WINCODEC_ERR_GENERIC_ERROR = 0x80004005;
inline constexpr uint32_t WINCODEC_ERR_OUTOFMEMORY = 0x8007000E;
inline constexpr uint32_t WINCODEC_ERR_UNKNOWNIMAGEFORMAT = 0x88982F07;
inline constexpr uint32_t WINCODEC_ERR_UNSUPPORTEDOPERATION = 0x88982F81;
inline constexpr uint32_t WINCODEC_ERR_IMAGESIZEOUTOFRANGE = 0x88982F51;
inline constexpr uint32_t WINCODEC_ERR_BADIMAGE = 0x88982F60;
inline constexpr uint32_t WINCODEC_ERR_STREAMWRITE = 0x88982F71;

// "Erreur lors de l'utilisation de windowscodecs.dll (ERR name)", or "Unknown WinCodec Error".
std::string TexteErreurWIC(uint32_t ACode);

class EErreurImage : public Exception {
 public:
  explicit EErreurImage(uint32_t ACode) : Exception(TexteErreurWIC(ACode)), FCode(ACode) {}
  uint32_t Code() const { return FCode; }

 private:
  uint32_t FCode;
};

// A decoded picture (PNG, JPEG, GIF or BMP; the format is told by its first bytes, so no
// other decoder ever sees outside bytes) and the format it will be written in.
class TImageBitmap {
 public:
  ~TImageBitmap();
  TImageBitmap(const TImageBitmap&) = delete;
  TImageBitmap& operator=(const TImageBitmap&) = delete;

  // Raises EErreurImage: an unknown format, a picture that cannot be decoded, or one of more
  // than AMaxPixels pixels (refused from its header, before it is decoded).
  static std::unique_ptr<TImageBitmap> Charger(const std::vector<uint8_t>& AOctets,
                                               uint64_t AMaxPixels);
  static TypeFormatImage FormatDesOctets(const std::vector<uint8_t>& AOctets);
  // A picture of these pixels (row by row from the top, each 0xAARRGGBB), to be written in
  // AFormat; raises EErreurImage when the size is not positive or the pixels do not fill it.
  static std::unique_ptr<TImageBitmap> DePixelsARGB(int ALargeur, int AHauteur,
                                                    const std::vector<uint32_t>& APixels,
                                                    TypeFormatImage AFormat);

  int Largeur() const;
  int Hauteur() const;
  TypeFormatImage Format() const { return FFormat; }
  // Ignored for Autre.
  void SetFormat(TypeFormatImage AFormat);
  // The pixels row by row from the top, each 0xAARRGGBB (straight alpha; 0xFF when the picture
  // has no alpha channel).
  std::vector<uint32_t> PixelsARGB() const;
  // Raises EErreurImage.
  void Redimensionner(int ALargeur, int AHauteur, TypeModeInterpolation AMode);
  // The picture encoded in its format; raises EErreurImage.
  std::vector<uint8_t> Enregistrer() const;
  // The picture encoded as JPEG of that quality (0 to 100); raises EErreurImage.
  std::vector<uint8_t> EnregistrerJPEG(int AQualite) const;
  // The picture encoded as PNG at that zlib compression level (0 to 9); raises EErreurImage.
  std::vector<uint8_t> EnregistrerPNG(int ANiveauCompression) const;

 private:
  TImageBitmap(void* APixbuf, TypeFormatImage AFormat) : FPixbuf(APixbuf), FFormat(AFormat) {}
  void* FPixbuf;
  TypeFormatImage FFormat;
};

}  // namespace calvane
