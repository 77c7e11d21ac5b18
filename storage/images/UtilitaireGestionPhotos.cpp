/*
 * Turns stored bytes into JPEG pictures and shrinks such pictures to a byte limit. The extension
 * chooses the expected format, the bytes must then show that same format, and only after that are
 * they decoded. ConvertirImageEnJPEG hides each failure behind a null result, while
 * ChargerImageSelonExtension lets it out.
 */
#include "storage/images/UtilitaireGestionPhotos.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/CasseAscii.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/images/ImageBitmap.h"
#include "storage/images/BitmapRVB.h"

namespace calvane {

namespace {

constexpr TChaineRessource kSExtensionNonGeree{"ConversionImageJPEG_SExtensionNonGeree", 77100,
                                               "Extension non gérée"};

TypeFormatImage FormatDeLExtension(std::string_view AExtension) {
  const auto est = [&](std::string_view AConnue) {
    return EgalesSansCasseAscii(AExtension, AConnue);
  };
  // The dot counts: ".JPG" is recognised, "jpg" is not and gives Autre.
  if (est(".jpg") || est(".jpeg")) return TypeFormatImage::Jpeg;
  if (est(".bmp")) return TypeFormatImage::Bmp;
  if (est(".gif")) return TypeFormatImage::Gif;
  if (est(".png")) return TypeFormatImage::Png;
  return TypeFormatImage::Autre;
}

// Each decoder reads only the bytes of its own format, whatever other decoder they would suit.
void VerifierFormat(const std::vector<uint8_t>& AOctets, TypeFormatImage AFormat) {
  // Tested first, so an unknown extension is reported as such and not as bad bytes.
  if (AFormat == TypeFormatImage::Autre) throw Exception(ChaineRessource(kSExtensionNonGeree));
  if (TImageBitmap::FormatDesOctets(AOctets) != AFormat) throw EErreurImage(WINCODEC_ERR_BADIMAGE);
}

}  // namespace

std::unique_ptr<TImageBitmap> ChargerImageSelonExtension(const std::vector<uint8_t>& AOctets,
                                                         std::string_view AExtension) {
  VerifierFormat(AOctets, FormatDeLExtension(AExtension));
  return DecoderImageStockee(AOctets);
}

std::unique_ptr<TImageJPEG> ConvertirImageEnJPEG(const std::vector<uint8_t>& AOctets,
                                                 std::string_view AExtension, int64_t& ATaille,
                                                 int AQualite) {
  try {
    const TypeFormatImage format = FormatDeLExtension(AExtension);
    std::unique_ptr<TImageJPEG> image;
    if (format == TypeFormatImage::Jpeg) {
      VerifierFormat(AOctets, format);
      // The bytes are not encoded again; AQualite is only remembered for a later Assigner.
      image = TImageJPEG::DeOctets(AOctets, AQualite);
    } else {
      std::unique_ptr<TImageBitmap> bitmap = ChargerImageSelonExtension(AOctets, AExtension);
      image = TImageJPEG::DeBitmap(*ImageDeBitmapRVB(BitmapRVBDe(*bitmap)), AQualite);
    }
    // Reached on success only: when null is returned, ATaille keeps the caller's value.
    ATaille = TailleImageJPEG(*image);
    return image;
  } catch (const std::exception&) {
    return nullptr;
  }
}

std::unique_ptr<TImageJPEG> ConvertirOctetsImageEnJPEG(const std::vector<uint8_t>& AOctets,
                                                       std::string_view AExtension) {
  int64_t taille = 0;
  return ConvertirImageEnJPEG(AOctets, AExtension, taille, kQualiteConversionJPEG);
}

void ReduireImageJPEG(TImageJPEG& AImage, int AHauteurMax, int ALargeurMax, int64_t& ATaille,
                      int64_t ATailleMax) {
  ATaille = TailleImageJPEG(AImage);
  if (AImage.Hauteur() <= AHauteurMax && AImage.Largeur() <= ALargeurMax && ATaille <= ATailleMax)
    return;
  // Each round decodes the JPEG made by the round before.
  while (ATaille > ATailleMax && AHauteurMax >= 1 && ALargeurMax >= 1) {
    const TBitmapRVB travail = BitmapRVBDe(*AImage.Decoder());
    double largeur = travail.Largeur, hauteur = travail.Hauteur;
    // With maxima of 400 wide and 800 high, 1600 by 1200 becomes 400 by 300. The height is tested
    // on the already reduced figures, so both limits hold together. At 4000 by 5 the height
    // truncates to 0 and is raised to 1 below.
    if (ALargeurMax < largeur) {
      hauteur = std::trunc(hauteur / (largeur / ALargeurMax));
      largeur = ALargeurMax;
    }
    if (AHauteurMax < hauteur) {
      largeur = std::trunc(largeur / (hauteur / AHauteurMax));
      hauteur = AHauteurMax;
    }
    // A very long picture keeps one pixel across.
    TBitmapRVB cible(std::max(1, static_cast<int>(largeur)),
                     std::max(1, static_cast<int>(hauteur)));
    RedimensionnerBitmap(travail, cible);
    AImage.Assigner(*ImageDeBitmapRVB(cible));
    ATaille = TailleImageJPEG(AImage);
    // Integer division makes each maximum strictly smaller, and 1 becomes 0, so the loop ends even
    // if the byte limit is out of reach.
    AHauteurMax = AHauteurMax * 9 / 10;
    ALargeurMax = ALargeurMax * 9 / 10;
  }
}

}  // namespace calvane
