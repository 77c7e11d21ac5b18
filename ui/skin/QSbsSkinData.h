#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "shared/images/CreerGraphique.h"
#include "shared/images/Image32.h"
#include "shared/images/JeuxCouleurs.h"
#include "ui/skin/StylesPolice.h"

namespace calvane {

// How a skin picture is spread over a control.
enum class TypeGenreImageSkin : uint8_t { Fixe, NeufParties, Horizontal, Vertical };

// One picture of the skin, with its name.
struct TImageSkin {
  std::string Nom;
  TImage32 Image;
};

// What a control reads of the skin under its SkinDataName: rectangles of its states in one of
// the skin's pictures, the margins that are kept when the picture is spread, its font and the
// font's colours.
struct TEntreeSkin {
  int IndexImage = -1;  // in ImagesSkin(); -1: no picture
  QRect RectNormal, RectActif, RectEnfonce, RectInactif, RectTexte, RectProgression;
  QMargins Marges;
  TypeGenreImageSkin Genre = TypeGenreImageSkin::Fixe;
  bool EtirerMilieu = true;  // else repeated
  bool AvecMasque = false;
  std::string NomPolice = "Arial";
  int TaillePolice = 8;
  TFontStyles StylePolice;
  TColor CouleurPolice = clBlack;
  TColor CouleurPoliceActive = clBlack;
  TColor CouleurPoliceEnfoncee = clBlack;
  TColor CouleurPoliceInactive = 0x808080;
};

// A numbered font of the skin and its colour.
struct TPoliceSkin {
  QFont Police;
  TColor Couleur = clBlack;
};

// The skin of the program's windows: the skin's pictures and entries, the colour set they are
// shown in, seven numbered fonts and the program's named images. Owned by the skin manager;
// controls hold a plain pointer to it.
class TQSbsSkinData {
 public:
  // Keeps copies of the pictures as first given and recolours from them.
  static constexpr uint8_t KOptionCopies = 2;
  // Caches the skin's pictures per colour set.
  static constexpr uint8_t KOptionCache = 4;

  TQSbsSkinData();

  std::vector<TImageSkin>& ImagesSkin() { return FImagesSkin; }
  // The entry of a SkinDataName, null when the skin has none.
  const TEntreeSkin* Entree(const std::string& ANom) const;
  void SetEntree(const std::string& ANom, const TEntreeSkin& AEntree) { FEntrees[ANom] = AEntree; }
  // Whether a skin is loaded (it has entries).
  bool AvecSkin() const { return !FEntrees.empty(); }
  // The picture of an entry, null when it has none.
  const TImage32* ImageEntree(const TEntreeSkin& AEntree) const;

  const TJeuxCouleurs& SkinJeuxCouleurs() const { return FSkinJeuxCouleurs; }
  // Recolours the pictures into the set (the first set given recolours nothing).
  void SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu);
  uint8_t Options() const { return FOptions; }
  void SetOptions(uint8_t AOptions) { FOptions = AOptions; }

  // The font of that number; a number just past the last one adds a font.
  TPoliceSkin& Police(int ANumero);
  int NombrePolices() const { return static_cast<int>(FPolices.size()); }

  // Stores the picture under the name, transparent in fuchsia; with ARecolorer, recoloured
  // from AJeu (the reference set "Olive" when null) to the current set.
  void AjouterImage(TImage32 ABitmap, const std::string& ANom, const TJeuxCouleurs* AJeu,
                    bool ARecolorer);
  // Reads each named image again from the module, as a bitmap.
  void RechargerImages(const TModuleRessources& AModule);
  TImage32* Image(const std::string& ANom);

  // One colour into another, in a picture or in each of a list; true when each succeeded.
  bool RecolorerImage(TImage32& ABitmap, TColor ASource, bool ASeulementJeu, TColor ADestination);
  bool RecolorerImage(std::vector<TImageSkin>& AImages, TColor ASource, bool ASeulementJeu,
                      TColor ADestination);

  // The key of a set in the cache: seven of its colours in hexadecimal.
  static std::string CleJeu(const TJeuxCouleurs& AJeu);

 private:
  using TListeImages = std::vector<TImageSkin>;
  // From S to D; the skin's pictures named with "MASK" or "CI_" stay as they are.
  bool RecolorerImages(std::vector<TListeImages*> AListes, const TJeuxCouleurs& ASource,
                       const TJeuxCouleurs& ADestination, bool ASeulementJeu);

  TJeuxCouleurs FSkinJeuxCouleurs;
  TJeuxCouleurs FJeuStocke;
  TListeImages FImagesSkin;
  TListeImages FCopiesImagesSkin;
  std::vector<std::pair<std::string, TListeImages>> FCache;
  std::vector<TPoliceSkin> FPolices;
  uint8_t FOptions = KOptionCopies;
  TListeImages FImagesNommees;
  TListeImages FCopiesImagesNommees;
  std::map<std::string, TEntreeSkin> FEntrees;
};

}  // namespace calvane
