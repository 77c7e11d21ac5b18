#include <gtest/gtest.h>

#include <QCoreApplication>
#include <string>
#include <vector>

#include "ui/listes/QSSkinListe.h"
#include "ui/listes/ZavStringList.h"
#include "ui/selection/QSListeSelec.h"
#include "ui/tests/ApplicationEssai.h"

namespace calvane {
namespace {

// A few fruits, one column, and what the list asked of it.
class TContenuFruits : public TContenuSelec {
 public:
  bool ValiderSelection(TListeSelec&, const std::vector<int32_t>& ACochees,
                        const std::vector<int32_t>&) override {
    FValidees.push_back(ACochees);
    return FAccepter;
  }
  bool ChargerContenu(TListeSelec&, TypeEnsembleInteger&, TypeEnsembleInteger&,
                      int32_t& ANombreLignes, bool ARecharger) override {
    FRechargements.push_back(ARecharger);
    ANombreLignes = static_cast<int32_t>(FFruits.size());
    return FEchec;
  }
  void TexteCellule(TListeSelec&, int32_t AColonne, int32_t ALigne, int32_t&,
                    std::string& ATexte) override {
    ATexte = AColonne == 0 ? FFruits.at(static_cast<size_t>(ALigne)) : "?";
  }
  void TexteTitre(TListeSelec&, int32_t, std::string& ATexte) override { ATexte = "Fruit"; }

  std::vector<std::string> FFruits{"pomme", "poire", "prune"};
  std::vector<std::vector<int32_t>> FValidees;
  std::vector<bool> FRechargements;
  bool FAccepter = true;
  bool FEchec = false;
};

class TContainerEnregistre : public TObjetInterfacable, public virtual IContainerListeSelec {
  CALVANE_INTERFACES(TObjetInterfacable, IContainerListeSelec)

 public:
  void SurEtatsModifies(TListeSelec&) override { ++FEtats; }
  void SurValidation(TListeSelec&, int32_t AResultat) override { FResultats.push_back(AResultat); }
  void SurModificationContenu(TListeSelec&, int32_t, int32_t) override {}
  void SurEditionEnCours(TListeSelec&, bool) override {}
  void SurTailleDemandee(TListeSelec&, int32_t, int32_t AHauteur) override {
    FHauteurs.push_back(AHauteur);
  }
  int FEtats = 0;
  std::vector<int32_t> FResultats;
  std::vector<int32_t> FHauteurs;
};

TEST(OptionsListeSelec, ACheckColumnTurnsSelectionOffAndListDeletionTurnsMovesOff) {
  EXPECT_EQ(NormaliserOptionsListeSelec(olsAvecCases | olsAvecMultiSelec),
            olsAvecCases | olsSansSelectionLignes);
  EXPECT_EQ(NormaliserOptionsListeSelec(olsSuppressionParListe | olsDeplacementLignes),
            olsSuppressionParListe);
  EXPECT_EQ(NormaliserOptionsListeSelec(olsHintsContenu | olsTitresGras), 0x18000u);
}

class ListeSelec : public testing::Test {
 protected:
  void SetUp() override { essai::AssurerApplication(); }
  TContenuFruits FContenu;
};

TEST_F(ListeSelec, TheContentGivesTheRowsTextsAndTitles) {
  TListeSelec liste(nullptr);
  liste.FixerLignesTitre({1});
  ASSERT_TRUE(liste.Initialiser(&FContenu, olsTitresGras));
  EXPECT_EQ(liste.NombreLignes(), 3);
  EXPECT_EQ(liste.ListeChoix().ListeInterne()->RowCount(), 4);
  EXPECT_EQ(liste.ListeChoix().ListeInterne()->FixedRows(), 1);
  EXPECT_EQ(liste.TexteAffiche(0, -1), "Fruit");
  EXPECT_EQ(liste.TexteAffiche(0, 2), "prune");
  EXPECT_EQ(liste.TexteAffiche(0, 3), "");
  EXPECT_EQ(FContenu.FRechargements, std::vector<bool>{false});
  liste.show();
  essai::GarderCapture(&liste, "ListeSelec");
}

TEST_F(ListeSelec, HintsComeFromTheContentOnlyWhenAsked) {
  TListeSelec liste(nullptr);
  liste.FixerLignesTitre({1});
  liste.Initialiser(&FContenu, 0);
  EXPECT_EQ(liste.HintAffiche(0, 1), "");
  liste.Initialiser(&FContenu, olsHintsContenu);
  EXPECT_EQ(liste.HintAffiche(0, 1), "poire");
  EXPECT_EQ(liste.HintAffiche(0, -1), "Fruit");
}

TEST_F(ListeSelec, TheChosenRowsAreTheSelectedOnesAndTheValidationTellsTheContainer) {
  const TRef<TContainerEnregistre> container = Creer<TContainerEnregistre>();
  TListeSelec liste(nullptr, TRef<IContainerListeSelec>(container.get()));
  liste.FixerLignesTitre({1});
  liste.Initialiser(&FContenu, olsAvecMultiSelec);
  EXPECT_EQ(container->FEtats, 1);
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  interne->AjouterLigneSelectionnee(1);
  interne->AjouterLigneSelectionnee(3);
  EXPECT_EQ(liste.LignesCochees(), (std::vector<int32_t>{0, 2}));
  liste.ValiderChoix();
  FContenu.FAccepter = false;
  liste.ValiderChoix();
  FContenu.FEchec = true;
  liste.ValiderChoix();
  ASSERT_EQ(FContenu.FValidees.size(), 3u);
  EXPECT_EQ(FContenu.FValidees[0], (std::vector<int32_t>{0, 2}));
  // Refused: the content is loaded again; a failed reload says so.
  EXPECT_EQ(container->FResultats, (std::vector<int32_t>{0, 2, 1}));
  EXPECT_EQ(liste.NombreLignes(), 0);
}

TEST_F(ListeSelec, WithAContainerTheHeightIsAskedForWithinItsBounds) {
  const TRef<TContainerEnregistre> container = Creer<TContainerEnregistre>();
  TListeSelec liste(nullptr, TRef<IContainerListeSelec>(container.get()));
  liste.FixerLignesTitre({1});
  liste.SetHauteurMin(30);
  liste.SetHauteurMax(60);
  liste.Initialiser(&FContenu, 0);
  FContenu.FFruits.assign(1, "kiwi");
  liste.Recharger(true);
  liste.SetHauteurMax(500);
  FContenu.FFruits.assign(40, "kiwi");
  liste.Recharger(true);
  // Four rows of 18 (three fruits and the title) pass the maximum; one fruit still leaves room
  // for two rows; forty stop at twenty-five.
  EXPECT_EQ(container->FHauteurs, (std::vector<int32_t>{60, 3 * TListeSelec::KHauteurLigne + 2,
                                                        26 * TListeSelec::KHauteurLigne + 2}));
}

TEST_F(ListeSelec, ProportionalWidthsShareWhatTheFixedOnesLeave) {
  TListeSelec liste(nullptr);
  liste.FixerColonnes({0, 1, 2}, {-50, 1, 1});
  liste.Initialiser(&FContenu, 0);
  liste.show();
  liste.resize(155, 100);
  QCoreApplication::processEvents();
  TZavStringList* interne = liste.ListeChoix().ListeInterne();
  EXPECT_EQ(interne->GetColWidths(0), 50);
  EXPECT_EQ(interne->GetColWidths(1), 50);
  EXPECT_EQ(interne->GetColWidths(2), 50);
}

}  // namespace
}  // namespace calvane
