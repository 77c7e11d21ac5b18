// The AHE rows' service: a deletion takes the row's teacher links and only them, a missing row is
// refused before anything changes, and the array setters stop at a missing row only when asked.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/referentiels/ImplServiceMrv_AHE.h"
#include "services/relations/ImplServiceMrv_RelationProfAHE.h"
#include "services/sites/ServicesReferentiels.h"
#include "services/tests/relations/ServicesDecritsEssai.h"

namespace calvane {
namespace {

// Checks creation, field changes and deletion of AHE rows, together with the teacher links that
// hang on them. The fixture creates two AHE rows through the service and one teacher straight in
// its table; tests then add links as they need them. Most tests act on the first row and use the
// second to show that its neighbour, or its neighbour's links, are left alone. The list of
// services is attached to the base before any row is created and detached on the way out.
class ServiceAHETest : public essai::TServicesDecritsEssai {
 protected:
  ServiceAHETest() {
    EnregistrerServicesReferentiels();
    FService = Service<TServiceAHE>();
    // The result is dropped because no test calls the link service directly.
    Service<TServiceRelationProfAHE>();
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FAHE = AHE("0451", "Lettres");
    FAutre = AHE("0452", "Sciences");
    TypeProfesseur professeur = FEssai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = "MARTIN";
    FProfesseur = essai::CreerSansControle(FEssai.Table<TXiProfesseur>(), professeur);
  }
  ~ServiceAHETest() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  uint32_t AHE(const char* ACode, const char* ALibelle) {
    // Only the code and the label are filled in. Genre keeps the value of a default TypeAHE, which
    // is why a later test can expect Etablissement.
    TypeAHE ahe;
    ahe.Code = ACode;
    ahe.Libelle = ALibelle;
    uint32_t numero = 0;
    FService->CreerSurModele(ahe, numero);
    return numero;
  }
  // Every link names the same teacher, so links differ only by their AHE row.
  uint32_t Lien(uint32_t AAHE) {
    TypeRelationProfAHE lien;
    lien.NumeroAHE = AAHE;
    lien.NumeroProfesseur = FProfesseur;
    return essai::CreerSansControle(Liens(), lien);
  }
  TXiAHE& Table() { return FEssai.Table<TXiAHE>(); }
  TXiRelationProfAHE& Liens() { return FEssai.Table<TXiRelationProfAHE>(); }

  TRef<TServiceAHE> FService;
  uint32_t FAHE = 0;
  uint32_t FAutre = 0;
  uint32_t FProfesseur = 0;
};

TEST_F(ServiceAHETest, ADeletedRowTakesItsTeacherLinksAndNoOther) {
  // Two links with the same row and the same teacher: the deletion must take both, not stop at the
  // first. The third shares the teacher but not the row, so it must stay.
  const uint32_t premier = Lien(FAHE);
  const uint32_t second = Lien(FAHE);
  const uint32_t autre = Lien(FAutre);
  FService->Supprimer(FAHE);
  EXPECT_FALSE(Table().ArticleExiste(FAHE));
  EXPECT_FALSE(Liens().ArticleExiste(premier));
  EXPECT_FALSE(Liens().ArticleExiste(second));
  EXPECT_TRUE(Liens().ArticleExiste(autre));
  EXPECT_TRUE(Table().ArticleExiste(FAutre));
}

TEST_F(ServiceAHETest, AMissingOrEmptyRowIsRefusedAndNothingGoes) {
  const uint32_t lien = Lien(FAHE);
  // 0 stands for an empty number and 999 for one that no row has; both must be refused by a
  // deletion and by a setter alike.
  for (const uint32_t numero : {0u, 999u}) {
    EXPECT_THROW(FService->Supprimer(numero), std::exception) << numero;
    EXPECT_THROW(FService->ModifierCode(numero, "X"), std::exception) << numero;
  }
  EXPECT_TRUE(Liens().ArticleExiste(lien));
  EXPECT_EQ(Table().Donnees(FAHE).Code, "0451");
}

TEST_F(ServiceAHETest, SettersWriteTheirFieldOnly) {
  FService->ModifierCode(FAHE, "0999");
  FService->ModifierLibelleLong(FAHE, "Lettres modernes");
  FService->ModifierDepuisGEP(FAHE, true);
  const TypeAHE ahe = Table().Donnees(FAHE);
  EXPECT_EQ(ahe.Code, "0999");
  // The short label must not follow the change made to the long one.
  EXPECT_EQ(ahe.Libelle, "Lettres");
  EXPECT_EQ(ahe.LibelleLong, "Lettres modernes");
  EXPECT_TRUE(ahe.DepuisGEP);
  EXPECT_EQ(ahe.Genre, Etablissement);
}

TEST_F(ServiceAHETest, AnArraySetterStopsAtAMissingRowOnlyWhenAskedTo) {
  // The missing row sits between two live ones. What this stopped call left behind is not checked;
  // only the exception is.
  EXPECT_THROW(FService->ModifierGenreTableau({FAHE, 999, FAutre}, Academie, OOT_AnnulerSiErreur),
               std::exception);
  const TRef<IResultat> resultat =
      FService->ModifierGenreTableau({FAHE, 999, FAutre}, Academie, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  // The result reports an error although both live rows were changed, so an error here does not
  // mean that nothing was done.
  EXPECT_TRUE(resultat->EstErreur());
  EXPECT_EQ(Table().Donnees(FAHE).Genre, Academie);
  EXPECT_EQ(Table().Donnees(FAutre).Genre, Academie);
  FService->ModifierDepuisGEPTableau({FAHE, FAutre}, true, OOT_AnnulerSiErreur);
  EXPECT_TRUE(Table().Donnees(FAutre).DepuisGEP);
}

}  // namespace
}  // namespace calvane
