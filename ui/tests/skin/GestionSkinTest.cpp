/*
 * Checks the skin manager and the picture cache against the real pictures of the resource
 * directory. The skin tests take a colour set from the catalogue, choose it for a skin number,
 * then read it back from the manager or from the pixels of the skin's sheet. The cache tests
 * register a counting treatment under a class-and-name key, so that the count tells whether a
 * picture came from the cache or was made again. Those that need files of their own write them in
 * the system's temporary directory and remove them at the end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/texte/Ressources.h"
#include "platform/erreurs/Exception.h"
#include "shared/langue/ChangementDeLangue.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/skin/ConversionQt.h"
#include "ui/skin/GestionCacheImages.h"
#include "ui/skin/GestionSkin.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

const TModuleRessources KModule{CALVANE_RESSOURCES_IMAGES};

// Makes a 3 x 3 picture and counts how often it is asked to.
class TTraitementCompte : public TTraitementImage {
 public:
  explicit TTraitementCompte(int& AAppels) : FAppels(AAppels) {}
  std::unique_ptr<TGraphique> Traitement() override {
    ++FAppels;
    auto graphique = std::make_unique<TGraphique>();
    graphique->Image = TImage32(3, 3);
    return graphique;
  }

 private:
  // Refers to a counter of the test, since the treatment itself is moved into the cache and can no
  // longer be read from there. The counter has to live as long as the cache may still ask for the
  // picture.
  int& FAppels;
};

// Positions 0 to 21 are the named sets, so the count is 22. Position 22 has an empty name, yet
// asking for its colours gives the set "Souris", which a search by name finds too, whatever the
// case of its first letter.
TEST(GestionSkin, TheCatalogueIsSortedByNameAndSourisStandsBeyondItsEnd) {
  const TRef<TGestionSkinOutils> skins = Creer<TGestionSkinOutils>(KModule);
  std::string nom;
  const struct {
    int32_t Position;
    const char* Nom;
  } cas[] = {{0, "Amande"}, {11, "Givré"}, {21, "Violette"}, {22, ""}, {-1, ""}};
  for (const auto& un : cas) {
    // The same string serves every round, so an out-of-range position has to empty it: at 22 it
    // still holds "Violette" from the round before.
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
  // Before any choice is made, number 1 starts with "Souris" and number 0 with "Caramel".
  skins->GetJeuxCouleursChoisi(1, jeu);
  EXPECT_EQ(jeu.Nom, "Souris");
  skins->GetJeuxCouleursChoisi(0, jeu);
  EXPECT_EQ(jeu.Nom, "Caramel");
  TJeuxCouleurs prairie;
  ASSERT_TRUE(skins->ChercherJeuxCouleurs("Prairie", prairie));
  skins->SetJeuxCouleursChoisi(1, prairie);
  skins->GetJeuxCouleursChoisi(1, jeu);
  EXPECT_EQ(jeu.Nom, "Prairie");
  // The choice is not merely stored: the main skin already carries the colours of "Prairie" here,
  // without a further call.
  EXPECT_EQ(skins->GetSkinDataPrincipale()->SkinJeuxCouleurs().CouleurLight, 0x00E5FFE5u);
  TJeuxCouleurs olive;
  ASSERT_TRUE(skins->ChercherJeuxCouleurs("Olive", olive));
  // A window's set changes what the skin shows, not what was chosen. The two getters therefore
  // part from here on: GetJeuxCouleursSkin gives "Olive", GetJeuxCouleursChoisi still "Prairie".
  skins->SurJeuCouleursFenetreChange(olive);
  skins->GetJeuxCouleursSkin(1, jeu);
  EXPECT_EQ(jeu.Nom, "Olive");
  skins->GetJeuxCouleursChoisi(1, jeu);
  EXPECT_EQ(jeu.Nom, "Prairie");
  // A skin number of 2 is refused with an exception, whereas an unknown picture name is answered
  // with null.
  EXPECT_THROW(skins->GetSkinData(2), Exception);
  EXPECT_EQ(skins->GetImageSkin("Aucune", 2), nullptr);
}

// The common skin: its sheet's controls and fonts, shown in the chosen set; without its sheet
// no skin can be made.
TEST(GestionSkin, TheCommonSkinGivesItsControlsTheirPicturesInTheChosenSet) {
  // Qt needs an application object before the first widget, and this test builds and paints a
  // button.
  essai::AssurerApplication();
  const TRef<TGestionSkinOutils> skins = Creer<TGestionSkinOutils>(KModule);
  TQSbsSkinData* skin = skins->GetSkinData(1);
  ASSERT_TRUE(skin->AvecSkin());
  for (const char* nom : {"button", "gauge", "vscrollbar", "hscrollbar"}) {
    SCOPED_TRACE(nom);
    const TEntreeSkin* entree = skin->Entree(nom);
    // These two are assertions and not expectations because the pointers are dereferenced right
    // after, here and below the loop.
    ASSERT_NE(entree, nullptr);
    ASSERT_NE(skin->ImageEntree(*entree), nullptr);
    EXPECT_FALSE(entree->RectNormal.isEmpty());
  }
  const TEntreeSkin& bouton = *skin->Entree("button");
  EXPECT_FALSE(bouton.RectActif.isEmpty());
  EXPECT_FALSE(bouton.RectEnfonce.isEmpty());
  EXPECT_FALSE(bouton.RectInactif.isEmpty());
  EXPECT_FALSE(skin->Entree("gauge")->RectProgression.isEmpty());
  // At least seven fonts are required before the font of index 3 is read.
  ASSERT_GE(skin->NombrePolices(), 7);
  EXPECT_TRUE(skin->Police(3).Police.bold());
  EXPECT_EQ(skin->Police(3).Couleur, 0x00FFFFFFu);
  // The button's face, drawn in the reference set's "Legere", shows the chosen set's.
  const TImage32& feuille = *skin->ImageEntree(bouton);
  // The centre of the button's normal rectangle lies on its face, away from the borders, so one
  // pixel is enough to tell the set.
  const QPoint milieu = bouton.RectNormal.center();
  EXPECT_EQ(feuille.Couleur(milieu.x(), milieu.y()), JeuCouleursSouris().CouleurLegere);
  TJeuxCouleurs caramel;
  ASSERT_TRUE(skins->ChercherJeuxCouleurs("Caramel", caramel));
  // The same rectangle is read in the sheet of skin 0, which was never given a choice and so shows
  // "Caramel". Both skins share the layout and differ in colours.
  EXPECT_EQ(skins->GetSkinData(0)->ImageEntree(bouton)->Couleur(milieu.x(), milieu.y()),
            caramel.CouleurLegere);
  // A skinned button paints it.
  TQSbsSkinButton controle;
  controle.resize(80, 26);
  controle.SetQSSkinData(skin);
  // Grabbing renders the widget into a picture without showing a window. The pixel read next, at
  // (40, 20), is halfway across the 80 wide button and 6 above its bottom edge.
  const QImage capture = controle.grab().toImage();
  EXPECT_EQ(capture.pixelColor(40, 20), QCouleur(JeuCouleursSouris().CouleurLegere));
  essai::GarderCapture(&controle, "bouton_skin_commun");
  EXPECT_THROW(Creer<TGestionSkinOutils>(TModuleRessources("/repertoire/absent")), Exception);
}

TEST(GestionCacheImages, OneGraphicPerClassAndNameAndCopiesEqualIt) {
  const TRef<TGestionCacheImages> cache = Creer<TGestionCacheImages>(KModule);
  // The pointer belongs to the cache. Asking again gives the very same object, while another class
  // with the same name gives another one, so the class is part of the key.
  TGraphique* png = cache->GetImage(TypeClasseGraphique::Png, "ImageJaugeInfinie");
  EXPECT_EQ(cache->GetImage(TypeClasseGraphique::Png, "ImageJaugeInfinie"), png);
  EXPECT_NE(cache->GetImage(TypeClasseGraphique::Bitmap, "ImageJaugeInfinie"), png);
  // A copy belongs to the caller: it is a distinct object with equal pixels, so changing it cannot
  // touch the cached picture.
  const std::unique_ptr<TGraphique> copie =
      cache->GetCopieImage(TypeClasseGraphique::Png, "ImageJaugeInfinie");
  EXPECT_NE(copie.get(), png);
  EXPECT_EQ(copie->Image.Largeur(), png->Image.Largeur());
  EXPECT_EQ(copie->Image.Pixels(), png->Image.Pixels());
  // The key is the class text, then "-#", then the name. AjouterTraitementImage takes its keys in
  // this form, so a treatment registered under another spelling would not be found by GetImage.
  EXPECT_EQ(cache->CleImage("CocheVerte", TypeClasseGraphique::Png), "TQSPngImage-#CocheVerte");
}

// The pictures that have a colour-blind variant ("Daltonien" + name among the resources of their
// class) leave the cache with their replacement-text entries, and are made again when next asked
// for; the others stay cached.
TEST(GestionCacheImages, TheColourBlindPurgeFreesThePicturesThatHaveAVariant) {
  namespace fs = std::filesystem;
  const fs::path dossier = fs::temp_directory_path() / "calvane-cache-images-daltonien";
  // The path is fixed, so what an interrupted run left there is cleared first; otherwise copy_file
  // would fail on an existing file.
  fs::remove_all(dossier);
  fs::create_directories(dossier);
  // The content of the two files does not matter, only their names do, so one real picture is
  // copied twice.
  for (const char* nom : {"DaltonienCocheVerte.png", "DaltonienFond.png"})
    fs::copy_file(fs::path(CALVANE_RESSOURCES_IMAGES) / "ImageJaugeInfinie.png", dossier / nom);
  const TModuleRessources module(dossier.string());
  EXPECT_TRUE(AVarianteDaltonienne(module, TypeClasseGraphique::Png, "CocheVerte"));
  EXPECT_FALSE(AVarianteDaltonienne(module, TypeClasseGraphique::Png, "Croix"));
  // "DaltonienFond" exists, but as a png: the search stays within the class asked for.
  EXPECT_FALSE(AVarianteDaltonienne(module, TypeClasseGraphique::Bitmap, "Fond"));

  const TRef<TGestionCacheImages> cache = Creer<TGestionCacheImages>(module);
  int coche = 0, croix = 0, fond = 0;
  cache->AjouterTraitementImage("TQSPngImage-#CocheVerte",
                                std::make_unique<TTraitementCompte>(coche));
  cache->AjouterTraitementImage("TQSPngImage-#Croix", std::make_unique<TTraitementCompte>(croix));
  // A variant of another class is not this bitmap's.
  cache->AjouterTraitementImage("TBitmap-#Fond", std::make_unique<TTraitementCompte>(fond));
  // The first round makes each picture once, which puts the three counters at 1. After the purge,
  // only the one with a variant in its own class is made again and reaches 2.
  for (const auto& [classe, nom] : {std::pair{TypeClasseGraphique::Png, "CocheVerte"},
                                    std::pair{TypeClasseGraphique::Png, "Croix"},
                                    std::pair{TypeClasseGraphique::Bitmap, "Fond"}})
    cache->GetImage(classe, nom);
  cache->RetirerImagesDaltoniennes();
  // The pointer is taken after the purge, because the purge frees the picture and a pointer
  // obtained earlier would dangle.
  const TGraphique* rechargee = cache->GetImage(TypeClasseGraphique::Png, "CocheVerte");
  cache->GetImage(TypeClasseGraphique::Png, "Croix");
  cache->GetImage(TypeClasseGraphique::Bitmap, "Fond");
  EXPECT_EQ(coche, 2);
  EXPECT_EQ(croix, 1);
  EXPECT_EQ(fond, 1);
  // Its replacement text follows the picture made again.
  EXPECT_EQ(cache->GetTexteRemplacement(rechargee), "X");
  fs::remove_all(dossier);
}

TEST(GestionCacheImages, ReplacementTextsAndTheLanguageChange) {
  const TRef<TGestionCacheImages> cache = Creer<TGestionCacheImages>(KModule);
  const TGraphique* grise = cache->GetImage(TypeClasseGraphique::Png, "CocheGrise");
  // The text depends on name and class together: the same name as a bitmap, or an unknown name,
  // gives an empty text.
  EXPECT_EQ(cache->GetTexteRemplacement(grise), "(X)");
  // A picture that no resource holds is a blank 2 x 2 one, cached all the same.
  EXPECT_EQ(grise->Image.Largeur(), 2);
  EXPECT_EQ(cache->GetTexteRemplacement(cache->GetImage(TypeClasseGraphique::Png, "Autre")), "");
  EXPECT_EQ(cache->GetTexteRemplacement(cache->GetImage(TypeClasseGraphique::Bitmap, "CocheGrise")),
            "");

  // Its 5 x 5 size differs from the blank 2 x 2 picture, so a width of 5 proves that the treatment
  // was used.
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
  // The language change drops the pictures but keeps the treatments: the next request runs the
  // same one again, and the count goes from 1 to 2.
  EXPECT_TRUE(cache->PreparerChangementDeLangue(TypeModule{}));
  cache->GetImage(TypeClasseGraphique::Png, "Carre");
  EXPECT_EQ(appels, 2);
}

// The program's own language change reaches every live cache, which then makes its pictures
// again; a cache gone is no longer told.
TEST(GestionCacheImages, TheProgramsLanguageChangeEmptiesEveryLiveCache) {
  namespace fs = std::filesystem;
  const fs::path module = fs::temp_directory_path() / "calvane-cache-images-langue.dll";
  // The stream is a temporary, destroyed at the end of the statement, so the file is written and
  // closed before it is loaded as a module.
  std::ofstream(module, std::ios::binary) << "textes traduits";
  // Loads the file as resource module, then undoes it so that it can be called twice. The attached
  // module is read before 0 replaces it, since afterwards nothing would tell which one to remove.
  // A failed assertion leaves only this lambda, not the test.
  const auto changer = [&module] {
    ASSERT_TRUE(ChargerModuleDeRessources(module.string(), nullptr));
    const TypeModule attache = TRessources::ModuleDeRessources(TRessources::ModulePrincipal());
    TRessources::AttacherModuleDeRessources(TRessources::ModulePrincipal(), 0);
    TRessources::RetirerModule(attache);
  };
  // Declared outside the block, so that it can still be read once the cache is gone.
  int appels = 0;
  {
    const TRef<TGestionCacheImages> cache = Creer<TGestionCacheImages>(KModule);
    cache->AjouterTraitementImage("TQSPngImage-#Carre",
                                  std::make_unique<TTraitementCompte>(appels));
    cache->GetImage(TypeClasseGraphique::Png, "Carre");
    EXPECT_EQ(cache->GetTexteRemplacement(cache->GetImage(TypeClasseGraphique::Png, "CocheVerte")),
              "X");
    changer();
    cache->GetImage(TypeClasseGraphique::Png, "Carre");
    EXPECT_EQ(appels, 2);
    // The replacement texts outlive the change.
    EXPECT_EQ(cache->GetTexteRemplacement(cache->GetImage(TypeClasseGraphique::Png, "CocheVerte")),
              "X");
  }
  // Would reach the freed cache if it were still listening.
  changer();
  EXPECT_EQ(appels, 2);
  fs::remove(module);
}

}  // namespace
}  // namespace calvane
