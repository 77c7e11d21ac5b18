/*
 * Loads named images from a resource folder into graphics. Lire fetches the bytes, Decoder checks
 * their format and turns them into pixels, and CreerGraphique chooses the extension and format for
 * the class asked for. A bitmap, icon, PNG or JPEG that cannot be loaded becomes a 2 × 2 opaque
 * black image, so callers of CreerGraphique get a graphic either way.
 */
#include "shared/images/CreerGraphique.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/images/ImageBitmap.h"

namespace calvane {
namespace {

// 16,777,216 bytes at most per file; the pixel limit below is the same number, for instance 4096 ×
// 4096.
constexpr uint64_t KOctetsMaxRessource = 16u << 20;
constexpr uint64_t KPixelsMaxRessource = 16u << 20;

// Decodes the bytes as the format they start with; false when they are none of the expected
// format or cannot be decoded.
bool Decoder(const std::string& AOctets, TypeFormatImage AFormat, TImage32& AImage, bool AAlpha) {
  std::vector<uint8_t> octets(AOctets.begin(), AOctets.end());
  // The content decides, not the extension: JPEG data in a ".png" file are refused.
  if (TImageBitmap::FormatDesOctets(octets) != AFormat) return false;
  try {
    auto image = TImageBitmap::Charger(octets, KPixelsMaxRessource);
    AImage.Redimensionner(image->Largeur(), image->Hauteur());
    AImage.Pixels() = image->PixelsARGB();
    // Without alpha the top byte is forced to 255, so 0x00123456 becomes 0xFF123456 and the pixel
    // is opaque.
    if (!AAlpha)
      for (uint32_t& pixel : AImage.Pixels()) pixel |= 0xFF000000u;
    return true;
  } catch (const EErreurImage&) {
    return false;
  }
}

}  // namespace

bool TModuleRessources::Lire(const std::string& ANom, const char* AExtension,
                             std::string& AOctets) const {
  // The name must be a plain file name: a slash could lead out of the folder, and a zero byte
  // would cut the path short before the extension.
  if (ANom.empty() || ANom.find('/') != std::string::npos || ANom[0] == '.' ||
      ANom.find('\0') != std::string::npos)
    return false;
  std::ifstream fichier(FDossier + "/" + ANom + AExtension, std::ios::binary | std::ios::ate);
  if (!fichier) return false;
  // The file was opened at its end, so this position is its size; the limit is tested before
  // anything is read, and the position must then go back to 0.
  const std::streamoff taille = fichier.tellg();
  if (taille < 0 || static_cast<uint64_t>(taille) > KOctetsMaxRessource) return false;
  fichier.seekg(0);
  AOctets.assign(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
  return static_cast<bool>(fichier) || fichier.eof();
}

bool ChargerPng(const TModuleRessources& AModule, const std::string& ANom, TQSPngImage& APng) {
  std::string octets;
  if (AModule.Lire(ANom, ".png", octets) &&
      Decoder(octets, TypeFormatImage::Png, APng.Image(), true))
    return true;
  // A copy of an empty 2 × 2 bitmap.
  APng.Image().Redimensionner(2, 2, 0xFF000000u);
  return false;
}

// Unlike ChargerPng, puts no replacement image in AImage on failure; CreerGraphique does that
// itself.
bool ChargerJPEG(const TModuleRessources& AModule, const std::string& ANom, TImage32& AImage) {
  std::string octets;
  return AModule.Lire(ANom, ".jpg", octets) &&
         Decoder(octets, TypeFormatImage::Jpeg, AImage, false);
}

std::unique_ptr<TGraphique> CreerGraphique(const TModuleRessources& AModule,
                                           TypeClasseGraphique AClasse, const std::string& ANom) {
  auto graphique = std::make_unique<TGraphique>();
  graphique->Classe = AClasse;
  std::string octets;
  bool charge = false;
  switch (AClasse) {
    case TypeClasseGraphique::Bitmap:
      charge = AModule.Lire(ANom, ".bmp", octets) &&
               Decoder(octets, TypeFormatImage::Bmp, graphique->Image, false);
      break;
    case TypeClasseGraphique::Icone:
      // Icons are kept as PNG data in the folder.
      charge = AModule.Lire(ANom, ".ico", octets) &&
               Decoder(octets, TypeFormatImage::Png, graphique->Image, true);
      break;
    case TypeClasseGraphique::Png: {
      TQSPngImage png;
      // The result can be ignored because ChargerPng has already put the replacement image in
      // place.
      ChargerPng(AModule, ANom, png);
      graphique->Image = png.Image();
      return graphique;
    }
    case TypeClasseGraphique::Jpeg:
      charge = ChargerJPEG(AModule, ANom, graphique->Image);
      break;
    // Nothing is read for this class: the graphic comes back with its class set and its image as
    // constructed.
    case TypeClasseGraphique::Metafichier:
      return graphique;
  }
  if (!charge) graphique->Image.Redimensionner(2, 2, 0xFF000000u);
  return graphique;
}

// Looks for the same name with "Daltonien" in front: "Feuille" as a PNG is sought as
// "DaltonienFeuille.png". The file is read in full but not decoded, so true does not promise that
// it holds a valid image, and a file over the size limit counts as absent.
bool AVarianteDaltonienne(const TModuleRessources& AModule, TypeClasseGraphique AClasse,
                          const std::string& ANom) {
  const char* extension = nullptr;
  switch (AClasse) {
    case TypeClasseGraphique::Bitmap:
      extension = ".bmp";
      break;
    case TypeClasseGraphique::Icone:
      extension = ".ico";
      break;
    case TypeClasseGraphique::Png:
      extension = ".png";
      break;
    case TypeClasseGraphique::Jpeg:
      extension = ".jpg";
      break;
    case TypeClasseGraphique::Metafichier:
      return false;
  }
  std::string octets;
  return extension != nullptr && AModule.Lire("Daltonien" + ANom, extension, octets);
}

}  // namespace calvane
