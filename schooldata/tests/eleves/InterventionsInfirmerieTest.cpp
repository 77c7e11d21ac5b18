#include <gtest/gtest.h>

#include "schooldata/eleves/TableMrv_IssueInterventionInfirmerie.h"
#include "schooldata/eleves/TableMrv_TypeInterventionInfirmerie.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

TEST(InterventionsInfirmerie, GenrePredefiniTrouveParSonOrigineEtProtege) {
  std::unique_ptr<TBaseTablesEssai> base = CreerBaseXi<TBaseTablesEssai>();
  auto& types = base->Table<TXiTypeInterventionInfirmerie>();
  TypeTypeInterventionInfirmerie type = types.NouvelArticle();
  type.Libelle = "Propre";
  const uint32_t propre = types.Creer(type);
  type.Libelle = "Temporaire";
  type.OrigineCreation = OCTIII_Pre_Temporaire;
  const uint32_t temporaire = types.Creer(type);
  type.Libelle = "Brève";
  type.OrigineCreation = OCTIII_Pre_Brev;
  const uint32_t breve = types.Creer(type);
  struct TCas {
    uint8_t Origine;
    uint32_t Attendu;
  };
  // The school's origin, a kind not made and an origin out of range give none.
  const TCas cas[] = {{0, 0}, {1, breve}, {2, 0}, {3, temporaire}, {4, 0}, {255, 0}};
  for (const TCas& un : cas)
    EXPECT_EQ(types.InterventionPredefinie(un.Origine), un.Attendu) << int(un.Origine);
  // A second row of a predefined origin is refused.
  type.Libelle = "Autre brève";
  EXPECT_ANY_THROW(types.Creer(type));
  EXPECT_TRUE(types.ArticleModifiable(propre));
  EXPECT_TRUE(types.ArticleSupprimable(propre));
  EXPECT_FALSE(types.ArticleModifiable(breve));
  EXPECT_FALSE(types.ArticleSupprimable(temporaire));
}

TEST(InterventionsInfirmerie, IssuesPredefiniesProtegees) {
  std::unique_ptr<TBaseTablesEssai> base = CreerBaseXi<TBaseTablesEssai>();
  auto& issues = base->Table<TXiIssueInterventionInfirmerie>();
  TypeIssueInterventionInfirmerie issue = issues.NouvelArticle();
  issue.Libelle = "Infirmerie";
  const uint32_t propre = issues.Creer(issue);
  issue.Libelle = "Hospitalisation";
  issue.OrigineCreation = OCIII_Pre_Hospitalisation;
  const uint32_t hopital = issues.Creer(issue);
  EXPECT_EQ(issues.IssueDOrigine(OCIII_Pre_Hospitalisation), hopital);
  EXPECT_TRUE(issues.ArticleModifiable(propre));
  EXPECT_TRUE(issues.ArticleSupprimable(propre));
  EXPECT_FALSE(issues.ArticleModifiable(hopital));
  EXPECT_FALSE(issues.ArticleSupprimable(hopital));
}

}  // namespace
}  // namespace calvane
