#include <gtest/gtest.h>

#include <map>

#include "shared/saisie/Saisies.h"

namespace calvane {
namespace {

// The toolkit of the tests: a tree of windows and one hook that the test drives.
class TSourceSourisEssai : public ISourceSouris {
 public:
  uint64_t InstallerCrochet(
      std::function<bool(int32_t, uint32_t, TypeFenetre)> AProcedure) override {
    Procedure = std::move(AProcedure);
    ++Installations;
    return 77;
  }
  void RetirerCrochet(uint64_t ACrochet) override {
    EXPECT_EQ(ACrochet, 77u);
    Procedure = nullptr;
  }
  TypeFenetre Parent(TypeFenetre AFenetre) override {
    const auto it = Parents.find(AFenetre);
    return it == Parents.end() ? 0 : it->second;
  }
  TypeFenetre Forme(TypeFenetre) override { return 1; }
  bool EstActive(TypeFenetre) override { return FormeActive; }

  // Answers whether the message was swallowed; false when no hook is installed.
  bool Cliquer(uint32_t AMessage, TypeFenetre AFenetre, int32_t ACode = 0) {
    return Procedure && Procedure(ACode, AMessage, AFenetre);
  }

  std::function<bool(int32_t, uint32_t, TypeFenetre)> Procedure;
  std::map<TypeFenetre, TypeFenetre> Parents = {{10, 1}, {11, 10}, {12, 11}, {20, 1}};
  bool FormeActive = true;
  int Installations = 0;
};

class TControleEssai : public TObjetInterfacable, public virtual IControleDynamiqueSaisie {
  CALVANE_CLASSE(TControleEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IControleDynamiqueSaisie)

 public:
  bool TerminerSaisie() override {
    ++Fins;
    return Accepte;
  }
  TypeFenetre Fenetre() override { return 10; }
  int Fins = 0;
  bool Accepte = true;
};

class SaisiesTest : public testing::Test {
 protected:
  void SetUp() override { FGestion.DebuterSaisie(FControle); }

  TSourceSourisEssai FSource;
  TGestionSaisieEnCours FGestion{FSource};
  TRef<TControleEssai> FControle = Creer<TControleEssai>();
};

struct CasClic {
  const char* nom;
  uint32_t message;
  TypeFenetre fenetre;
  int32_t code;
  bool formeActive;
  bool intercepte;
};

class ClicTest : public SaisiesTest, public testing::WithParamInterface<CasClic> {};

TEST_P(ClicTest, OnlyClicksOutsideTheControlEndTheInput) {
  FSource.FormeActive = GetParam().formeActive;
  EXPECT_EQ(FSource.Cliquer(GetParam().message, GetParam().fenetre, GetParam().code),
            GetParam().intercepte);
  EXPECT_EQ(FControle->Fins, GetParam().intercepte ? 1 : 0);
  EXPECT_EQ(FGestion.EtatFinSaisie(), GetParam().intercepte ? kFinSaisieParClicExterieur : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ClicTest,
    testing::Values(CasClic{"GaucheSurAutreControle", 513, 20, 0, true, true},
                    CasClic{"DoubleClicGaucheDehors", 515, 20, 0, true, true},
                    CasClic{"DroitRelacheDehors", 517, 20, 0, true, true},
                    CasClic{"DoubleClicMilieuDehors", 521, 20, 0, true, true},
                    CasClic{"DansLeControle", 513, 10, 0, true, false},
                    CasClic{"SurUnPetitEnfantDuControle", 513, 12, 0, true, false},
                    CasClic{"DialogueModalOuvert", 513, 20, 0, false, false},
                    CasClic{"DeplacementDeSouris", 512, 20, 0, true, false},
                    CasClic{"GaucheRelache", 514, 20, 0, true, false},
                    CasClic{"HorsDeLaPlage", 522, 20, 0, true, false},
                    CasClic{"AutreCodeDAction", 513, 20, 3, true, false}),
    [](const testing::TestParamInfo<CasClic>& AInfo) { return std::string(AInfo.param.nom); });

TEST_F(SaisiesTest, EndingOnRequestSetsTheRequestFlagsOnlyWhenTheControlAccepts) {
  FControle->Accepte = false;
  EXPECT_FALSE(FGestion.TerminerSaisieEnCours(true));
  EXPECT_EQ(FGestion.EtatFinSaisie(), 0);
  FControle->Accepte = true;
  EXPECT_TRUE(FGestion.TerminerSaisieEnCours(true));
  EXPECT_EQ(FGestion.EtatFinSaisie(), kFinSaisieSurDemande);
}

TEST_F(SaisiesTest, ClickOutsideIsSwallowedEvenWhenTheControlRefusesToEnd) {
  FControle->Accepte = false;
  EXPECT_TRUE(FSource.Cliquer(513, 20));
  EXPECT_EQ(FGestion.EtatFinSaisie(), 0);
}

TEST_F(SaisiesTest, FlagsAreReplacedOrAddedTo) {
  FGestion.ModifierEtatFinSaisie(3, true);
  FGestion.ModifierEtatFinSaisie(24, false);
  EXPECT_EQ(FGestion.EtatFinSaisie(), 27);
  FGestion.ModifierEtatFinSaisie(4, true);
  EXPECT_EQ(FGestion.EtatFinSaisie(), 4);
}

TEST_F(SaisiesTest, EndingProcedureCanBeReplacedAndRestored) {
  FGestion.DefinirProcedureFin([] { return false; });
  EXPECT_FALSE(FGestion.TerminerSaisieEnCours(true));
  EXPECT_EQ(FControle->Fins, 0);
  FGestion.DefinirProcedureFin(nullptr);
  EXPECT_TRUE(FGestion.TerminerSaisieEnCours(true));
  EXPECT_EQ(FControle->Fins, 1);
}

TEST_F(SaisiesTest, EndingWithNullForgetsTheControlAndStopsWatching) {
  FGestion.DebuterSaisie(nullptr);
  EXPECT_FALSE(FSource.Cliquer(513, 20));
  EXPECT_FALSE(FGestion.ControleDynamiqueSaisie());
  EXPECT_FALSE(FGestion.TerminerSaisieEnCours(true));  // no control: the default answers false
  FGestion.DebuterSaisie(FControle);
  EXPECT_EQ(FSource.Installations, 2);
}

}  // namespace
}  // namespace calvane
