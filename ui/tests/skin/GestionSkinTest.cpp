#include <gtest/gtest.h>

#include "platform/erreurs/Exception.h"
#include "ui/skin/GestionCacheImages.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {
namespace {

const TModuleRessources KModule{CALVANE_RESSOURCES_IMAGES};

TEST(GestionSkin, TheCatalogueIsSortedByNameAndSourisStandsBeyondItsEnd) {
  const TRef<TGestionSkinOutils> skins = Creer<TGestionSkinOutils>(KModule);
  std::string nom;
  const struct {
    int32_t Position;
    const char* Nom;
  } cas[] = {{0, "Amande"}, {11, "Givré"}, {21, "Violette"}, {22, ""}, {-1, ""}};
  for (const auto& un : cas) {
    skins->GetNomJeuxCouleurs(un.Position, nom);
    EXPECT_EQ(nom, un.Nom) << un.Position;
  }
  EXPECT_EQ(skins->NombreJeuxCouleurs(), 22);
  TJeuxCouleurs jeu;
  skins->GetJeuxCouleurs(22, jeu);
  EXPECT_EQ(jeu.Nom, "Souris");
  EXPECT_TRUE(skins->ChercherJeuxCouleurs("souris", jeu));
  EXPECT_EQ(jeu.Nom, "Souris");
  // The name of its resource string entry is no name of a set.
  EXPECT_FALSE(skins->ChercherJeuxCouleurs("Gris", jeu));
}

TEST(GestionSkin, AChosenSetColoursTheSkinAndAWindowSetLeavesTheChoice) {
  const TRef<TGestionSkinOutils> skins = Creer<TGestionSkinOutils>(KModule);
  TJeuxCouleurs jeu;
  skins->GetJeuxCouleursChoisi(1, jeu);
  EXPECT_EQ(jeu.Nom, "Souris");
  skins->GetJeuxCouleursChoisi(0, jeu);
  EXPECT_EQ(jeu.Nom, "Caramel");
  TJeuxCouleurs prairie;
  ASSERT_TRUE(skins->ChercherJeuxCouleurs("Prairie", prairie));
  skins->SetJeuxCouleursChoisi(1, prairie);
  skins->GetJeuxCouleursChoisi(1, jeu);
  EXPECT_EQ(jeu.Nom, "Prairie");
  EXPECT_EQ(skins->GetSkinDataPrincipale()->SkinJeuxCouleurs().CouleurLight, 0x00E5FFE5u);
  TJeuxCouleurs olive;
  ASSERT_TRUE(skins->ChercherJeuxCouleurs("Olive", olive));
  skins->SurJeuCouleursFenetreChange(olive);
  skins->GetJeuxCouleursSkin(1, jeu);
  EXPECT_EQ(jeu.Nom, "Olive");
  skins->GetJeuxCouleursChoisi(1, jeu);
  EXPECT_EQ(jeu.Nom, "Prairie");
  EXPECT_THROW(skins->GetSkinData(2), Exception);
  EXPECT_EQ(skins->GetImageSkin("Aucune", 2), nullptr);
}

TEST(GestionCacheImages, OneGraphicPerClassAndNameAndCopiesEqualIt) {
  const TRef<TGestionCacheImages> cache = Creer<TGestionCacheImages>(KModule);
  TGraphique* png = cache->GetImage(TypeClasseGraphique::Png, "ImageJaugeInfinie");
  EXPECT_EQ(cache->GetImage(TypeClasseGraphique::Png, "ImageJaugeInfinie"), png);
  EXPECT_NE(cache->GetImage(TypeClasseGraphique::Bitmap, "ImageJaugeInfinie"), png);
  const std::unique_ptr<TGraphique> copie =
      cache->GetCopieImage(TypeClasseGraphique::Png, "ImageJaugeInfinie");
  EXPECT_NE(copie.get(), png);
  EXPECT_EQ(copie->Image.Largeur(), png->Image.Largeur());
  EXPECT_EQ(copie->Image.Pixels(), png->Image.Pixels());
  EXPECT_EQ(cache->CleImage("CocheVerte", TypeClasseGraphique::Png), "TQSPngImage-#CocheVerte");
}

TEST(GestionCacheImages, ReplacementTextsAndTheLanguageChange) {
  const TRef<TGestionCacheImages> cache = Creer<TGestionCacheImages>(KModule);
  const TGraphique* grise = cache->GetImage(TypeClasseGraphique::Png, "CocheGrise");
  EXPECT_EQ(cache->GetTexteRemplacement(grise), "(X)");
  // A picture that no resource holds is a blank 2 x 2 one, cached all the same.
  EXPECT_EQ(grise->Image.Largeur(), 2);
  EXPECT_EQ(cache->GetTexteRemplacement(cache->GetImage(TypeClasseGraphique::Png, "Autre")), "");
  EXPECT_EQ(cache->GetTexteRemplacement(cache->GetImage(TypeClasseGraphique::Bitmap, "CocheGrise")),
            "");

  class TTraitementCarre : public TTraitementImage {
   public:
    explicit TTraitementCarre(int& AAppels) : FAppels(AAppels) {}
    std::unique_ptr<TGraphique> Traitement() override {
      ++FAppels;
      auto graphique = std::make_unique<TGraphique>();
      graphique->Image = TImage32(5, 5);
      return graphique;
    }
    int& FAppels;
  };
  int appels = 0;
  cache->AjouterTraitementImage("TQSPngImage-#Carre", std::make_unique<TTraitementCarre>(appels));
  EXPECT_EQ(cache->GetImage(TypeClasseGraphique::Png, "Carre")->Image.Largeur(), 5);
  cache->GetImage(TypeClasseGraphique::Png, "Carre");
  EXPECT_EQ(appels, 1);
  EXPECT_TRUE(cache->PreparerChangementDeLangue(TypeModule{}));
  cache->GetImage(TypeClasseGraphique::Png, "Carre");
  EXPECT_EQ(appels, 2);
}

}  // namespace
}  // namespace calvane
