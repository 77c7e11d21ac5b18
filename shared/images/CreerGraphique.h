#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "shared/images/Image32.h"
#include "shared/images/QSPngImage.h"

namespace calvane {

// The program's pictures by resource name: a folder holding "<name>.<kind>" files, the kind
// being the resource type (".bmp" bitmaps, ".ico" icons, ".png" the PNG data resources,
// ".jpg" the "JPEG" resources). Names are plain file names: one with a "/" or starting with
// "." designates no resource.
class TModuleRessources {
 public:
  explicit TModuleRessources(std::string ADossier) : FDossier(std::move(ADossier)) {}
  const std::string& Dossier() const { return FDossier; }
  // The bytes of the resource, false when there is none (or it is larger than 16 MB).
  bool Lire(const std::string& ANom, const char* AExtension, std::string& AOctets) const;

 private:
  std::string FDossier;
};

enum class TypeClasseGraphique : uint8_t { Bitmap, Icone, Png, Jpeg, Metafichier };

// A picture of one class. A PNG keeps its alpha; the others are opaque.
struct TGraphique {
  TypeClasseGraphique Classe = TypeClasseGraphique::Bitmap;
  TImage32 Image;
};

// The picture of that class from the resource of that name. Never fails: a missing or
// unreadable resource gives a 2 × 2 picture (a metafile stays empty).
std::unique_ptr<TGraphique> CreerGraphique(const TModuleRessources& AModule,
                                           TypeClasseGraphique AClasse, const std::string& ANom);
// The PNG resource of that name as a PNG picture; false when it cannot be read (APng is then
// the 2 × 2 replacement).
bool ChargerPng(const TModuleRessources& AModule, const std::string& ANom, TQSPngImage& APng);
// The "JPEG" resource of that name; false when it cannot be read.
bool ChargerJPEG(const TModuleRessources& AModule, const std::string& ANom, TImage32& AImage);

// Whether the program's resources hold the colour-blind variant of the picture of that class:
// the resource "Daltonien" + its name. A metafile has none.
bool AVarianteDaltonienne(const TModuleRessources& AModule, TypeClasseGraphique AClasse,
                          const std::string& ANom);

// A step that produces a picture.
class TTraitementImage {
 public:
  virtual ~TTraitementImage() = default;
  virtual std::unique_ptr<TGraphique> Traitement() = 0;
};

}  // namespace calvane
