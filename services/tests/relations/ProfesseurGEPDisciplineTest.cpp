// Hour contributions of national teacher records to national disciplines: added up on an
// existing pair, and refused to a peer.

#include <gtest/gtest.h>

#include <cmath>

#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/gep/TableMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "services/relations/ImplServiceMrv_RelationProfesseurGEPDisciplineGEP.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// Each test starts with one teacher record and one discipline, and no contribution between them
// made here. The service is fetched by its interface, as a caller in the program would do.
class ProfesseurGEPDiscipline : public testing::Test {
 protected:
  ProfesseurGEPDiscipline() {
    TServiceInvocable::CreerService<TServiceRelationProfesseurGEPDisciplineGEP>(
        FEcole.FListe, *FEcole.FImage.Ruz, *FEcole.FEssai.FBase);
    FService = FEcole.FListe.GetProxyParInterface<IServiceRelationProfesseurGEPDisciplineGEP>();
    TypeProfesseurGEP professeur = FEcole.Table<TXiProfesseurGEP>().NouvelArticle();
    professeur.Nom = "GEP";
    FProfesseur = FEcole.Table<TXiProfesseurGEP>().Creer(professeur);
    TypeDisciplineGEP discipline = FEcole.Table<TXiDisciplineGEP>().NouvelArticle();
    discipline.Nom = "L0100";
    FDiscipline = FEcole.Table<TXiDisciplineGEP>().Creer(discipline);
  }
  // The contribution is stored as a fraction of a day, so multiplying by 1440 gives minutes.
  // Rounding absorbs the floating-point error that adding such fractions can leave.
  int64_t Minutes(uint32_t ARelation) {
    return std::llround(FEcole.Table<TXiRelationProfesseurGEPDisciplineGEP>()
                            .Donnees(ARelation)
                            .ApportHoraire.FValeur *
                        1440.0);
  }

  essai::TServicesEnseignementEssai FEcole;
  TRef<IServiceRelationProfesseurGEPDisciplineGEP> FService;
  uint32_t FProfesseur = 0;
  uint32_t FDiscipline = 0;
};

TEST_F(ProfesseurGEPDiscipline, AContributionToAnExistingPairAddsUpOnTheSameRow) {
  uint32_t premier = 0;
  FService->Creer(FProfesseur, FDiscipline, TypeDuree::Heures(2), true, premier);
  ASSERT_NE(premier, 0u);
  uint32_t second = 0;
  // The value 90.0 / 1440.0 is 0.0625 day, or 90 minutes. Added to the 120 already there it makes
  // 210, and the call returns the existing row's number instead of a new one.
  FService->Creer(FProfesseur, FDiscipline, TypeDuree(90.0 / 1440.0), true, second);
  EXPECT_EQ(second, premier);
  EXPECT_EQ(Minutes(premier), 210);
  // Both contributions live in one row, so a single deletion removes the total and a second one
  // finds nothing.
  FService->Supprimer(premier);
  EXPECT_FALSE(FEcole.Table<TXiRelationProfesseurGEPDisciplineGEP>().ArticleExiste(premier));
  EXPECT_THROW(FService->Supprimer(premier), EExceptionArticleInexistant);
}

TEST_F(ProfesseurGEPDiscipline, APeerCannotInvokeIt) {
  const TRef<IProxyServiceInvocable> proxy =
      FEcole.FListe.GetProxy(IServiceRelationProfesseurGEPDisciplineGEP::IID);
  // A fatal check, because the proxy is dereferenced just below.
  ASSERT_TRUE(proxy);
  try {
    // The call goes through the generic entry point instead of the typed interface. Comparing the
    // exact message ensures that the refusal concerns remote invocation and not the empty
    // arguments.
    proxy->Executer(3, nullptr, {});
    ADD_FAILURE() << "a peer's call must be refused";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "L'invocation à distance n'est pas autorisée pour ce type de service");
  }
}

}  // namespace
}  // namespace calvane
