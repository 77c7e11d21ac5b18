#include "storage/images/ConversionImageJPEG.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/images/ImageBitmap.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSExtensionNonGeree{"ConversionImageJPEG_SExtensionNonGeree", 77100,
                                               "Extension non gérée"};
constexpr int kQualiteConversionJPEG = 90;
// A logo larger than this is not a logo.
constexpr uint64_t kPixelsMaxConversionJPEG = 64ull * 1024 * 1024;

bool ExtensionBmp(std::string_view AExtension) {
  if (AExtension.size() != 4 || AExtension[0] != '.') return false;
  std::string minuscules;
  for (char c : AExtension.substr(1))
    minuscules += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return minuscules == "bmp";
}

}  // namespace

std::vector<uint8_t> ConvertirOctetsImageEnJPEG(const std::vector<uint8_t>& AOctets,
                                                std::string_view AExtension) {
  if (!ExtensionBmp(AExtension)) throw Exception(ChaineRessource(kSExtensionNonGeree));
  // Only a bitmap is decoded here, whatever other decoder the bytes would suit.
  if (TImageBitmap::FormatDesOctets(AOctets) != TypeFormatImage::Bmp)
    throw EErreurImage(WINCODEC_ERR_BADIMAGE);
  return TImageBitmap::Charger(AOctets, kPixelsMaxConversionJPEG)
      ->EnregistrerJPEG(kQualiteConversionJPEG);
}

}  // namespace calvane
