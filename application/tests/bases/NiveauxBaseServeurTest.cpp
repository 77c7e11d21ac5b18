// In a base the server makes, a deleted level first leaves its classes, curricula and grading
// periods through the base's own services.

#include <gtest/gtest.h>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "storage/tables/niveaux/ServiceNiveau.h"

namespace calvane {
namespace {

using essai::KIdentsCharges;
using essai::LigneChargee;
using essai::NouvelleClasse;
using essai::TBaseRouteeEssai;

TEST(NiveauxBaseServeur, ADeletedLevelLeavesItsClassesCurriculaAndPeriodsThroughTheServices) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  const TRef<IServiceNiveau> niveaux = serveur.FLocale->GetProxyParInterface<IServiceNiveau>();
  ASSERT_TRUE(niveaux);
  uint32_t niveau = 0, gardee = 0;
  niveaux->Creer("Atelier", niveau);
  niveaux->Creer("Club", gardee);
  const uint32_t classe = NouvelleClasse(base, "6A", KIdentsCharges + 1, niveau);
  TypeMEF mef{};
  mef.NumeroNiveau = niveau;
  const uint32_t cursus = LigneChargee<TXiMEF>(base, KIdentsCharges + 30, mef);
  TypeRelationNiveauPeriodeNotation periode{};
  periode.NumeroNiveau = niveau;
  const uint32_t lien =
      LigneChargee<TXiRelationNiveauPeriodeNotation>(base, KIdentsCharges + 31, periode);
  periode.NumeroNiveau = gardee;
  const uint32_t lienGarde =
      LigneChargee<TXiRelationNiveauPeriodeNotation>(base, KIdentsCharges + 32, periode);
  for (const uint32_t ligne : {classe, cursus, lien, lienGarde}) ASSERT_NE(ligne, 0u);

  niveaux->Supprimer(niveau);
  EXPECT_FALSE(TableDeBase<TXiNiveau>(base).ArticleExiste(niveau));
  EXPECT_EQ(TableDeBase<TXiClasse>(base).Donnees(classe).NumeroNiveau, 0u);
  EXPECT_EQ(TableDeBase<TXiMEF>(base).Donnees(cursus).NumeroNiveau, 0u);
  auto& liens = TableDeBase<TXiRelationNiveauPeriodeNotation>(base);
  EXPECT_FALSE(liens.ArticleExiste(lien));
  EXPECT_TRUE(liens.ArticleExiste(lienGarde));
}

// Next year's classes of the level leave it through the forecast-class service; a class of
// another level keeps its own.
TEST(NiveauxBaseServeur, ADeletedLevelLeavesItsForecastClassesThroughTheirService) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  const TRef<IServiceNiveau> niveaux = serveur.FLocale->GetProxyParInterface<IServiceNiveau>();
  ASSERT_TRUE(niveaux);
  uint32_t niveau = 0, gardee = 0;
  niveaux->Creer("Atelier", niveau);
  niveaux->Creer("Club", gardee);
  auto& classes = TableDeBase<TXiClassePrev>(base);
  TypeClassePrev classe = classes.NouvelArticle();
  classe.Nom = "Atelier A";
  classe.NumeroNiveau = niveau;
  const uint32_t prevue = classes.Creer(classe);
  classe.Nom = "Club A";
  classe.NumeroNiveau = gardee;
  const uint32_t autre = classes.Creer(classe);
  ASSERT_NE(prevue, 0u);
  ASSERT_NE(autre, 0u);

  niveaux->Supprimer(niveau);
  EXPECT_FALSE(TableDeBase<TXiNiveau>(base).ArticleExiste(niveau));
  EXPECT_EQ(classes.Donnees(prevue).NumeroNiveau, 0u);
  EXPECT_EQ(classes.Donnees(autre).NumeroNiveau, gardee);
}

}  // namespace
}  // namespace calvane
