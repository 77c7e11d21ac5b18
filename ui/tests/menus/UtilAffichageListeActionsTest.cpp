/*
 * Checks how a list of actions becomes a menu, then when the internal menu may show.
 * ConstruireMenu reads an action's category, drops its first part and opens one submenu per
 * remaining part, shared by the actions of the same category; it returns how many entries it added
 * to the menu it was given, separator included. The TMenuQuelm tests change process-wide options,
 * so they save the old value first and put it back at the end.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QPixmap>
#include <memory>

#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/systeme/QSRegistry.h"
#include "shared/tests/systeme/DossierEssai.h"
#include "ui/menus/UtilAffichageListeActions.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class UtilAffichageListeActionsTest : public testing::Test {
 protected:
  // QMenu is a widget and needs the application first, so both members are built here and not when
  // the fixture is constructed.
  void SetUp() override {
    essai::AssurerApplication();
    FListe = std::make_unique<TListeActions>();
    FMenu = std::make_unique<QMenu>();
  }
  // Declared before the menu and therefore destroyed after it, so the menu does not outlive the
  // list whose actions it shows.
  std::unique_ptr<TListeActions> FListe;
  std::unique_ptr<QMenu> FMenu;
};

TEST_F(UtilAffichageListeActionsTest, ACategoryPutsTheActionInNestedSubmenus) {
  TQSAction* pdf = FListe->Ajouter("En PDF", "Outils/Export<12>/PDF");
  TQSAction* csv = FListe->Ajouter("En CSV", "Outils/Export<12>/PDF");
  // Two actions of one category give a single new entry, Export; the menu was empty, so no
  // separator is counted.
  EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(*FListe, *FMenu, true), 1);
  ASSERT_EQ(FMenu->actions().size(), 1);
  auto* exporter = dynamic_cast<THackedAction*>(FMenu->actions()[0]);
  ASSERT_NE(exporter, nullptr);
  EXPECT_EQ(exporter->text(), "Export");
  EXPECT_EQ(exporter->ImageIndex, 12);
  ASSERT_EQ(exporter->SousMenu().actions().size(), 1);
  auto* sousMenu = dynamic_cast<THackedAction*>(exporter->SousMenu().actions()[0]);
  ASSERT_NE(sousMenu, nullptr);
  EXPECT_EQ(sousMenu->text(), "PDF");
  EXPECT_EQ(sousMenu->ImageIndex, -1);
  // The second action of the category shares the submenu.
  EXPECT_EQ(sousMenu->SousMenu().actions(), (QList<QAction*>{pdf, csv}));
}

TEST_F(UtilAffichageListeActionsTest, ItemsAndSubmenusShowTheListsPictureOfTheirNumber) {
  // Thirteen pictures, numbers 0 to 12, each with a red of number * 10: Export<12> must show 120
  // and the PDF action 30. Number 13 is just past the end.
  for (int numero = 0; numero < 13; ++numero) {
    QPixmap image(4, 4);
    image.fill(QColor(numero * 10, 0, 0));
    FListe->Images.emplace_back(image);
  }
  TQSAction* pdf = FListe->Ajouter("En PDF", "Outils/Export<12>/PDF");
  pdf->ImageIndex = 3;
  TQSAction* sansImage = FListe->Ajouter("Sans", "");
  sansImage->ImageIndex = 13;
  TUtilAffichageListeActions::ConstruireMenu(*FListe, *FMenu, false);
  const auto couleur = [](const QAction* AAction) {
    return AAction->icon().pixmap(4, 4).toImage().pixelColor(0, 0);
  };
  ASSERT_EQ(FMenu->actions().size(), 2);
  EXPECT_EQ(couleur(FMenu->actions()[0]), QColor(120, 0, 0));
  EXPECT_EQ(couleur(pdf), QColor(30, 0, 0));
  // A number outside the list shows none.
  EXPECT_TRUE(sansImage->icon().isNull());
}

TEST_F(UtilAffichageListeActionsTest, ASubmenuWhoseActionsAreAllHiddenIsHidden) {
  TQSAction* un = FListe->Ajouter("Un", "Groupe/Outils");
  TQSAction* deux = FListe->Ajouter("Deux", "Groupe/Outils");
  TQSAction* direct = FListe->Ajouter("Direct", "");
  un->setVisible(false);
  EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(*FListe, *FMenu, false), 2);
  ASSERT_EQ(FMenu->actions().size(), 2);
  QAction* outils = FMenu->actions()[0];
  EXPECT_EQ(FMenu->actions()[1], direct);
  EXPECT_TRUE(outils->isVisible());
  deux->setVisible(false);
  // Visibility follows the actions after the menu is built: Outils disappears with its last
  // visible action and returns with the first one shown.
  EXPECT_FALSE(outils->isVisible());
  un->setVisible(true);
  EXPECT_TRUE(outils->isVisible());
}

TEST_F(UtilAffichageListeActionsTest, NoSeparatorOnAnEmptyMenuNorAfterOne) {
  FListe->Ajouter("Un", "");
  EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(*FListe, *FMenu, true), 1);
  EXPECT_FALSE(FMenu->actions()[0]->isSeparator());
  FMenu->addSeparator();
  TListeActions autre;
  autre.Ajouter("Deux", "");
  // The separator already at the end is enough, so the menu goes from 2 to 3 entries. The next
  // build finds an action at the end and adds a separator and Trois, 2 entries, for 5 in all.
  EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(autre, *FMenu, true), 1);
  ASSERT_EQ(FMenu->actions().size(), 3);
  // Without a separator at its end, one is added and counted.
  TListeActions troisieme;
  troisieme.Ajouter("Trois", "");
  EXPECT_EQ(TUtilAffichageListeActions::ConstruireMenu(troisieme, *FMenu, true), 2);
  ASSERT_EQ(FMenu->actions().size(), 5);
  EXPECT_TRUE(FMenu->actions()[3]->isSeparator());
}

TEST(DecomposerCategorieTest, ReadsTitlesAndPictureNumbers) {
  // A lone first part names no submenu, so no level comes out.
  EXPECT_TRUE(TUtilAffichageListeActions::DecomposerCategorie("Outils").empty());
  const auto niveaux = TUtilAffichageListeActions::DecomposerCategorie("G/Export<12>/PDF/X<a>");
  ASSERT_EQ(niveaux.size(), 3U);
  EXPECT_EQ(niveaux[0].Titre, "Export");
  EXPECT_EQ(niveaux[0].ImageIndex, 12);
  EXPECT_EQ(niveaux[1].ImageIndex, -1);
  EXPECT_EQ(niveaux[2].Titre, "X");
  // A mark that is not a number is still cut from the title, and the picture number stays -1.
  EXPECT_EQ(niveaux[2].ImageIndex, -1);
}

struct TypeCasMenuQuelm {
  bool Verifier;
  const char* Valeur;  // null: no key
  bool Visible;
};

class MenuQuelmTest : public testing::TestWithParam<TypeCasMenuQuelm> {};

TEST_P(MenuQuelmTest, TheInternalMenuNeedsTheMachineSwitch) {
  TDossierEssai dossier;
  const bool ancien = OptionsCommunProduits().VerifRegistreMenuQuelm;
  OptionsCommunProduits().VerifRegistreMenuQuelm = GetParam().Verifier;
  if (GetParam().Valeur != nullptr) {
    TQSRegistry registre(HKEY_LOCAL_MACHINE);
    registre.SetBase("Software\\Quelm Sorbalint\\UsageInterne\\");
    // The base path is set in either case, but an empty value writes no MenuQuelm entry.
    if (*GetParam().Valeur != '\0') registre.SetKey("MenuQuelm", GetParam().Valeur);
  }
  EXPECT_EQ(TMenuQuelm::EstVisible(), GetParam().Visible);
  // A failed EXPECT does not leave the test, so the old option is put back even then.
  OptionsCommunProduits().VerifRegistreMenuQuelm = ancien;
}

// With the check off no key is needed; with it on, the value 1 shows the menu and 0 does not.
INSTANTIATE_TEST_SUITE_P(Cas, MenuQuelmTest,
                         testing::Values(TypeCasMenuQuelm{false, nullptr, true},
                                         TypeCasMenuQuelm{true, nullptr, false},
                                         TypeCasMenuQuelm{true, "", false},
                                         TypeCasMenuQuelm{true, "0", false},
                                         TypeCasMenuQuelm{true, "1", true}));

// A program that sets no option checks the machine key: without it the internal menu stays hidden.
TEST(MenuQuelm, ByDefaultTheMenuWaitsForTheMachineSwitch) {
  TDossierEssai dossier;
  const bool ancien = OptionsCommunProduits().VerifRegistreMenuQuelm;
  // Takes the value of a freshly built options object, whatever the process-wide one holds by now.
  OptionsCommunProduits().VerifRegistreMenuQuelm =
      TypeOptionsCommunProduits{}.VerifRegistreMenuQuelm;
  EXPECT_FALSE(TMenuQuelm::EstVisible());
  OptionsCommunProduits().VerifRegistreMenuQuelm = ancien;
}

}  // namespace
}  // namespace calvane
