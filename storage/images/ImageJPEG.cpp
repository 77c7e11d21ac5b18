/*
 * Decodes stored pictures within a size bound and keeps JPEG pictures as encoded bytes with the
 * size that goes with them. DeOctets proves its bytes by decoding them once and then drops the
 * bitmap. Assigner is where a bitmap becomes bytes, and DeBitmap goes through it.
 */
#include "storage/images/ImageJPEG.h"

#include <utility>

#include "platform/images/ImageBitmap.h"

namespace calvane {

namespace {

constexpr uint64_t kPixelsMaxImageStockee =
    static_cast<uint64_t>(kCoteMaxImageStockee) * kCoteMaxImageStockee;

}  // namespace

std::unique_ptr<TImageBitmap> DecoderImageStockee(const std::vector<uint8_t>& AOctets) {
  // The pixel count is bounded from the header, before decoding; a side is checked after.
  std::unique_ptr<TImageBitmap> bitmap = TImageBitmap::Charger(AOctets, kPixelsMaxImageStockee);
  // The pixel count alone lets a long picture through: 16384 by 4096 has exactly 8192 * 8192
  // pixels, yet one side is too long.
  if (bitmap->Largeur() > kCoteMaxImageStockee || bitmap->Hauteur() > kCoteMaxImageStockee)
    throw EErreurImage(WINCODEC_ERR_IMAGESIZEOUTOFRANGE);
  return bitmap;
}

std::unique_ptr<TImageJPEG> TImageJPEG::DeOctets(std::vector<uint8_t> AOctets, int AQualite) {
  if (TImageBitmap::FormatDesOctets(AOctets) != TypeFormatImage::Jpeg)
    throw EErreurImage(WINCODEC_ERR_BADIMAGE);
  std::unique_ptr<TImageBitmap> bitmap = DecoderImageStockee(AOctets);
  const int largeur = bitmap->Largeur(), hauteur = bitmap->Hauteur();
  return std::unique_ptr<TImageJPEG>(
      new TImageJPEG(std::move(AOctets), largeur, hauteur, AQualite));
}

std::unique_ptr<TImageJPEG> TImageJPEG::DeBitmap(const TImageBitmap& ABitmap, int AQualite) {
  // Built empty first because Assigner encodes at FQualite, which must already be set.
  std::unique_ptr<TImageJPEG> image(new TImageJPEG({}, 0, 0, AQualite));
  image->Assigner(ABitmap);
  return image;
}

std::unique_ptr<TImageBitmap> TImageJPEG::Decoder() const {
  return DecoderImageStockee(FOctets);
}

void TImageJPEG::Assigner(const TImageBitmap& ABitmap) {
  // Encoding comes first: if it raises, the old bytes and their size still belong together.
  FOctets = ABitmap.EnregistrerJPEG(FQualite);
  FLargeur = ABitmap.Largeur();
  FHauteur = ABitmap.Hauteur();
}

int64_t TailleImageJPEG(const TImageJPEG& AImage) {
  return static_cast<int64_t>(AImage.Octets().size());
}

}  // namespace calvane
