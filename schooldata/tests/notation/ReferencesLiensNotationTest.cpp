// The links of assessments to teaching services name an assessment, a service and two grading
// periods, and those of simulations to classes a simulation and a class: none of them goes while
// a link still names it.

#include <gtest/gtest.h>

#include <memory>

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationClasseSimulation.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {
namespace {

// Targets with references of their own are written by Ligne, so a test need not build everything
// they name. Periods and the links under test go through the checked Creer of their tables.
class ReferencesLiensNotationTest : public ::testing::Test {
 protected:
  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }
  // A row written without the checks of its references.
  template <class X>
  uint32_t Ligne() {
    auto article = Table<X>().NouvelArticle();
    // The row gets its identity here, before the direct write below, so that two rows of a table
    // do not share one.
    article.Ident = Table<X>().NouvelIdent();
    // The qualified name calls the version of the base class, even if the table has a Creer of its
    // own, and so passes by the checks made there.
    return Table<X>().TCustomXi::Creer(&article);
  }

  uint32_t Periode(const char* ALibelle) {
    TypePeriodeNotation periode = Table<TXiPeriodeNotation>().NouvelArticle();
    periode.Libelle = ALibelle;
    return Table<TXiPeriodeNotation>().Creer(periode);
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
};

TEST_F(ReferencesLiensNotationTest, NoTargetOfALinkGoesWhileTheLinkNamesIt) {
  const uint32_t devoir = Ligne<TXiDevoir>();
  const uint32_t service = Ligne<TXiService>();
  const uint32_t principale = Periode("Trimestre 1");
  const uint32_t secondaire = Periode("Semestre 1");
  // With a 0 the link would name no period, and the refusals expected below would prove nothing.
  ASSERT_NE(principale, 0u);
  ASSERT_NE(secondaire, 0u);
  auto& liens = Table<TXiRelationDevoirService>();
  TypeRelationDevoirService lien = liens.NouvelArticle();
  lien.NumeroDevoir = devoir;
  lien.NumeroService = service;
  lien.NumeroPeriodeNotationPrincipale = principale;
  lien.NumeroPeriodeNotationSecondaire = secondaire;
  const uint32_t numero = liens.Creer(lien);

  EXPECT_THROW(Table<TXiDevoir>().Supprimer(devoir), EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Table<TXiService>().Supprimer(service),
               EExceptionReferencementArticleSurSuppression);
  // Both roles are tried, since a check that looked at the main period alone would let the
  // secondary one go.
  for (const uint32_t periode : {principale, secondaire})
    EXPECT_THROW(Table<TXiPeriodeNotation>().Supprimer(periode),
                 EExceptionReferencementArticleSurSuppression)
        << periode;
  // A refused deletion must leave the row in place, not throw after removing it.
  EXPECT_TRUE(Table<TXiDevoir>().ArticleExiste(devoir));

  // The link has to go first. The same deletions then succeed, which shows that it alone was
  // holding the rows.
  liens.Supprimer(numero);
  EXPECT_TRUE(Table<TXiDevoir>().Supprimer(devoir));
  EXPECT_TRUE(Table<TXiService>().Supprimer(service));
  EXPECT_TRUE(Table<TXiPeriodeNotation>().Supprimer(secondaire));
}

TEST_F(ReferencesLiensNotationTest, NeitherASimulationNorAClassGoesWhileALinkNamesThem) {
  const uint32_t simulation = Ligne<TXiSimulation>();
  const uint32_t classe = Ligne<TXiClasse>();
  ASSERT_NE(simulation, 0u);
  ASSERT_NE(classe, 0u);
  auto& liens = Table<TXiRelationClasseSimulation>();
  // The leading 0 is the identity of a row not yet stored; the number to use afterwards is the one
  // Creer returns.
  const uint32_t lien = liens.Creer(TypeRelationClasseSimulation{0, simulation, classe});
  EXPECT_THROW(Table<TXiSimulation>().Supprimer(simulation),
               EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(Table<TXiClasse>().Supprimer(classe), EExceptionReferencementArticleSurSuppression);
  // Deleting the link frees both of its ends, and neither row is deleted along with it, as the two
  // deletions below still find them.
  liens.Supprimer(lien);
  EXPECT_TRUE(Table<TXiSimulation>().Supprimer(simulation));
  EXPECT_TRUE(Table<TXiClasse>().Supprimer(classe));
}

}  // namespace
}  // namespace calvane
