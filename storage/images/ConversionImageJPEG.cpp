/*
 * Chains the strict loader, the drawing on white and the encoder; nothing is caught here, so the
 * caller sees the exception of whichever step failed.
 */
#include "storage/images/ConversionImageJPEG.h"

#include "platform/images/ImageBitmap.h"
#include "storage/images/BitmapRVB.h"
#include "storage/images/UtilitaireGestionPhotos.h"

namespace calvane {

std::vector<uint8_t> ConvertirOctetsImageEnJPEGOuLever(const std::vector<uint8_t>& AOctets,
                                                       std::string_view AExtension) {
  return ImageDeBitmapRVB(BitmapRVBDe(*ChargerImageSelonExtension(AOctets, AExtension)))
      ->EnregistrerJPEG(kQualiteConversionJPEG);
}

}  // namespace calvane
