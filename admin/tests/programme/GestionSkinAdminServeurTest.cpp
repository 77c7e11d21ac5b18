#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "admin/programme/GestionSkinAdminServeur.h"
#include "platform/processus/Processus.h"

namespace calvane {
namespace {

// The program's pictures, all beside it.
TModuleRessources ModuleProgramme() {
  return TModuleRessources(std::filesystem::path(CheminExecutable()).parent_path().string());
}

struct TCasImageSkin {
  const char* Nom;
  int32_t Skin;
  bool Presente;
};

// Each skin takes its own list of the program's pictures, and only that one.
TEST(GestionSkinAdminServeur, EachSkinHoldsThePicturesOfItsList) {
  const TRef<TGestionSkinAdminServeur> skins =
      Creer<TGestionSkinAdminServeur>(ModuleProgramme(), JeuCouleursSouris(), JeuCouleursOlive());
  const TCasImageSkin cas[] = {
      {"crayon", 1, true},
      {"crayon", 0, true},
      {"+AjoutItem", 0, true},
      {"TriCurseur", 1, true},
      {"AgrandissementFicheCours", 1, true},
      {"AgrandissementFicheCours", 0, false},
      {"ImpPaysage6ZAVVertical", 1, true},
      {"Impportrait1ZAV", 0, false},
      {"SystemeListe", 0, true},
      {"SystemeParametres", 1, false},
      {"Inconnue", 1, false},
  };
  for (const TCasImageSkin& un : cas) {
    SCOPED_TRACE(std::string(un.Nom) + " " + std::to_string(un.Skin));
    EXPECT_EQ(skins->GetImageSkin(un.Nom, un.Skin) != nullptr, un.Presente);
  }
  EXPECT_EQ(TGestionSkinAdminServeur::NomsImages(1).size(), 34u);
  EXPECT_EQ(TGestionSkinAdminServeur::NomsImages(0).size(), 13u);
  for (const int32_t numero : {0, 1})
    for (const std::string& nom : TGestionSkinAdminServeur::NomsImages(numero)) {
      SCOPED_TRACE(nom);
      const TImage32* image = skins->GetImageSkin(nom, numero);
      ASSERT_NE(image, nullptr);
      EXPECT_GT(image->Largeur(), 2);
      EXPECT_TRUE(image->Transparent());
      EXPECT_EQ(image->CouleurTransparente(), clFuchsia);
    }
}

// The pictures are drawn in the reference colours: each skin shows them in its chosen set, and
// a new choice recolours them.
TEST(GestionSkinAdminServeur, ThePicturesFollowTheColourSetOfTheirSkin) {
  const TRef<TGestionSkinAdminServeur> skins =
      Creer<TGestionSkinAdminServeur>(ModuleProgramme(), JeuCouleursSouris(), JeuCouleursOlive());
  TJeuxCouleurs jeu;
  skins->GetJeuxCouleursChoisi(1, jeu);
  EXPECT_EQ(jeu.Nom, "Souris");
  skins->GetJeuxCouleursChoisi(0, jeu);
  EXPECT_EQ(jeu.Nom, "Olive");
  // The empty button's face is the lightest shade, its outline the dark one.
  EXPECT_EQ(skins->GetImageSkin("BtnVide", 1)->Couleur(8, 8), JeuCouleursSouris().CouleurLight);
  EXPECT_EQ(skins->GetImageSkin("BtnVide", 1)->Couleur(0, 0), JeuCouleursSouris().CouleurFoncee);
  EXPECT_EQ(skins->GetImageSkin("BtnVide", 0)->Couleur(8, 8), JeuCouleursOlive().CouleurLight);
  ASSERT_TRUE(skins->ChercherJeuxCouleurs("Prairie", jeu));
  skins->SetJeuxCouleursChoisi(1, jeu);
  EXPECT_EQ(skins->GetImageSkin("BtnVide", 1)->Couleur(8, 8), TColor{0x00E5FFE5});
  EXPECT_EQ(skins->GetImageSkin("BtnVide", 1)->Couleur(0, 0), jeu.CouleurFoncee);
  // The transparent colour stays.
  EXPECT_EQ(skins->GetImageSkin("crayon", 1)->Couleur(0, 15), clFuchsia);
}

}  // namespace
}  // namespace calvane
