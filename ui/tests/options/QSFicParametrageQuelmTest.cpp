#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <memory>

#include "shared/options/OptionsWrapperCommunProduits.h"
#include "ui/controls/QSbsSkinBoxCtrls.h"
#include "ui/controls/QSbsSkinCtrls.h"
#include "ui/listes/ZavStringList.h"
#include "ui/options/QSFicParametrageQuelm.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// The program's switches: "debug" then "ForcerVisibiliteBarre".
class FicheParametrage : public testing::Test {
 protected:
  void SetUp() override {
    essai::AssurerApplication();
    FLargeurs = TQSFicheParametrageQuelm::LargeursColonnes();
  }
  void TearDown() override {
    delete FFiche.data();
    TQSFicheParametrageQuelm::LargeursColonnes() = FLargeurs;
  }
  std::unique_ptr<TOptionsWrapper> Programme() {
    return std::make_unique<TOptionsWrapperAdminServeur>(FProgramme, TypeOptionsAdminServeur{});
  }
  TQSFicheParametrageQuelm* Afficher(int ANombre) {
    std::vector<std::unique_ptr<TOptionsWrapper>> options;
    for (int i = 0; i < ANombre; ++i) options.push_back(Programme());
    FFiche = TQSFicheParametrageQuelm::AfficherOptions(std::move(options), "Options dynamiques",
                                                       nullptr);
    return FFiche;
  }

  TypeOptionsAdminServeur FProgramme;
  std::array<int32_t, TQSFicheParametrageQuelm::KNombreColonnes> FLargeurs{};
  QPointer<TQSFicheParametrageQuelm> FFiche;
};

TEST_F(FicheParametrage, SeveralSetsOfferAChoiceAndTheFormOnlyCloses) {
  TQSFicheParametrageQuelm* fiche = Afficher(3);
  EXPECT_TRUE(fiche->PanelChoix().isVisibleTo(fiche));
  ASSERT_EQ(fiche->ComboOptions().count(), 3);
  EXPECT_EQ(fiche->ComboOptions().itemText(0).toStdString(), "Options Admin Serveur");
  EXPECT_EQ(fiche->ComboOptions().currentIndex(), 0);
  EXPECT_FALSE(fiche->BtnAnnuler().isVisibleTo(fiche));
  EXPECT_EQ(fiche->BtnFermer().Caption().toStdString(), "Fermer");
  // A title row, then one row per option.
  EXPECT_EQ(fiche->ListeParam().RowCount(), 3);
  EXPECT_EQ(fiche->TexteCellule("colProp", 0).toStdString(), "debug");
  EXPECT_EQ(fiche->windowTitle().toStdString(), "Options dynamiques");
  essai::GarderCapture(fiche, "FicheParametrage");
}

TEST_F(FicheParametrage, OneSetShowsNoChoice) {
  TQSFicheParametrageQuelm* fiche = Afficher(1);
  EXPECT_FALSE(fiche->PanelChoix().isVisibleTo(fiche));
}

TEST_F(FicheParametrage, ABooleanEditedTwiceIsSwitchedAndValidatedEachTime) {
  TQSFicheParametrageQuelm* fiche = Afficher(1);
  fiche->EditerOption(0);
  EXPECT_TRUE(FProgramme.debug);
  EXPECT_TRUE(fiche->EnGras(0));
  EXPECT_EQ(fiche->TexteCellule("colVal", 0).toStdString(),
            fiche->OptionsCourantes()->GetStrValeur(0));
  fiche->EditerOption(0);
  EXPECT_FALSE(FProgramme.debug);
  EXPECT_FALSE(fiche->EnGras(0));
  EXPECT_FALSE(fiche->EnGras(1));
}

TEST_F(FicheParametrage, TheColumnWidthsOfOneFormAreTheNextOnes) {
  TQSFicheParametrageQuelm* fiche = Afficher(1);
  EXPECT_EQ(fiche->ListeParam().GetLargeurColParNom("colProp"), 150);
  fiche->ListeParam().SetLargeurColParNom("colProp", 300);
  fiche->close();
  QApplication::processEvents();
  EXPECT_EQ(FFiche, nullptr);
  EXPECT_EQ(Afficher(1)->ListeParam().GetLargeurColParNom("colProp"), 300);
}

TEST_F(FicheParametrage, TypingFindsTheFirstIdentifierNotBelowTheText) {
  TQSFicheParametrageQuelm* fiche = Afficher(1);
  EXPECT_EQ(fiche->Parseur("d"), 1);
  EXPECT_EQ(fiche->Parseur("E"), 2);
  EXPECT_EQ(fiche->Parseur("zzz"), 3);
}

TEST_F(FicheParametrage, ResettingPutsEveryOptionBackToItsDefault) {
  TQSFicheParametrageQuelm* fiche = Afficher(1);
  fiche->EditerOption(0);
  fiche->EditerOption(1);
  ASSERT_TRUE(FProgramme.ForcerVisibiliteBarre);
  fiche->ValeursParDefaut();
  EXPECT_FALSE(FProgramme.debug);
  EXPECT_FALSE(FProgramme.ForcerVisibiliteBarre);
}

}  // namespace
}  // namespace calvane
