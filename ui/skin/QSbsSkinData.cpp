/*
 * Keeps a skin's pictures, entries and fonts, and moves its pictures from one colour set to
 * another. The first set given only names the colours the pictures already have; a later one maps
 * seven source colours to the seven of the new set. With KOptionCopies the recolouring starts
 * again from the pictures and set kept at that first call, otherwise from the current ones. Named
 * images follow the same path, and reloading them brings each one to the current set on its own.
 */
#include "ui/skin/QSbsSkinData.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "ui/skin/BitmapChangeColor.h"
#include "ui/skin/UtilitairesCouleur.h"

namespace calvane {
namespace {

// All seven at 0 stands for no set given yet; SetSkinJeuxCouleurs relies on it to recognise its
// first call.
bool JeuVide(const TJeuxCouleurs& AJeu) {
  return AJeu.CouleurSombre == 0 && AJeu.CouleurFoncee == 0 && AJeu.CouleurMoyen2 == 0 &&
         AJeu.CouleurMoyen1 == 0 && AJeu.CouleurClaire == 0 && AJeu.CouleurLegere == 0 &&
         AJeu.CouleurLight == 0;
}

std::string Majuscules(std::string ATexte) {
  for (char& caractere : ATexte)
    caractere = static_cast<char>(std::toupper(static_cast<unsigned char>(caractere)));
  return ATexte;
}

TPoliceSkin PoliceDepart(bool AGras, TColor ACouleur) {
  TPoliceSkin police{QFont("Arial"), ACouleur};
  police.Police.setPointSize(8);
  police.Police.setBold(AGras);
  return police;
}

}  // namespace

TQSbsSkinData::TQSbsSkinData() {
  FPolices = {PoliceDepart(false, clBlack), PoliceDepart(false, clBlack),
              PoliceDepart(false, clBlack), PoliceDepart(true, clWhite),
              PoliceDepart(false, clBlack), PoliceDepart(true, clBlack),
              PoliceDepart(true, clBlack)};
}

const TEntreeSkin* TQSbsSkinData::Entree(const std::string& ANom) const {
  auto trouvee = FEntrees.find(ANom);
  return trouvee == FEntrees.end() ? nullptr : &trouvee->second;
}

const TImage32* TQSbsSkinData::ImageEntree(const TEntreeSkin& AEntree) const {
  if (AEntree.IndexImage < 0 || AEntree.IndexImage >= static_cast<int>(FImagesSkin.size()))
    return nullptr;
  return &FImagesSkin[AEntree.IndexImage].Image;
}

std::string TQSbsSkinData::CleJeu(const TJeuxCouleurs& AJeu) {
  std::string cle;
  for (TColor couleur :
       {AJeu.CouleurSombre, AJeu.CouleurFoncee, AJeu.CouleurMoyen2, AJeu.CouleurMoyen1,
        AJeu.CouleurClaire, AJeu.CouleurLegere, AJeu.CouleurLight}) {
    char chiffres[16];
    // A 32-bit colour takes at most 8 digits, which fit the buffer: 0x00F0F0F0 adds "F0F0F0" and
    // black adds "0".
    std::snprintf(chiffres, sizeof(chiffres), "%X", static_cast<uint32_t>(couleur));
    cle += chiffres;
  }
  return cle;
}

TPoliceSkin& TQSbsSkinData::Police(int ANumero) {
  // Negative numbers give font 0, and a number beyond the end adds one font only: with seven
  // fonts, 9 becomes 7, which is appended and returned. Appending can move the fonts, so a
  // reference from an earlier call may no longer hold.
  ANumero = std::clamp(ANumero, 0, static_cast<int>(FPolices.size()));
  if (ANumero == static_cast<int>(FPolices.size()))
    FPolices.push_back(PoliceDepart(false, clBlack));
  return FPolices[ANumero];
}

bool TQSbsSkinData::RecolorerImages(std::vector<TListeImages*> AListes,
                                    const TJeuxCouleurs& ASource, const TJeuxCouleurs& ADestination,
                                    bool ASeulementJeu) {
  TBitmapChangeColor recoloriage;
  const TColor sources[] = {ASource.CouleurSombre, ASource.CouleurFoncee, ASource.CouleurMoyen2,
                            ASource.CouleurMoyen1, ASource.CouleurClaire, ASource.CouleurLegere,
                            ASource.CouleurLight};
  const TColor destinations[] = {ADestination.CouleurSombre, ADestination.CouleurFoncee,
                                 ADestination.CouleurMoyen2, ADestination.CouleurMoyen1,
                                 ADestination.CouleurClaire, ADestination.CouleurLegere,
                                 ADestination.CouleurLight};
  for (int i = 0; i < 7; ++i)
    recoloriage.AjouterCouleursEnCorrespondance(sources[i], destinations[i]);
  // True for a coloured destination, false when its CouleurSombre is itself a grey level.
  recoloriage.FIgnoreGris = !TUtilitairesCouleur::EstUnNiveauDeGris(ADestination.CouleurSombre);
  recoloriage.FChangeSeulementCouleursDuJeuDeCouleur = ASeulementJeu;
  for (TListeImages* liste : AListes)
    for (TImageSkin& image : *liste) {
      // The exception applies to the skin's own list, recognised by its address, and ignores case:
      // "BoutonMask" stays as it is there, while a named image so called is recoloured.
      if (liste == &FImagesSkin) {
        const std::string nom = Majuscules(image.Nom);
        if (nom.find("MASK") != std::string::npos || nom.find("CI_") != std::string::npos) continue;
      }
      if (!recoloriage.ChangeImage(image.Image)) return false;
    }
  return true;
}

void TQSbsSkinData::SetSkinJeuxCouleurs(const TJeuxCouleurs& AJeu) {
  const bool copies = FOptions & KOptionCopies, cache = FOptions & KOptionCache;
  if (JeuVide(FSkinJeuxCouleurs)) {
    // The pictures are taken to be in that set already.
    FSkinJeuxCouleurs = AJeu;
    if (copies) {
      // Later recolourings start from these copies while the option is set, so they are taken
      // before any colour is changed.
      FJeuStocke = AJeu;
      FCopiesImagesSkin = FImagesSkin;
      FCopiesImagesNommees = FImagesNommees;
    }
    if (cache) FCache.emplace_back(CleJeu(AJeu), FImagesSkin);
    return;
  }
  const std::string cle = CleJeu(AJeu);
  auto enCache = std::find_if(FCache.begin(), FCache.end(),
                              [&cle](const auto& AEntree) { return AEntree.first == cle; });
  if (cache && enCache != FCache.end()) {
    // The cached pictures are already in the wanted set, so only the named images, which the cache
    // does not hold, are recoloured.
    FImagesSkin = enCache->second;
    if (copies) {
      FSkinJeuxCouleurs = FJeuStocke;
      FImagesNommees = FCopiesImagesNommees;
    }
    RecolorerImages({&FImagesNommees}, FSkinJeuxCouleurs, AJeu, false);
    FSkinJeuxCouleurs = AJeu;
    return;
  }
  // Going back to the first pictures keeps losses from adding up: after Olive then Caramel, a
  // change to Souris maps Olive to Souris, not Caramel to Souris.
  if (copies) {
    FSkinJeuxCouleurs = FJeuStocke;
    FImagesSkin = FCopiesImagesSkin;
    FImagesNommees = FCopiesImagesNommees;
  }
  RecolorerImages({&FImagesSkin, &FImagesNommees}, FSkinJeuxCouleurs, AJeu, false);
  FSkinJeuxCouleurs = AJeu;
}

void TQSbsSkinData::AjouterImage(TImage32 ABitmap, const std::string& ANom,
                                 const TJeuxCouleurs* AJeu, bool ARecolorer) {
  ABitmap.SetTransparent(true, clFuchsia);
  auto ranger = [&ANom](TListeImages& AListe, const TImage32& AImage) {
    auto trouvee =
        std::find_if(AListe.begin(), AListe.end(),
                     [&ANom](const TImageSkin& AImageSkin) { return AImageSkin.Nom == ANom; });
    if (trouvee != AListe.end())
      trouvee->Image = AImage;
    else
      AListe.push_back({ANom, AImage});
  };
  // The copy is stored before recolouring, as the picture was given; the name is matched exactly,
  // and a picture already under it is replaced in place.
  if (FOptions & KOptionCopies) ranger(FCopiesImagesNommees, ABitmap);
  if (ARecolorer) {
    TListeImages une{{ANom, ABitmap}};
    RecolorerImages({&une}, AJeu ? *AJeu : JeuCouleursOlive(), FSkinJeuxCouleurs, false);
    ABitmap = une.front().Image;
  }
  ranger(FImagesNommees, ABitmap);
}

// The image's name is also its resource name, and the picture read is taken to be in Olive. The
// copy receives it as read, while the displayed image is recoloured to the current set.
void TQSbsSkinData::RechargerImages(const TModuleRessources& AModule) {
  for (TImageSkin& image : FImagesNommees) {
    TImage32 relue = CreerGraphique(AModule, TypeClasseGraphique::Bitmap, image.Nom)->Image;
    relue.SetTransparent(true, clFuchsia);
    for (TImageSkin& copie : FCopiesImagesNommees)
      if (copie.Nom == image.Nom) copie.Image = relue;
    TListeImages une{{image.Nom, relue}};
    RecolorerImages({&une}, JeuCouleursOlive(), FSkinJeuxCouleurs, false);
    image.Image = une.front().Image;
  }
}

TImage32* TQSbsSkinData::Image(const std::string& ANom) {
  // The pointer leads into the list, so adding a picture under a new name may invalidate it.
  for (TImageSkin& image : FImagesNommees)
    if (image.Nom == ANom) return &image.Image;
  return nullptr;
}

bool TQSbsSkinData::RecolorerImage(TImage32& ABitmap, TColor ASource, bool ASeulementJeu,
                                   TColor ADestination) {
  TBitmapChangeColor recoloriage;
  recoloriage.AjouterCouleursEnCorrespondance(ASource, ADestination);
  recoloriage.FIgnoreGris = !TUtilitairesCouleur::EstUnNiveauDeGris(ADestination);
  recoloriage.FChangeSeulementCouleursDuJeuDeCouleur = ASeulementJeu;
  return recoloriage.ChangeImage(ABitmap);
}

bool TQSbsSkinData::RecolorerImage(std::vector<TImageSkin>& AImages, TColor ASource,
                                   bool ASeulementJeu, TColor ADestination) {
  // A failure ends the loop, and the pictures before it keep their new colour.
  for (TImageSkin& image : AImages)
    if (!RecolorerImage(image.Image, ASource, ASeulementJeu, ADestination)) return false;
  return true;
}

}  // namespace calvane
