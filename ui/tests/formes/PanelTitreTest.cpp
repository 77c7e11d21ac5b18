#include <gtest/gtest.h>

#include <QLabel>
#include <vector>

#include "ui/controls/QSFlatBoutonImage.h"
#include "ui/formes/QSPanelTitre.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

class PanelTitreTest : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    FTitre.resize(300, 22);
  }
  TQSCustomPanelTitre FTitre;
};

TEST_F(PanelTitreTest, ButtonsArePlacedFromTheRight) {
  FTitre.SetBoutonFermer(true);
  FTitre.SetBoutonAide(true);
  EXPECT_EQ(FTitre.BoutonFermerControle()->x(), 274);
  EXPECT_EQ(FTitre.BoutonAideControle()->x(), 248);
  EXPECT_EQ(FTitre.BoutonFermerControle()->size(), QSize(18, 18));
  FTitre.SetBoutonFermer(false);
  EXPECT_EQ(FTitre.BoutonFermerControle(), nullptr);
  EXPECT_EQ(FTitre.BoutonAideControle()->x(), 274);
}

TEST_F(PanelTitreTest, NamedButtonsGoAtTheirPositionAndHiddenOnesTakeNoPlace) {
  FTitre.SetBoutonFermer(true);
  TQSFlatBoutonImage* a = FTitre.AjouterBoutonPerso(-1, "A");
  TQSFlatBoutonImage* b = FTitre.AjouterBoutonPerso(-1, "B");
  TQSFlatBoutonImage* c = FTitre.AjouterBoutonPerso(0, "C");
  EXPECT_EQ(c->x(), 248);
  EXPECT_EQ(a->x(), 222);
  EXPECT_EQ(b->x(), 196);
  EXPECT_EQ(FTitre.GetBoutonPerso("A"), a);
  a->hide();
  FTitre.AjusterPositions();
  EXPECT_EQ(b->x(), 222);
  FTitre.SupprimerBoutonPerso("C");
  EXPECT_EQ(FTitre.GetBoutonPerso("C"), nullptr);
  EXPECT_EQ(b->x(), 248);
  FTitre.SupprimerBoutonPerso("inconnu");
}

TEST_F(PanelTitreTest, TheHeightChangeIsToldOnlyWhenTheHeightChanges) {
  std::vector<std::pair<int, int>> changements;
  FTitre.SurHauteurChange = [&changements](QObject*, int AAncienne, int ANouvelle) {
    changements.emplace_back(AAncienne, ANouvelle);
  };
  FTitre.SetCaption("Court");
  FTitre.SetCaption("Court aussi");
  EXPECT_TRUE(changements.empty());
  FTitre.SetCaption(QString("Un titre trop long pour tenir sur une seule ligne ").repeated(3));
  ASSERT_EQ(changements.size(), 1U);
  EXPECT_EQ(changements[0].first, 22);
  EXPECT_EQ(changements[0].second, FTitre.height());
  EXPECT_EQ(FTitre.height(), FTitre.Libelle()->height() + 8);
  FTitre.SetCaption("Court");
  EXPECT_EQ(changements.size(), 2U);
  EXPECT_EQ(FTitre.height(), 22);
}

}  // namespace
}  // namespace calvane
