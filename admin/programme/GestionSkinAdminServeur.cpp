/*
 * Builds the two skins from the common one, adds the pictures listed for each number, then applies
 * the colour set kept for it since construction. Pictures go in before the colours are chosen, so
 * loading is a fixed sequence in which each step relies on the one before.
 */
#include "admin/programme/GestionSkinAdminServeur.h"

namespace calvane {

// Only keeps the two sets; they are read when the skins are loaded.
TGestionSkinAdminServeur::TGestionSkinAdminServeur(const TModuleRessources& AModule,
                                                   TJeuxCouleurs AJeuProgramme,
                                                   TJeuxCouleurs AJeuAffichage)
    : TGestionSkin(AModule),
      FJeuProgramme(std::move(AJeuProgramme)),
      FJeuAffichage(std::move(AJeuAffichage)) {}

// The lists are static, so the returned reference stays valid. A number other than 0 or 1 gets an
// empty list, not an error.
const std::vector<std::string>& TGestionSkinAdminServeur::NomsImages(int32_t ANumero) {
  static const std::vector<std::string> variante1 = {
      "+AjoutItem",
      "+AjoutItemSelection",
      "+RetraitItem",
      "BtnVide",
      "Btn3Points",
      "ModifEnMultiSelection",
      "TriCurseur",
      "FlecheVersLeHautPourListe",
      "FlecheVersLeBasPourListe",
      "AgrandissementFicheCours",
      "crayon",
      "DeployerDetailLigne",
      "Impportrait1ZAV",
      "Impportrait2ZAVHorizontal",
      "Impportrait2ZAVVertical",
      "Impportrait3ZAVHorizontal",
      "Impportrait3ZAVVertical",
      "Impportrait4ZAV",
      "Impportrait6ZAVHorizontal",
      "Impportrait6ZAVVertical",
      "ImpPaysage1ZAV",
      "ImpPaysage2ZAVHorizontal",
      "ImpPaysage2ZAVVertical",
      "ImpPaysage3ZAVHorizontal",
      "ImpPaysage3ZAVVertical",
      "ImpPaysage4ZAV",
      "ImpPaysage6ZAVHorizontal",
      "ImpPaysage6ZAVVertical",
      "DeployerPourListe",
      "choixFamille",
      "DeployerDetailLigneOuvert",
      "DeployerDetailLigneFerme",
      "PassageAuSuivant",
      "PassageAuPrecedent",
  };
  // Not just a shorter copy of the first list: SystemeListe and SystemeParametres are named only
  // here. A picture wanted in both skins must be named in both lists.
  static const std::vector<std::string> variante0 = {
      "+AjoutItem",
      "+AjoutItemSelection",
      "+RetraitItem",
      "BtnVide",
      "Btn3Points",
      "ModifEnMultiSelection",
      "FlecheVersLeHautPourListe",
      "FlecheVersLeBasPourListe",
      "crayon",
      "DeployerDetailLigne",
      "TriCurseur",
      "SystemeListe",
      "SystemeParametres",
  };
  static const std::vector<std::string> aucune;
  if (ANumero == 1) return variante1;
  if (ANumero == 0) return variante0;
  return aucune;
}

// Both skins must be set before AjouterImages, which fetches its skin by number and writes into
// it.
void TGestionSkinAdminServeur::ChargerSkins() {
  SetSkinData(0, CreerSkinCommun());
  SetSkinData(1, CreerSkinCommun());
  AjouterImages(1);
  AjouterImages(0);
  SetJeuxCouleursChoisi(1, FJeuProgramme);
  SetJeuxCouleursChoisi(0, FJeuAffichage);
}

void TGestionSkinAdminServeur::AjouterImages(int32_t ANumero) {
  TQSbsSkinData* skin = GetSkinData(ANumero);
  for (const std::string& nom : NomsImages(ANumero)) {
    // Drawn in the reference set, which the skin is still in: the chosen set recolours them.
    const std::unique_ptr<TGraphique> graphique =
        CreerGraphique(Module(), TypeClasseGraphique::Png, nom);
    // A missing picture comes back as its 2 x 2 stand-in.
    if (graphique->Image.Largeur() <= 2 && graphique->Image.Hauteur() <= 2) continue;
    // Reached when either side exceeds 2 pixels: a 2 x 16 picture is added, a 2 x 2 one is
    // skipped.
    skin->AjouterImage(graphique->Image, nom, nullptr, true);
  }
}

}  // namespace calvane
