/*
 * Drives the levels' initial-rows manager through four passes on one base, following the row of
 * origin OCNDA_Acquis as it is created, renamed, deleted and created again. A new manager serves
 * each pass, so its Journal shows what that pass added. The steps depend on one another: the row
 * counts 8, 8, 7 and 8 hold only in this order.
 */
#include <gtest/gtest.h>

#include "storage/tables/competences/RuzTableMrv_NiveauDAcquisition.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

// The fixed levels are found by origin on every load: one a user renamed keeps
// its label, one a user deleted comes back only where creation is allowed.
TEST(NiveauxDAcquisitionRecharges, RenommeGardeDetruitRecree) {
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto& niveaux = base->Table<TXiNiveauDAcquisition>();
  TGestionnaireArticlesInitiauxNiveauDAcquisition(niveaux).CreerArticlesSysteme(false);
  ASSERT_EQ(niveaux.NombreArticles(), 8u);

  const uint32_t acquis = niveaux.NiveauDOrigineCreation(OCNDA_Acquis);
  ASSERT_NE(acquis, 0u);
  TypeNiveauDAcquisition renomme = niveaux.Donnees(acquis);
  renomme.Libelle = "Maîtrisé";
  ASSERT_TRUE(niveaux.TCustomXi::Modifier(acquis, &renomme));

  TGestionnaireArticlesInitiauxNiveauDAcquisition rechargement(niveaux);
  rechargement.CreerArticlesSysteme(false);
  EXPECT_TRUE(rechargement.Journal().empty());
  EXPECT_EQ(niveaux.NombreArticles(), 8u);
  // The same number shows the renamed row was kept, not replaced by a new one under the same
  // origin.
  EXPECT_EQ(niveaux.NiveauDOrigineCreation(OCNDA_Acquis), acquis);
  EXPECT_EQ(niveaux.Donnees(acquis).Libelle, "Maîtrisé");

  niveaux.TCustomXi::Supprimer(acquis);
  ASSERT_EQ(niveaux.NiveauDOrigineCreation(OCNDA_Acquis), 0u);
  TGestionnaireArticlesInitiauxNiveauDAcquisition interdit(niveaux);
  // With true, creation is refused: seven rows remain and nothing is journalled.
  interdit.CreerArticlesSysteme(true);
  EXPECT_TRUE(interdit.Journal().empty());
  EXPECT_EQ(niveaux.NombreArticles(), 7u);

  TGestionnaireArticlesInitiauxNiveauDAcquisition permis(niveaux);
  permis.CreerArticlesSysteme(false);
  EXPECT_EQ(permis.Journal().size(), 1u);
  EXPECT_EQ(niveaux.NombreArticles(), 8u);
  const uint32_t recree = niveaux.NiveauDOrigineCreation(OCNDA_Acquis);
  ASSERT_NE(recree, 0u);
  // The new row takes the default label, not the user's.
  EXPECT_EQ(niveaux.Donnees(recree).Libelle, "Acquis");
  EXPECT_EQ(niveaux.Donnees(recree).Ordre, static_cast<int32_t>(OCNDA_Acquis));
}

}  // namespace
}  // namespace calvane
