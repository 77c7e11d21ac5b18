/*
 * Drives a bar of server tiles against servers launched for the test and checks its order, layout,
 * highlighting, menus and announcements. The fixture launches three servers, builds the list and
 * records in a vector what the bar's change callback reports. A test then calls Initialiser, which
 * fills the bar and selects the first tile, and acts through mouse events or menu actions. The
 * callback must be set before Initialiser, or the first selection would go unrecorded. After a
 * server is stopped, the environment is pumped until its state has changed, and only then is its
 * tile read.
 */
#include <gmock/gmock.h>

#include <QMenu>
#include <QTest>
#include <utility>

#include "admin/fenetre/ControleServeurAdministrable.h"
#include "admin/tests/fenetre/ServeursAdministresEssai.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "ui/skin/GestionCacheImages.h"

namespace calvane {
namespace {

using ::testing::ElementsAre;
using TAnnonce = std::pair<std::string, std::string>;

// Three servers named out of order, the bar that shows them and what it announced.
class ControleServeurAdministrable : public essai::ServeursAdministresEssai {
 protected:
  void SetUp() override {
    LancerServeur("CalvaneB", "beta");
    LancerServeur("CalvaneA", "Alpha");
    LancerServeur("CalvaneG", "gamma");
    CreerListe();
    FBarre.resize(150, 500);
    FBarre.SurChangementServeurActif = [this](TGestionServeurAdministre* AAncienne,
                                              TGestionServeurAdministre* ANouvelle) {
      FAnnonces.emplace_back(Nom(AAncienne), Nom(ANouvelle));
    };
    // The low byte is red and the third byte blue: 0x00C0FFEE is read back below as QColor(0xEE,
    // 0xFF, 0xC0).
    FCouleurs.CouleurClaire = 0x00C0FFEE;
  }
  // The callback writes to FAnnonces, which is declared after FBarre and so destroyed before it.
  // Clearing it here keeps a late announcement from reaching a dead vector.
  void TearDown() override { FBarre.SurChangementServeurActif = nullptr; }
  // A null server becomes "aucun", so an announcement with no previous or no new server can still
  // be compared as text.
  static std::string Nom(const TGestionServeurAdministre* AGestion) {
    return AGestion != nullptr ? AGestion->Nom() : "aucun";
  }
  // Reads the text on the labels, not the servers' own names, so it checks the order and the
  // captions together.
  std::vector<std::string> Noms() const {
    std::vector<std::string> noms;
    for (const TControleServeurAdministrable* tuile : FBarre.TuilesTriees())
      noms.push_back(tuile->LabelNom().text().toStdString());
    return noms;
  }

