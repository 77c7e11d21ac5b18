/*
 * Holds the skins by number, the sorted catalogue of colour sets and the set chosen for each skin.
 * The constructor fills the catalogue; AfterConstruction then has the subclass create its skins
 * through ChargerSkins, which can store them with SetSkinData. A new skin enters the list with the
 * common pictures added and marked as being in Olive, so that a later choice recolours it from
 * there. Choosing a set records it by skin number and passes it to the skin, whereas a window
 * colour change reaches skin 1 without touching the recorded choice.
 */
#include "ui/skin/GestionSkin.h"

#include <algorithm>
#include <stdexcept>

#include "platform/erreurs/Exception.h"
#include "ui/skin/SkinCommun.h"
#include "ui/skin/Skinnable.h"

namespace calvane {

namespace {

// Lengths must match too, and only A to Z are folded: "OLIVE" equals "olive", but the bytes of an
// accented letter must be identical.
bool EgalSansCasseAscii(const std::string& AGauche, const std::string& ADroite) {
  return std::equal(
      AGauche.begin(), AGauche.end(), ADroite.begin(), ADroite.end(), [](char AUn, char AAutre) {
        auto minuscule = [](char ACaractere) {
          return ACaractere >= 'A' && ACaractere <= 'Z' ? static_cast<char>(ACaractere - 'A' + 'a')
                                                        : ACaractere;
        };
        return minuscule(AUn) == minuscule(AAutre);
      });
}

}  // namespace

TGestionSkin::TGestionSkin(const TModuleRessources& AModule) : FModule(AModule) {
  FJeux.assign(JeuxCouleursNommes().begin(), JeuxCouleursNommes().end());
  // The names are French words: their UTF-8 bytes sort as the user's locale does.
  std::stable_sort(
      FJeux.begin(), FJeux.end(),
      [](const TJeuxCouleurs& AUn, const TJeuxCouleurs& AAutre) { return AUn.Nom < AAutre.Nom; });
}

void TGestionSkin::AfterConstruction() {
  TObjetInterfacable::AfterConstruction();
  // ChargerSkins is pure virtual here, so it cannot run from the constructor, where the subclass
  // part does not exist yet.
  ChargerSkins();
}

TQSbsSkinData* TGestionSkin::GetSkinData(int32_t ANumero) {
  if (ANumero < 0 || ANumero >= static_cast<int32_t>(FSkins.size()))
    throw Exception("Argument hors limites");
  return FSkins[static_cast<size_t>(ANumero)].get();
}

void TGestionSkin::AppliquerSkin(ISkinnable& AComposant, int32_t ANumero) {
  AComposant.SetQSSkinData(GetSkinData(ANumero));
}

TImage32* TGestionSkin::GetImageSkin(const std::string& ANom, int32_t ANumero) {
  // Unlike GetSkinData, a number out of range gives null here instead of raising.
  if (ANumero < 0 || ANumero >= static_cast<int32_t>(FSkins.size())) return nullptr;
  TQSbsSkinData* skin = FSkins[static_cast<size_t>(ANumero)].get();
  return skin ? skin->Image(ANom) : nullptr;
}

void TGestionSkin::GetJeuxCouleursSkin(int32_t ANumero, TJeuxCouleurs& AJeu) {
  TQSbsSkinData* skin = GetSkinData(ANumero);
  if (!skin) throw Exception("Argument hors limites");
  AJeu = skin->SkinJeuxCouleurs();
}

void TGestionSkin::GetJeuxCouleursChoisi(int32_t ANumero, TJeuxCouleurs& AJeu) {
  const auto trouve = FJeuxChoisis.find(ANumero);
  if (trouve == FJeuxChoisis.end()) throw Exception("Elément introuvable");
  AJeu = trouve->second;
}

void TGestionSkin::SetJeuxCouleursChoisi(int32_t ANumero, const TJeuxCouleurs& AJeu) {
  // The skin is checked first, so that no choice is recorded for a number without a skin.
  TQSbsSkinData* skin = GetSkinData(ANumero);
  if (!skin) throw Exception("Argument hors limites");
  FJeuxChoisis[ANumero] = AJeu;
  skin->SetSkinJeuxCouleurs(AJeu);
}

void TGestionSkin::GetNomJeuxCouleurs(int32_t APosition, std::string& ANom) {
  ANom = APosition >= 0 && APosition < NombreJeuxCouleurs()
             ? FJeux[static_cast<size_t>(APosition)].Nom
             : std::string();
}

bool TGestionSkin::ChercherJeuxCouleurs(const std::string& ANom, TJeuxCouleurs& AJeu) {
  for (const TJeuxCouleurs& jeu : FJeux)
    if (EgalSansCasseAscii(jeu.Nom, ANom)) {
      AJeu = jeu;
      return true;
    }
  return false;
}

void TGestionSkin::GetJeuxCouleurs(int32_t APosition, TJeuxCouleurs& AJeu) {
  AJeu = APosition >= 0 && APosition < NombreJeuxCouleurs() ? FJeux[static_cast<size_t>(APosition)]
                                                            : JeuCouleursSouris();
}

void TGestionSkin::SurJeuCouleursFenetreChange(const TJeuxCouleurs& AJeu) {
  if (FSkins.size() > 1 && FSkins[1]) FSkins[1]->SetSkinJeuxCouleurs(AJeu);
}

std::unique_ptr<TQSbsSkinData> TGestionSkin::CreerSkinCommun() {
  return CreerSkinCommunDepuis(FModule);
}

const std::vector<std::string>& TGestionSkin::NomsImagesCommunes() {
  static const std::vector<std::string> noms = {"CroixPourFermetureFenetre",
                                                "CroixPourFicheCours",
                                                "MonsieurFiche",
                                                "OutilsPourBandeauTitre",
                                                "PhotoPourBandeauTitre",
                                                "ContactPourBandeauTitre",
                                                "PunaisePourBandeauTitre",
                                                "AssistantSaisieAppreciation",
                                                "PleinEcranPourBandeauTitre",
                                                "OrdreChronologiquePourBandeauTitre"};
  return noms;
}

// Names the module lacks are skipped and add nothing to the skin; a 2 x 16 picture would still be
// added.
void TGestionSkin::AjouterImagesCommunes(TQSbsSkinData& ASkin) {
  for (const std::string& nom : NomsImagesCommunes()) {
    const std::unique_ptr<TGraphique> graphique =
        CreerGraphique(FModule, TypeClasseGraphique::Bitmap, nom);
    // A missing picture comes back as its 2 x 2 stand-in.
    if (graphique->Image.Largeur() <= 2 && graphique->Image.Hauteur() <= 2) continue;
    ASkin.AjouterImage(graphique->Image, nom, nullptr, false);
  }
}

void TGestionSkin::SetSkinData(int32_t ANumero, std::unique_ptr<TQSbsSkinData> ASkin) {
  if (ANumero < 0) throw Exception("Argument hors limites");
  AjouterImagesCommunes(*ASkin);
  // A skin without a set yet is not recoloured here: the call only declares its pictures, common
  // ones included, to be in Olive.
  ASkin->SetSkinJeuxCouleurs(JeuCouleursOlive());
  // The list only grows: storing at 3 in an empty list leaves 0 to 2 null, which GetSkinData
  // returns as they are.
  if (FSkins.size() <= static_cast<size_t>(ANumero))
    FSkins.resize(static_cast<size_t>(ANumero) + 1);
  // Replacing frees the skin held before, so pointers to it from GetSkinData or AppliquerSkin must
  // no longer be used.
  FSkins[static_cast<size_t>(ANumero)] = std::move(ASkin);
}

void TGestionSkinOutils::ChargerSkins() {
  SetSkinData(0, CreerSkinCommun());
  SetSkinData(1, CreerSkinCommun());
  TJeuxCouleurs jeu;
  // A name absent from the catalogue leaves the skin in Olive with no recorded choice, and
  // GetJeuxCouleursChoisi then raises.
  if (ChercherJeuxCouleurs("Caramel", jeu)) SetJeuxCouleursChoisi(0, jeu);
  if (ChercherJeuxCouleurs("Souris", jeu)) SetJeuxCouleursChoisi(1, jeu);
}

}  // namespace calvane
