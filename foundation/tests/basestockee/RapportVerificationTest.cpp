#include <gtest/gtest.h>

#include "foundation/basestockee/EnregistrementStockage.h"
#include "foundation/basestockee/RapportVerification.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"

namespace calvane {
namespace {

using essai::TBaseStockeeEssai;
using essai::TypeClasseStockee;
using essai::TypeEleveStocke;

class RapportVerification : public testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerStockage(); }
  void SetUp() override {
    const uint32_t classe = FBase->FClasses->Creer(TypeClasseStockee{0, "6e"});
    FZoe = FBase->FEleves->Creer(TypeEleveStocke{0, "Zoé", classe});
    FLea = FBase->FEleves->Creer(TypeEleveStocke{0, "Léa", classe});
    FTheo = FBase->FEleves->Creer(TypeEleveStocke{0, "Théo", classe});
  }

  TRef<TBaseStockeeEssai> FBase = Creer<TBaseStockeeEssai>();
  uint32_t FZoe = 0, FLea = 0, FTheo = 0;
};

TEST_F(RapportVerification, OptionsFindTheirReportsByNameOnlyWhenGiven) {
  auto sans = CreerOptionsVerification(0x01);
  EXPECT_EQ(sans->GetOptions(), 0x01);
  EXPECT_EQ(sans->GetRapport("eleves"), nullptr);
  TRapportVerificationListeNumeros eleves("eleves", FBase->FEleves.get());
  TRapportVerificationListeNumeros classes("classes", FBase->FClasses.get());
  auto avec = CreerOptionsVerification(0x01, {&eleves, &classes});
  EXPECT_EQ(avec->GetOptions(), 0x01 | kVerifAvecRapports);
  EXPECT_EQ(avec->GetRapport("classes"), &classes);
  EXPECT_EQ(avec->GetRapport("inconnu"), nullptr);
  EXPECT_EQ(avec->GetRapports().size(), 2u);
  TRapportVerificationListeNumeros doublon("eleves", FBase->FEleves.get());
  EXPECT_THROW(CreerOptionsVerification(0, {&eleves, &doublon}), EListError);
}

TEST_F(RapportVerification, NumbersTravelAsTheIdentsOfLiveArticlesAndReadBackThroughTheContext) {
  TRapportVerificationListeNumeros rapport("eleves", FBase->FEleves.get());
  rapport.FNumeros = {FTheo, FZoe, FTheo, FLea};
  FBase->FEleves->Supprimer(FLea);
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  rapport.Serialiser(ecriture, TFSTout::Format());
  // The stored table's name, the count, then the Idents in number order.
  EXPECT_EQ(Contenu(flux), Chaine("ELEVE") + Entier(2) + Entier(1) + Entier(3));
  EXPECT_EQ(rapport.FNumeros, (std::vector<uint32_t>{FZoe, FTheo}));

  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  lecture.SetContexte(FBase);
  TRapportVerificationListeNumeros lu;
  lu.Deserialiser(lecture, TFSTout::Format());
  EXPECT_EQ(lu.GetXi(), FBase->FEleves.get());
  EXPECT_EQ(lu.FNumeros, (std::vector<uint32_t>{FZoe, FTheo}));
}

TEST_F(RapportVerification, HostileListsAreReadErrors) {
  struct TCas {
    const char* Nom;
    Octets Flux;
  };
  const TCas cas[] = {
      {"unknown table", Chaine("BOURSE") + Entier(0)},
      {"count beyond the stream", Chaine("ELEVE") + Entier(1000000) + Entier(1)},
      {"negative count", Chaine("ELEVE") + Entier(-1)},
      {"unknown Ident", Chaine("ELEVE") + Entier(1) + Entier(99)},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TMemoryStream flux(Vue(c.Flux));
    TBinaryFormatter lecture(flux);
    lecture.SetContexte(FBase);
    TRapportVerificationListeNumeros lu;
    EXPECT_THROW(lu.Deserialiser(lecture, TFSTout::Format()), Exception);
  }
  TMemoryStream flux(Vue(Chaine("ELEVE") + Entier(0)));
  TBinaryFormatter sansContexte(flux);
  TRapportVerificationListeNumeros lu;
  EXPECT_THROW(lu.Deserialiser(sansContexte, TFSTout::Format()), EReadError);
}

}  // namespace
}  // namespace calvane
