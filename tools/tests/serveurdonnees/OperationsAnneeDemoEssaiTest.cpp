#include <gtest/gtest.h>

#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"
#include "tools/tests/BaseDemoPreparee.h"

namespace calvane {
namespace {

// The demonstration base's year moved two weeks later through its own services keeps its
// lessons, and its homework-book entries still name a lesson of the base.
TEST(OperationsAnneeDemo, ATwoWeekMoveKeepsTheLessonsOfTheHomeworkBook) {
  essai::ImageBaseDemoPreparee();
  TBaseXiMrv* base = BaseDemoGardee();
  ASSERT_NE(base, nullptr);
  auto& cours = TableDeBase<TXiCours>(*base);
  const uint32_t avant = cours.NombreArticles();
  ASSERT_GT(avant, 0u);

  const auto& annee = ParametresDeBase<TParametresAnnee>(*base);
  TypePartiesAvecDatesDEleveDynArray enErreur;
  base->Services()->GetProxyParInterface<IServiceParametresAnnee>()->AffecterPremiereDateEtDerniere(
      annee.GetPremiereDate() + 14, annee.GetDerniereDate() + 14, false, false, false, false,
      enErreur);
  EXPECT_EQ(cours.NombreArticles(), avant);
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(*base);
  for (const uint32_t numero : cahiers.ListeNumeros())
    if (cahiers.ArticleExiste(numero))
      EXPECT_TRUE(cours.ArticleExiste(cahiers.Donnees(numero).NumeroCours)) << numero;
}

}  // namespace
}  // namespace calvane
