// Deleting an establishment on a base the server makes: the rows that name it go through their
// own services, so that a history row heading a family takes its family along.

#include <gtest/gtest.h>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/etablissements/ServiceEtablissement.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {
namespace {

class SuppressionEtablissementBase : public essai::TSuppressionRessourcesBase {};

TEST_F(SuppressionEtablissementBase, AHistoryHeadNamingTheEstablishmentGoesWithItsFamily) {
  const uint32_t etablissement = Ligne<TXiEtablissement>();
  auto& historiques = Table<TXiHistorique>();
  TypeHistorique tete = historiques.NouvelArticle();
  tete.Ident = 9001;
  tete.Annee = 2024;  // the rows' key: one a year here
  tete.EstPere = true;
  tete.NumeroEtablissement = etablissement;
  const uint32_t numeroTete = historiques.TCustomXi::Creer(&tete);
  TypeHistorique membre = historiques.NouvelArticle();
  membre.Ident = 9002;
  membre.Annee = 2023;
  membre.IdentHistoriquePere = 9001;
  const uint32_t numeroMembre = historiques.TCustomXi::Creer(&membre);
  TypeHistorique autre = historiques.NouvelArticle();
  autre.Ident = 9003;
  autre.Annee = 2022;
  autre.EstPere = true;
  const uint32_t numeroAutre = historiques.TCustomXi::Creer(&autre);
  ASSERT_TRUE(historiques.ArticleExiste(numeroMembre));
  ASSERT_TRUE(historiques.ArticleExiste(numeroAutre));

  FLocale->GetProxyParInterface<IServiceEtablissement>()->Supprimer(etablissement);

  EXPECT_FALSE(Table<TXiEtablissement>().ArticleExiste(etablissement));
  EXPECT_FALSE(historiques.ArticleExiste(numeroTete));
  EXPECT_FALSE(historiques.ArticleExiste(numeroMembre));
  EXPECT_TRUE(historiques.ArticleExiste(numeroAutre));
}

}  // namespace
}  // namespace calvane
