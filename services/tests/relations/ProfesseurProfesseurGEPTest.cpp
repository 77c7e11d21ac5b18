// Links of teachers to their national staff records: the individual number follows the link
// into the teacher's row.

#include <gtest/gtest.h>

#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/relations/ImplServiceMrv_RelationProfesseurProfesseurGEP.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// Builds a school holding one staff record named GEP and drives the link service through its
// interface proxy. Creating a link writes the individual number into the teacher's row, clearing
// the record's reference leaves that number in place, and deleting the link empties it. The tables
// are read directly after each call, so the checks bear on stored rows.
class ProfesseurProfesseurGEP : public testing::Test {
 protected:
  ProfesseurProfesseurGEP() {
    // The service has to be made in the list before its proxy can be fetched from that same list.
    TServiceInvocable::CreerService<TServiceRelationProfesseurProfesseurGEP>(
        FEcole.FListe, *FEcole.FImage.Ruz, *FEcole.FEssai.FBase);
    FService = FEcole.FListe.GetProxyParInterface<IServiceRelationProfesseurProfesseurGEP>();
    TypeProfesseurGEP professeur = FEcole.Table<TXiProfesseurGEP>().NouvelArticle();
    professeur.Nom = "GEP";
    FFiche = FEcole.Table<TXiProfesseurGEP>().Creer(professeur);
  }
  std::string Individu() {
    return FEcole.Table<TXiProfesseur>().Donnees(FEcole.FEssai.FAutre).NumeroIndividu;
  }

  essai::TServicesEnseignementEssai FEcole;
  TRef<IServiceRelationProfesseurProfesseurGEP> FService;
  uint32_t FFiche = 0;
};

TEST_F(ProfesseurProfesseurGEP, TheIndividualNumberFollowsTheLinkUntilItIsDeleted) {
  uint32_t lien = 0;
  FService->Creer(FEcole.FEssai.FAutre, FFiche, "0123456789A", lien);
  ASSERT_NE(lien, 0u);
  EXPECT_EQ(Individu(), "0123456789A");

  // Only the record's number goes back to 0: the link row stays, with its own copy of the
  // individual number, and the teacher's row is untouched.
  FService->DeferencerGEP(lien);
  auto& liens = FEcole.Table<TXiRelationProfesseurProfesseurGEP>();
  ASSERT_TRUE(liens.ArticleExiste(lien));
  EXPECT_EQ(liens.Donnees(lien).NumeroProfesseurGEP, 0u);
  EXPECT_EQ(liens.Donnees(lien).NumeroIndividuGEP, "0123456789A");
  EXPECT_EQ(Individu(), "0123456789A");

  FService->Supprimer(lien);
  EXPECT_FALSE(liens.ArticleExiste(lien));
  EXPECT_EQ(Individu(), "");
  EXPECT_THROW(FService->Supprimer(lien), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