  TJeuxCouleurs FCouleurs;
  TBarreServeursAdministrables FBarre;
  std::vector<TAnnonce> FAnnonces;
};

TEST_F(ControleServeurAdministrable, TilesAreSortedByNameAndTheFirstIsSelectedOnce) {
  FBarre.Initialiser(nullptr, FCouleurs, FServeurs.get());
  EXPECT_THAT(Noms(), ElementsAre("Alpha", "beta", "gamma"));
  EXPECT_THAT(FAnnonces, ElementsAre(TAnnonce{"aucun", "Alpha"}));
  EXPECT_EQ(FBarre.TuileSelectionnee(), FBarre.Tuile("CalvaneA"));
  // Only the first call counts.
  FBarre.Initialiser(nullptr, FCouleurs, FServeurs.get());
  EXPECT_EQ(FBarre.TuilesTriees().size(), 3u);
  EXPECT_EQ(FAnnonces.size(), 1u);
  essai::GarderCaptureAdmin(&FBarre, "Tuiles");
}

TEST_F(ControleServeurAdministrable, TilesStartAtAFifthOfTheBarFivePixelsApart) {
  FBarre.Initialiser(nullptr, FCouleurs, FServeurs.get());
  FBarre.show();
  const std::vector<TControleServeurAdministrable*> tuiles = FBarre.TuilesTriees();
  ASSERT_EQ(tuiles.size(), 3u);
  // A fifth of the fixture's height: 500 / 5 = 100. After the resize to 250 the same tile must
  // move to 50.
  EXPECT_EQ(tuiles[0]->y(), 100);
  EXPECT_EQ(tuiles[1]->y(), tuiles[0]->y() + tuiles[0]->height() + 5);
  EXPECT_EQ(tuiles[2]->y(), tuiles[1]->y() + tuiles[1]->height() + 5);
  EXPECT_EQ(tuiles[0]->width(), 150);
  // Without a picture a 48 x 48 box above the name.
  EXPECT_EQ(tuiles[0]->Image().size(), QSize(48, 48));
  EXPECT_EQ(tuiles[0]->LabelNom().y(), 10 + 48 + 3);
  FBarre.resize(150, 250);
  EXPECT_EQ(tuiles[0]->y(), 50);
}

TEST_F(ControleServeurAdministrable, OnlyTheSelectedOrHoveredTileIsHighlighted) {
  FBarre.Initialiser(nullptr, FCouleurs, FServeurs.get());
  FBarre.show();
  TControleServeurAdministrable& alpha = *FBarre.Tuile("CalvaneA");
  TControleServeurAdministrable& beta = *FBarre.Tuile("CalvaneB");
  EXPECT_TRUE(alpha.LabelNom().font().bold());
  EXPECT_EQ(alpha.palette().color(QPalette::Window), QColor(0xEE, 0xFF, 0xC0));
  EXPECT_FALSE(beta.LabelNom().font().bold());
  EXPECT_EQ(beta.LabelNom().palette().color(QPalette::WindowText), QColor(255, 255, 255));
  // sendEvent delivers at once, without the event queue or the real pointer, so the font can be
  // read on the next line.
  QEnterEvent entree(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&beta, &entree);
  EXPECT_TRUE(beta.LabelNom().font().bold());
  QEvent sortie(QEvent::Leave);
  QApplication::sendEvent(&beta, &sortie);
  EXPECT_FALSE(beta.LabelNom().font().bold());
  // The same leave event on the selected tile must not clear its bold: selection alone keeps a
  // tile highlighted.
  QApplication::sendEvent(&alpha, &sortie);
  EXPECT_TRUE(alpha.LabelNom().font().bold());
}

TEST_F(ControleServeurAdministrable, ClickingAnotherTileAnnouncesItClickingTheSelectedOneDoesNot) {
  FBarre.Initialiser(nullptr, FCouleurs, FServeurs.get());
  FBarre.show();
  // The click lands on the label inside the tile. Alpha is already selected, so the count stays at
  // the one announcement made by Initialiser.
  QTest::mouseClick(&FBarre.Tuile("CalvaneA")->LabelNom(), Qt::LeftButton);
  EXPECT_EQ(FAnnonces.size(), 1u);
  QTest::mouseClick(FBarre.Tuile("CalvaneG"), Qt::LeftButton);
  EXPECT_THAT(FAnnonces, ElementsAre(TAnnonce{"aucun", "Alpha"}, TAnnonce{"Alpha", "gamma"}));
  EXPECT_FALSE(FBarre.Tuile("CalvaneA")->Selectionne());
  EXPECT_TRUE(FBarre.Tuile("CalvaneG")->Selectionne());
}

TEST_F(ControleServeurAdministrable, AConnectedServerShowsTheProgramsRedOrGreenDiode) {
  using D = TSingletonDictionnaireExtensions;
  const TRef<TGestionCacheImages> images =
      Creer<TGestionCacheImages>(TModuleRessources(CALVANE_RESSOURCES_ADMIN));
  // Registered before Initialiser so that the pictures can be found while the tiles are made.
  D::AjouterExtension(IGestionCacheImages::IID, TRef<IInterface>(images.get()));
  FBarre.Initialiser(nullptr, FCouleurs, FServeurs.get());
  const QLabel& diode = FBarre.Tuile("CalvaneB")->ImageEtat();
  // The dictionary is shared by the whole process, so the entry goes before the first ASSERT,
  // which would leave the test early and keep it for the next one.
  D::SupprimerExtension(IGestionCacheImages::IID);
  ASSERT_EQ(diode.pixmap().size(), QSize(12, 12));
  // Pixel (6, 6) is at the middle of the 12 x 12 picture, away from its edge. Strong red with weak
  // green tells the red diode from the green one.
  const QColor centre = diode.pixmap().toImage().pixelColor(6, 6);
  EXPECT_GT(centre.red(), 150);
  EXPECT_LT(centre.green(), 100);
  EXPECT_TRUE(diode.isVisibleTo(FBarre.Tuile("CalvaneB")));
}

TEST_F(ControleServeurAdministrable, AServerThatIsOffCanOnlyBeRemovedAConnectedOneRelabelled) {
  FBarre.Initialiser(nullptr, FCouleurs, FServeurs.get());
  TControleServeurAdministrable& beta = *FBarre.Tuile("CalvaneB");
  QMenu menu;
  beta.ConstruireMenuContextuel(menu);
  EXPECT_EQ(beta.LabelEtat().text().toStdString(), "Arrêté");
  EXPECT_TRUE(beta.ActionModifierLibelles().isEnabled());
  EXPECT_FALSE(beta.ActionSupprimer().isEnabled());
  ASSERT_EQ(menu.actions().size(), 2);
  EXPECT_EQ(menu.actions()[0]->text().toStdString(), "Modifier les libellés ...");
  EXPECT_EQ(menu.actions()[1]->text().toStdString(), "Supprimer");

  ArreterServeur("CalvaneB");
  TGestionServeurAdministre& serveur = *Serveur("CalvaneB");
  // The stop is not seen at once: the environment is pumped until the state changes, and the
  // ASSERT ends the test if it never does.
  ASSERT_TRUE(FEnv.Pomper([&] { return serveur.GetEtat() == ESA_Eteint; }));
  EXPECT_EQ(beta.LabelEtat().text().toStdString(), "Eteint");
  EXPECT_FALSE(beta.ImageEtat().isVisibleTo(&beta));
  // Alone, the text is centred.
  EXPECT_EQ(beta.LabelEtat().x(), (beta.width() - beta.LabelEtat().width()) / 2);
  beta.ConstruireMenuContextuel(menu);
  EXPECT_FALSE(beta.ActionModifierLibelles().isEnabled());
  EXPECT_TRUE(beta.ActionSupprimer().isEnabled());
}

TEST_F(ControleServeurAdministrable, RemovingTheSelectedServerSelectsTheFirstLeftByName) {
  FBarre.Initialiser(nullptr, FCouleurs, FServeurs.get());
  // The answer has to be in place before the trigger, since the removal has run to its end when
  // the next line reads the names.
  FMessages->FReponse = KReponseOui;
  ArreterServeur("CalvaneA");
  ASSERT_TRUE(FEnv.Pomper([&] { return Serveur("CalvaneA")->GetEtat() == ESA_Eteint; }));
  FBarre.Tuile("CalvaneA")->ActionSupprimer().trigger();
  EXPECT_THAT(Noms(), ElementsAre("beta", "gamma"));
  // The second pair starts with "aucun", not "Alpha": the removed server is not handed to the
  // callback as the previous one.
  EXPECT_THAT(FAnnonces, ElementsAre(TAnnonce{"aucun", "Alpha"}, TAnnonce{"aucun", "beta"}));
  EXPECT_TRUE(FBarre.Tuile("CalvaneB")->Selectionne());
  // A removal the bar has no tile for is ignored.
  FBarre.SurSuppressionServeur(*Serveur("CalvaneG"));
  // The first call took gamma's tile away, so this one finds none and must leave beta alone.
  FBarre.SurSuppressionServeur(*Serveur("CalvaneG"));
  EXPECT_THAT(Noms(), ElementsAre("beta"));
}

// No server at first: an empty bar that announces nothing, until a server starts and lists
// itself; its tile comes selected.
class BarreServeursVide : public essai::ServeursAdministresEssai {};

TEST_F(BarreServeursVide, AnEmptyBarAnnouncesNothingUntilAServerComes) {
  CreerListe();
  TBarreServeursAdministrables barre;
  std::vector<TAnnonce> annonces;
  barre.SurChangementServeurActif = [&annonces](TGestionServeurAdministre* AAncienne,
                                                TGestionServeurAdministre* ANouvelle) {
    // The new server is recorded by its service identifier, hence "CalvaneA" and not "Alpha" in
    // the pair expected below.
    annonces.emplace_back(AAncienne != nullptr ? AAncienne->Nom() : "aucun",
                          ANouvelle != nullptr ? ANouvelle->IdentifiantServiceWindows() : "aucun");
  };
  barre.Initialiser(nullptr, TJeuxCouleurs{}, FServeurs.get());
  barre.resize(150, 400);
  barre.show();
  EXPECT_TRUE(barre.TuilesTriees().empty());
  EXPECT_EQ(barre.TuileSelectionnee(), nullptr);
  EXPECT_TRUE(annonces.empty());
  LancerServeur("CalvaneA", "Alpha");
  // Launching alone does not fill the bar; reloading the list brings the new server in, and the
  // bar then adds and selects its tile.
  FServeurs->Charger(true);
  ASSERT_EQ(barre.TuilesTriees().size(), 1u);
  EXPECT_TRUE(barre.Tuile("CalvaneA")->Selectionne());
  EXPECT_THAT(annonces, ElementsAre(TAnnonce{"aucun", "CalvaneA"}));
  EXPECT_EQ(barre.Tuile("CalvaneA")->y(), 400 / 5);
  // The callback refers to annonces, which is destroyed before barre because it is declared later.
  barre.SurChangementServeurActif = nullptr;
}

}  // namespace
}  // namespace calvane
