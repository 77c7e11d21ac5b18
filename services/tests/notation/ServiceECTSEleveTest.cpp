// The pupils' European credits: any number of credits is stored as given, and an array deletion
// goes past a missing row, reporting it.

#include <gtest/gtest.h>

#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "services/notation/ImplServiceMrv_ECTSEleve.h"
#include "services/tests/competences/BaseCompetencesElevesEssai.h"

namespace calvane {
namespace {

// Fixture with one link row between period, mark and service, on which the test hangs its credits.
// The constructor registers the credits service in FListe and attaches the list to the base, then
// creates the link for FAnglais. Credits are made through the service and read back from the
// table, so the checks see the stored rows and not what the service answers.
class ServiceECTSEleveTest : public ::testing::Test, public essai::TBaseCompetencesElevesEssai {
 protected:
  ServiceECTSEleveTest() {
    TServiceInvocable::CreerService<TServiceECTSEleve>(FListe, *FImage.Ruz, *FEssai.FBase);
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    auto& liens = Table<TXiRelationPeriodeNotationService>();
    TypeRelationPeriodeNotationService lien = liens.NouvelArticle();
    lien.NumeroService = FAnglais;
    FLien = liens.Creer(lien);
  }
  // Returns the number of the new row, which Creer hands back through its last argument.
  uint32_t Credits(uint32_t AEleve, int32_t ANombre) {
    uint32_t numero = 0;
    Service<IServiceECTSEleve>()->Creer(AEleve, FLien, ANombre, numero);
    return numero;
  }

  uint32_t FLien = 0;
};

TEST_F(ServiceECTSEleveTest, CreditsAreStoredAsGivenAndAnArrayDeletionGoesPastAMissingRow) {
  // A negative count is neither refused nor brought up to zero.
  const uint32_t negatif = Credits(FEleve, -3);
  EXPECT_EQ(Table<TXiECTSEleve>().Donnees(negatif).NbECTS, -3);
  Service<IServiceECTSEleve>()->Modifier(negatif, 6);
  EXPECT_EQ(Table<TXiECTSEleve>().Donnees(negatif).NbECTS, 6);
  const uint32_t autre = Credits(FAutreEleve, 4);
  const uint32_t absent = 9999;
  // The missing number stands between two real ones: the final count of 0 shows that the row after
  // the failure was deleted too.
  const TRef<IResultat> resultat = Service<IServiceECTSEleve>()->SupprimerTableau(
      {negatif, absent, autre}, OOT_ContinuerSiErreur);
  // The per-row detail is another interface of the same result; without it the test stops here
  // rather than use a null reference.
  const TRef<IResultatOperationTableau> detail = Interroger<IResultatOperationTableau>(resultat);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->ArticlesEnErreur(), std::vector<uint32_t>{absent});
  EXPECT_EQ(Table<TXiECTSEleve>().NombreArticles(), 0U);
}

}  // namespace
}  // namespace calvane
