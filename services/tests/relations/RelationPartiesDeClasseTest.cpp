// The links between class parts: a creation may make the reverse link in the same
// transaction, and the array operations run in one transaction that keeps what they report.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/relations/ImplServiceMrv_RelationPartiesDeClasse.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Drives the service of links between class parts on one class cut into parts A, B and C. A link
// has a direction, so the tests look up each direction separately and check that a creation with
// its reverse makes both or neither. The array tests then check which links survive a failure, and
// that this service's results name the failed rows but count no success.
class RelationPartiesDeClasse : public testing::Test {
 protected:
  RelationPartiesDeClasse() {
    FService = TServiceInvocable::CreerService<TServiceRelationPartiesDeClasse>(FListe, *FImage.Ruz,
                                                                                *FEssai.FBase);
    const uint32_t classe = FEssai.NouvelleClasse("6A");
    FA = FEssai.NouvellePartie(classe, "A");
    FB = FEssai.NouvellePartie(classe, "B");
    FC = FEssai.NouvellePartie(classe, "C");
  }
  // Empties the list before the members are destroyed, while the base and image its service was
  // made on are still there.
  ~RelationPartiesDeClasse() override { FListe.Vider(); }

  TXiRelationPartiesDeClasse& Liens() { return FEssai.Table<TXiRelationPartiesDeClasse>(); }

  essai::TBaseXiMrvEssai FEssai;
  // The image gives the base its transactions.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceRelationPartiesDeClasse> FService;
  uint32_t FA = 0, FB = 0, FC = 0;
};

TEST_F(RelationPartiesDeClasse, ACreationWithItsReverseMakesBothDirections) {
  uint32_t lien = 0;
  FService->Creer(FA, FB, true, true, lien);
  EXPECT_EQ(Liens().LienDeParties(FA, FB), lien);
  // The lookup follows the direction: A to B and B to A are two rows with two numbers, and 0 means
  // that there is no link that way.
  const uint32_t inverse = Liens().LienDeParties(FB, FA);
  ASSERT_NE(inverse, 0u);
  EXPECT_NE(inverse, lien);
  EXPECT_TRUE(Liens().Donnees(inverse).Obligatoire);
  FService->Creer(FA, FC, false, false, lien);
  EXPECT_EQ(Liens().LienDeParties(FC, FA), 0u);
}

TEST_F(RelationPartiesDeClasse, AReverseThatTheTableRefusesLeavesNoLink) {
  uint32_t lien = 0;
  FService->Creer(FB, FA, false, false, lien);
  // B to A is there already: the reverse of A to B is refused, and A to B goes with it.
  EXPECT_ANY_THROW(FService->Creer(FA, FB, true, true, lien));
  // The two rows stand or fall together: had A to B stayed, the caller would be left with half of
  // the pair it asked for.
  EXPECT_EQ(Liens().LienDeParties(FA, FB), 0u);
  // The link that stood in the way keeps its own flag; the failed creation did not turn it into an
  // obligatory one.
  EXPECT_FALSE(Liens().Donnees(Liens().LienDeParties(FB, FA)).Obligatoire);
}

TEST_F(RelationPartiesDeClasse, AnArrayDeletionKeepsWhatItReportsAndCountsNone) {
  uint32_t ab = 0, ac = 0, bc = 0;
  FService->Creer(FA, FB, false, false, ab);
  FService->Creer(FA, FC, false, false, ac);
  FService->Creer(FB, FC, false, false, bc);
  FService->Supprimer(ac);
  const std::vector<uint32_t> tableau{ab, ac, bc};
  const TRef<IResultat> resultat = FService->SupprimerTableau(tableau, OOT_ContinuerSiErreur);
  const TRef<IResultatOperationTableau> detail = Interroger<IResultatOperationTableau>(resultat);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->ArticlesEnErreur(), std::vector<uint32_t>{ac});
  // Two links do go, yet the count is 0, so a caller of this service cannot use the count to learn
  // how many rows went.
  EXPECT_EQ(detail->NombreSucces(), 0);
  EXPECT_FALSE(Liens().ArticleExiste(ab)) << "the failure does not undo the others";
  EXPECT_FALSE(Liens().ArticleExiste(bc));
}

TEST_F(RelationPartiesDeClasse, AStopInAnArrayChangeUndoesTheLinksAlreadyChanged) {
  uint32_t ab = 0;
  FService->Creer(FA, FB, false, false, ab);
  // The live link comes first, so it has already been changed when 4242, which is no link, stops
  // the call. Its flag reads false afterwards because the change was undone.
  const std::vector<uint32_t> tableau{ab, 4242};
  EXPECT_THROW(FService->ModifierObligatoireTableau(tableau, true, OOT_AnnulerSiErreur), EResultat);
  EXPECT_FALSE(Liens().Donnees(ab).Obligatoire);
  // The same change on the live link alone goes through, and this option returns a result even
  // without a failure, though its count stays at 0.
  const TRef<IResultat> resultat =
      FService->ModifierObligatoireTableau({ab}, true, OOT_ContinuerSiErreurRetourSucces);
  EXPECT_TRUE(Liens().Donnees(ab).Obligatoire);
  EXPECT_EQ(Interroger<IResultatOperationTableau>(resultat)->NombreSucces(), 0);
  EXPECT_THROW(FService->Supprimer(4242), EExceptionArticleInexistant);
}

TEST(ServiceMrvRelationPartiesDeClasseTable, SlotsOfTheLinksBetweenParts) {
  const TTableServiceInvocable& table = IServiceRelationPartiesDeClasse::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{B6E25374-26CB-4CB5-A893-938F9D558D52}"));
  const std::vector<std::string> attendus = {"CreerSurModele",      "Creer",
                                             "ModifierObligatoire", "ModifierObligatoireTableau",
                                             "Supprimer",           "SupprimerTableau"};
  // Checked before the loop, which reads slots 3 to 8. The order matters as much as the names,
  // since a method is called by its slot number.
  ASSERT_EQ(table.Methodes.size(), 3u + attendus.size());
  for (size_t i = 0; i < attendus.size(); ++i) EXPECT_EQ(table.Methodes[3 + i].Nom, attendus[i]);
}

}  // namespace
}  // namespace calvane
