/*
 * Checks when FermerBaseAffichee closes the base a list shows and which rank the list reports
 * afterwards. Each parameterised case builds a list with one base at rank 0, registers an
 * instantiator holding that list in the extension dictionary, calls the function, then compares
 * its result, the base's survival and the shown rank. The dictionary outlives a test, so the case
 * takes its registration out again; the test that expects no instantiator depends on that.
 */
#include <gtest/gtest.h>

#include "application/bases/GestionnaireRuzBaseAffichee.h"
#include "foundation/objet/DictionnaireExtensions.h"

namespace calvane {
namespace {

class TBaseXiAffichageEssai : public TBaseXi {
 public:
  TBaseXiAffichageEssai() : TBaseXi(0) {}
  void CreerTables() override {}
};

class TInstanciateurAffichageEssai : public TObjetInterfacable, public virtual IInstanciateurBase {
  CALVANE_CLASSE(TInstanciateurAffichageEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInstanciateurBase)

 public:
  void InstancierBase(int32_t, std::unique_ptr<TBaseXi>& ABaseXi,
                      TRef<TRuzBase>& ARuzBase) override {
    ABaseXi = std::make_unique<TBaseXiAffichageEssai>();
    ARuzBase = Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0});
  }
};

// A list whose bases say whether they are open as the test wants.
class TListeRuzBasesAffichageEssai : public TListeRuzBases {
  CALVANE_CLASSE(TListeRuzBasesAffichageEssai, TListeRuzBases)

 public:
  TListeRuzBasesAffichageEssai() : TListeRuzBases(Creer<TInstanciateurAffichageEssai>(), nullptr) {}
  // Existe keeps an empty rank from counting as open, even though Ouverte starts true.
  bool EstOuverte(int32_t ARang) override { return Ouverte && Existe(ARang); }
  bool Ouverte = true;
};

struct CasFermeture {
  const char* Nom;
  bool Affichee;
  bool Ouverte;
  bool Resultat;
  bool BaseRestante;
};

class GestionnaireRuzBaseAfficheeTest : public ::testing::TestWithParam<CasFermeture> {};

// The server's instantiator closes the shown base without asking anybody; a base that is not
// open stays, and in every case the list then shows none.
TEST_P(GestionnaireRuzBaseAfficheeTest, TheServersInstantiatorClosesTheShownBase) {
  const CasFermeture& cas = GetParam();
  auto liste = Creer<TListeRuzBasesAffichageEssai>();
  liste->CreerBase(0, nullptr);
  liste->Ouverte = cas.Ouverte;
  if (cas.Affichee) liste->SetRangBaseAffichee(0);
  TRef<IIHMGestionFichier> ihm(Creer<TIHMGestionFichierADistance>().get());
  auto instanciateur = Creer<TInstanciateurGestionRuzBaseAfficheeServeurSecondaire>(
      ihm, TRef<IListeRuzBases>(liste.get()));
  TSingletonDictionnaireExtensions::Ajouter<IInstanciateurGestionRuzBaseAffichee>(
      TRef<IInstanciateurGestionRuzBaseAffichee>(instanciateur.get()));
  EXPECT_EQ(FermerBaseAffichee(false, nullptr), cas.Resultat);
  // The check above is an EXPECT, which does not leave the test, so this removal runs even when
  // the result is wrong.
  TSingletonDictionnaireExtensions::SupprimerExtension(IInstanciateurGestionRuzBaseAffichee::IID);
  EXPECT_EQ(liste->Existe(0), cas.BaseRestante);
  EXPECT_EQ(liste->GetRangBaseAffichee(), -1);
}

// With nothing shown there is nothing to close and the call still succeeds. A shown base that is
// not open gives false and survives, yet its shown rank goes from 0 to -1 as in the other cases.
INSTANTIATE_TEST_SUITE_P(
    Cas, GestionnaireRuzBaseAfficheeTest,
    ::testing::Values(CasFermeture{"AucuneBaseAffichee", false, true, true, true},
                      CasFermeture{"BaseOuverte", true, true, true, false},
                      CasFermeture{"BaseNonOuverte", true, false, false, true}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(FermerBaseAfficheeTest, WithoutARegisteredInstantiatorNothingIsClosed) {
  auto liste = Creer<TListeRuzBasesAffichageEssai>();
  liste->CreerBase(0, nullptr);
  liste->SetRangBaseAffichee(0);
  // Unlike a refused close, a call without an instantiator leaves the shown rank at 0.
  EXPECT_FALSE(FermerBaseAffichee(false, nullptr));
  EXPECT_TRUE(liste->Existe(0));
  EXPECT_EQ(liste->GetRangBaseAffichee(), 0);
}

TEST(FermerBaseAfficheeTest, RemovingTheShownBaseLeavesTheListShowingNone) {
  auto liste = Creer<TListeRuzBasesAffichageEssai>();
  // Rank 1 is used with rank 0 left empty, so the reset to -1 is seen for a rank other than the
  // first.
  liste->CreerBase(1, nullptr);
  liste->SetRangBaseAffichee(1);
  liste->SupprimerBase(1);
  EXPECT_EQ(liste->GetRangBaseAffichee(), -1);
}

}  // namespace
}  // namespace calvane
