#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace calvane {

class TImageBitmap;

// Stored pictures (logos, signatures, photos) wider or taller than this are refused unread.
inline constexpr int kCoteMaxImageStockee = 8192;

// A stored picture decoded by its first bytes; raises EErreurImage on an unknown format, bytes
// that do not decode, or a side above kCoteMaxImageStockee (the pixel count is refused from the
// header, before decoding).
std::unique_ptr<TImageBitmap> DecoderImageStockee(const std::vector<uint8_t>& AOctets);

// A JPEG picture as the printed documents hold it: its encoded bytes, its size and the quality
// it is encoded at whenever a bitmap is assigned to it.
class TImageJPEG {
 public:
  // Raises EErreurImage when the bytes are not a JPEG picture within the stored-picture bound;
  // the bytes are kept as they are.
  static std::unique_ptr<TImageJPEG> DeOctets(std::vector<uint8_t> AOctets, int AQualite);
  // The bitmap encoded at that quality; raises EErreurImage.
  static std::unique_ptr<TImageJPEG> DeBitmap(const TImageBitmap& ABitmap, int AQualite);

  const std::vector<uint8_t>& Octets() const { return FOctets; }
  int Largeur() const { return FLargeur; }
  int Hauteur() const { return FHauteur; }
  int Qualite() const { return FQualite; }

  // The decoded picture; raises EErreurImage.
  std::unique_ptr<TImageBitmap> Decoder() const;
  // Encodes the bitmap at the picture's quality in its place; raises EErreurImage.
  void Assigner(const TImageBitmap& ABitmap);

 private:
  TImageJPEG(std::vector<uint8_t> AOctets, int ALargeur, int AHauteur, int AQualite)
      : FOctets(std::move(AOctets)), FLargeur(ALargeur), FHauteur(AHauteur), FQualite(AQualite) {}

  std::vector<uint8_t> FOctets;
  int FLargeur;
  int FHauteur;
  int FQualite;
};

// The length of the picture's encoded bytes.
int64_t TailleImageJPEG(const TImageJPEG& AImage);

}  // namespace calvane
