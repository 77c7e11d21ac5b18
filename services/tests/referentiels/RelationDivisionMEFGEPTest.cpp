// The links of national divisions to national curricula: creation checks both rows, a
// deletion needs a live link, and the array's result never counts a success.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "services/referentiels/ImplServiceMrv_RelationDivisionMEFGEP.h"
#include "services/referentiels/ServicesDivisionsGEP.h"
#include "services/tests/relations/ServicesDecritsEssai.h"

namespace calvane {
namespace {

// Drives the service that links a division row to a MEF row, and judges it by reading the link
// table rather than by what the service says. The fixture lays down one valid row at each end, so
// a test only has to vary the numbers it passes. Creation hands back the link's number through its
// last argument, and that number is what the deletions take.
class RelationDivisionMEFGEP : public essai::TServicesDecritsEssai {
 protected:
  RelationDivisionMEFGEP() {
    EnregistrerServicesDeListe<TServicesDivisionsGEPMrv>();
    FLiens = Service<TServiceRelationDivisionMEFGEP>();
    // Both rows go in through their tables, not through a service; the numbers Creer returns are
    // the valid ends of a link in every test.
    TypeDivisionGEP division = FEssai.Table<TXiDivisionGEP>().NouvelArticle();
    division.Nom = "3A";
    FDivision = FEssai.Table<TXiDivisionGEP>().Creer(division);
    TypeMEFGEP mef = FEssai.Table<TXiMEFGEP>().NouvelArticle();
    mef.Code = "10310019110";
    FMEF = FEssai.Table<TXiMEFGEP>().Creer(mef);
  }

  TXiRelationDivisionMEFGEP& Liens() { return FEssai.Table<TXiRelationDivisionMEFGEP>(); }

  TRef<TServiceRelationDivisionMEFGEP> FLiens;
  uint32_t FDivision = 0;
  uint32_t FMEF = 0;
};

TEST_F(RelationDivisionMEFGEP, ACreatedLinkNamesBothRows) {
  uint32_t lien = 0;
  FLiens->Creer(FDivision, FMEF, lien);
  ASSERT_TRUE(Liens().ArticleExiste(lien));
  EXPECT_EQ(Liens().Donnees(lien).NumeroDivision, FDivision);
  EXPECT_EQ(Liens().Donnees(lien).NumeroMEF, FMEF);
  // The link must also be found from the division's side, not just by its own number.
  EXPECT_EQ(Liens().RelationsDeDivision(FDivision), std::vector<uint32_t>{lien});
}

TEST_F(RelationDivisionMEFGEP, ACreationNamingAMissingRowMakesNothing) {
  struct Cas {
    uint32_t Division;
    uint32_t MEF;
  };
  // Each case spoils one end and keeps the other valid, so a check made on one side only would let
  // one of the two through.
  for (const Cas cas : {Cas{999, FMEF}, Cas{FDivision, 999}}) {
    uint32_t lien = 0;
    EXPECT_ANY_THROW(FLiens->Creer(cas.Division, cas.MEF, lien));
    EXPECT_EQ(Liens().ListeNumeros().Count(), 0);
  }
}

TEST_F(RelationDivisionMEFGEP, ADeletionNeedsALiveLink) {
  uint32_t lien = 0;
  FLiens->Creer(FDivision, FMEF, lien);
  // Only one link exists, so lien + 1 names no row. The live link has to outlast both refusals
  // before it is really deleted.
  EXPECT_ANY_THROW(FLiens->Supprimer(0));
  EXPECT_ANY_THROW(FLiens->Supprimer(lien + 1));
  EXPECT_TRUE(Liens().ArticleExiste(lien));
  FLiens->Supprimer(lien);
  EXPECT_FALSE(Liens().ArticleExiste(lien));
}

TEST_F(RelationDivisionMEFGEP, TheArrayDeletesEveryLinkAndCountsNoSuccess) {
  TypeMEFGEP mef = FEssai.Table<TXiMEFGEP>().NouvelArticle();
  mef.Code = "10310019112";
  const uint32_t autreMEF = FEssai.Table<TXiMEFGEP>().Creer(mef);
  uint32_t premier = 0;
  uint32_t second = 0;
  FLiens->Creer(FDivision, FMEF, premier);
  FLiens->Creer(FDivision, autreMEF, second);
  const TRef<IResultat> resultat =
      FLiens->SupprimerTableau({premier, second}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  auto* tableau = dynamic_cast<IResultatOperationTableau*>(resultat.get());
  ASSERT_NE(tableau, nullptr);
  EXPECT_EQ(tableau->NombreArticlesEnErreur(), 0);
  // Two links went, yet the count stays at 0: a caller has to look at the error count or the table
  // to know what was deleted.
  EXPECT_EQ(tableau->NombreSucces(), 0);
  EXPECT_FALSE(Liens().ArticleExiste(premier));
  EXPECT_FALSE(Liens().ArticleExiste(second));
}

// Each link goes by itself: the array stops at the missing one, before the live one.
TEST_F(RelationDivisionMEFGEP, AnArrayStopsAtAMissingLink) {
  uint32_t lien = 0;
  FLiens->Creer(FDivision, FMEF, lien);
  EXPECT_ANY_THROW(FLiens->SupprimerTableau({999, lien}, OOT_AnnulerSiErreur));
  EXPECT_TRUE(Liens().ArticleExiste(lien));
}

}  // namespace
}  // namespace calvane
