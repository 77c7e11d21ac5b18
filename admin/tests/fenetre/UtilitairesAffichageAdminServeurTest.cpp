/*
 * Merges a banner's actions into a window's menu bar with FusionnerMenus and reads back the
 * captions, the separators and the order found there. Each test starts from a bar holding Fichier
 * and Assistance, hands over parents with a caption and a group, and receives in FCrees what the
 * merge made. That list then serves to undo the merge or to reach the parent action whose
 * visibility follows its items.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <memory>

#include "admin/fenetre/UtilitairesAffichageAdminServeur.h"
#include "admin/tests/ApplicationAdminEssai.h"

namespace calvane {
namespace {

using ::testing::ElementsAre;

// The window's own menus, and a banner's actions.
class FusionMenus : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplicationAdmin();
    FBarre = std::make_unique<QMenuBar>();
    FFichier = FBarre->addMenu("Fichier");
    FFichier->addAction("Quitter");
    FBarre->addMenu("Assistance")->addAction("Faire une capture écran");
  }
  QAction* Action(const char* ACaption, int32_t AGroupe = 0) {
    auto* action = new QAction(ACaption, FBarre.get());
    SetGroupeItem(*action, AGroupe);
    return action;
  }
  static std::vector<std::string> Textes(const QWidget& AMenu) {
    std::vector<std::string> textes;
    for (const QAction* item : AMenu.actions())
      textes.push_back(item->isSeparator() ? "-" : item->text().toStdString());
    return textes;
  }
  // Null both when no caption matches and when the matching action opens no submenu.
  static QMenu* Menu(const QWidget& AMenu, const char* ACaption) {
    for (const QAction* item : AMenu.actions())
      if (item->text() == ACaption) return item->menu();
    return nullptr;
  }

  std::unique_ptr<QMenuBar> FBarre;
  QMenu* FFichier = nullptr;
  // Grows from one merge to the next; it does not own its actions, so the fixture never deletes
  // them.
  std::vector<QAction*> FCrees;
};

TEST_F(FusionMenus, ANewParentTakesItsPlaceByCaptionAndHoldsItsActionsInOrder) {
  FusionnerMenus(*FBarre,
                 {{{{"Serveur", false, 0}},
                   {{Action("Publier"), false}, {Action("Arrêter"), true}, {Action("Aide")}}}},
                 FCrees);
  EXPECT_THAT(Textes(*FBarre), ElementsAre("Fichier", "Assistance", "Serveur"));
  QMenu* serveur = Menu(*FBarre, "Serveur");
  ASSERT_NE(serveur, nullptr);
  // A new separator goes before its group; the items by caption after it.
  EXPECT_THAT(Textes(*serveur), ElementsAre("-", "Aide", "Arrêter", "Publier"));
  // One parent, one separator and three items make the five.
  EXPECT_EQ(FCrees.size(), 5u);
}

TEST_F(FusionMenus, AnExistingParentIsReusedAndAHigherGroupStaysAfterTheLowerOnes) {
  FusionnerMenus(*FBarre, {{{{"Fichier", false, 0}}, {{Action("Base")}}}}, FCrees);
  EXPECT_THAT(Textes(*FFichier), ElementsAre("Base", "Quitter"));
  // Parents without items are placed like the others.
  FusionnerMenus(*FBarre,
                 {{{{"Outils", false, 1}}, {}}, {{{"Zz", false, 0}}, {}}, {{{"Aa", false, 0}}, {}}},
                 FCrees);
  // The group counts before the caption: Outils, of group 1, ends up after Zz, of group 0, and Aa
  // goes before Fichier.
  EXPECT_THAT(Textes(*FBarre), ElementsAre("Aa", "Fichier", "Assistance", "Zz", "Outils"));
  // Deleting what was made leaves the window's own menus.
  for (auto item = FCrees.rbegin(); item != FCrees.rend(); ++item) delete *item;
  EXPECT_THAT(Textes(*FBarre), ElementsAre("Fichier", "Assistance"));
  EXPECT_THAT(Textes(*FFichier), ElementsAre("Quitter"));
}

TEST_F(FusionMenus, AMergedParentShowsOnlyWhileOneOfItsItemsDoes) {
  QAction* publier = Action("Publier");
  QAction* arreter = Action("Arrêter");
  FusionnerMenus(*FBarre, {{{{"Serveur", false, 0}}, {{publier, false}, {arreter, true}}}}, FCrees);
  // The parent is made before its items, so it is the first entry.
  auto* parent = dynamic_cast<TActionVerifierFilsVisible*>(FCrees.front());
  ASSERT_NE(parent, nullptr);
  parent->MettreAJour();
  EXPECT_TRUE(parent->isVisible());
  publier->setVisible(false);
  arreter->setVisible(false);
  parent->MettreAJour();
  // The separator alone does not keep it.
  EXPECT_FALSE(parent->isVisible());
  // One visible item out of two is enough to bring the parent back at the next MettreAJour.
  arreter->setVisible(true);
  parent->MettreAJour();
  EXPECT_TRUE(parent->isVisible());
  // The banner's action runs from its item.
  int declenchements = 0;
  QObject::connect(arreter, &QAction::triggered, [&] { ++declenchements; });
  for (QAction* item : Menu(*FBarre, "Serveur")->actions())
    if (item->text() == "Arrêter") item->trigger();
  EXPECT_EQ(declenchements, 1);
}

}  // namespace
}  // namespace calvane
