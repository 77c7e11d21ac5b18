// In a base the server makes, a deleted level first leaves its classes, curricula and grading
// periods through the base's own services.

#include <gtest/gtest.h>

#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/LignesChargeesEssai.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/notation/TableMrv_RelationNiveauPeriodeNotation.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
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
  // Refers to an object held by serveur, so it is valid only as long as serveur lives.
  TBaseXi& base = *serveur.FBase;
  const TRef<IServiceNiveau> niveaux = serveur.FLocale->GetProxyParInterface<IServiceNiveau>();
  ASSERT_TRUE(niveaux);
  uint32_t niveau = 0, gardee = 0;
  niveaux->Creer("Atelier", niveau);
  niveaux->Creer("Club", gardee);
  // Each loaded row takes its own offset from KIdentsCharges (1, 30, 31 and 32 here), so that no
  // two of them share an identifier.
  const uint32_t classe = NouvelleClasse(base, "6A", KIdentsCharges + 1, niveau);
  TypeMEF mef{};
  mef.NumeroNiveau = niveau;
  const uint32_t cursus = LigneChargee<TXiMEF>(base, KIdentsCharges + 30, mef);
  TypeRelationNiveauPeriodeNotation periode{};
  periode.NumeroNiveau = niveau;
  const uint32_t lien =
      LigneChargee<TXiRelationNiveauPeriodeNotation>(base, KIdentsCharges + 31, periode);
  // The same structure is loaded again with only the level changed, so the two links differ in
  // nothing else that the deletion could go by.
  periode.NumeroNiveau = gardee;
  const uint32_t lienGarde =
      LigneChargee<TXiRelationNiveauPeriodeNotation>(base, KIdentsCharges + 32, periode);
  // A number of 0 means that a row was not made. This stops the test early, as a missing row would
  // make the later checks on deletion pass for nothing.
  for (const uint32_t ligne : {classe, cursus, lien, lienGarde}) ASSERT_NE(ligne, 0u);

  niveaux->Supprimer(niveau);
  EXPECT_FALSE(TableDeBase<TXiNiveau>(base).ArticleExiste(niveau));
  // A class and a curriculum exist without a level, so they stay with level 0. A grading period
  // link is about its level and is deleted with it.
  EXPECT_EQ(TableDeBase<TXiClasse>(base).Donnees(classe).NumeroNiveau, 0u);
  EXPECT_EQ(TableDeBase<TXiMEF>(base).Donnees(cursus).NumeroNiveau, 0u);
  auto& liens = TableDeBase<TXiRelationNiveauPeriodeNotation>(base);
  EXPECT_FALSE(liens.ArticleExiste(lien));
  // The link of "Club" shows that the deletion goes by level and does not empty the table.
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
  // The row is reused for the second class, so both name and level are replaced; otherwise it
  // would still point to the level about to be deleted.
  classe.Nom = "Club A";
  classe.NumeroNiveau = gardee;
  const uint32_t autre = classes.Creer(classe);
  ASSERT_NE(prevue, 0u);
  ASSERT_NE(autre, 0u);

  niveaux->Supprimer(niveau);
  EXPECT_FALSE(TableDeBase<TXiNiveau>(base).ArticleExiste(niveau));
  // The forecast class itself is kept and only its level is cleared, as for the classes of the
  // current year.
  EXPECT_EQ(classes.Donnees(prevue).NumeroNiveau, 0u);
  EXPECT_EQ(classes.Donnees(autre).NumeroNiveau, gardee);
}

// The history rows, teacher–meta-subject links and evaluation history of the level go through
// their services; its forecast courses and structures leave it through theirs; the rows of
// another level stay as they are.
TEST(NiveauxBaseServeur, ADeletedLevelTakesItsHistoryAndLeavesItsForecastRowsThroughTheServices) {
  EnregistrerUnitesServeur();
  TBaseRouteeEssai serveur;
  TBaseXi& base = *serveur.FBase;
  const TRef<IServiceNiveau> niveaux = serveur.FLocale->GetProxyParInterface<IServiceNiveau>();
  ASSERT_TRUE(niveaux);
  uint32_t niveau = 0, gardee = 0;
  niveaux->Creer("Atelier", niveau);
  niveaux->Creer("Club", gardee);
  // Incremented before each use: the ten rows, five for each level, take offsets 41 to 50.
  uint32_t ident = KIdentsCharges + 40;
  std::vector<uint32_t> partants, restants;
  for (const uint32_t numero : {niveau, gardee}) {
    // The two lists are filled in the same order, and the checks rely on it: 0 is the history row,
    // 1 the teacher link, 2 the evaluation, 3 the forecast course and 4 the structure. A new row
    // must go at the end or the indexes below must change.
    auto& lignes = numero == niveau ? partants : restants;
    TypeHistorique historique{};
    historique.NumeroNiveau = numero;
    lignes.push_back(LigneChargee<TXiHistorique>(base, ++ident, historique));
    TypeRelationProfMetaMatiere lien{};
    lien.NumeroNiveau = numero;
    lignes.push_back(LigneChargee<TXiRelationProfMetaMatiere>(base, ++ident, lien));
    TypeEvaluationHistorique evaluation{};
    evaluation.NumeroNiveau = numero;
    // Each evaluation gets its own identifier, so the two levels do not share one.
    evaluation.IdentifiantGUID =
        TGUID::Depuis(numero == niveau ? "{3C1F0A52-8E47-4B1D-9F26-1A7E5D0C4B31}"
                                       : "{3C1F0A52-8E47-4B1D-9F26-1A7E5D0C4B32}");
    lignes.push_back(LigneChargee<TXiEvaluationHistorique>(base, ++ident, evaluation));
    TypeCoursPrevisionnel cours{};
    cours.NumeroNiveau = numero;
    // Two courses of the same service and alignment would be one.
    cours.NumeroAlignementPrev = numero == niveau ? 0 : 1;
    lignes.push_back(LigneChargee<TXiCoursPrevisionnel>(base, ++ident, cours));
    TypeStructurePRV structure{};
    structure.NumeroNiveau = numero;
    lignes.push_back(LigneChargee<TXiStructurePRV>(base, ++ident, structure));
  }
  // The index is printed on failure and tells which kind of row could not be loaded.
  for (size_t i = 0; i < partants.size(); ++i) ASSERT_NE(partants[i], 0u) << i;
  for (size_t i = 0; i < restants.size(); ++i) ASSERT_NE(restants[i], 0u) << i;

  niveaux->Supprimer(niveau);
  EXPECT_FALSE(TableDeBase<TXiNiveau>(base).ArticleExiste(niveau));
  // The first three kinds are deleted with the level; the two forecast kinds that follow lose only
  // their level number.
  EXPECT_FALSE(TableDeBase<TXiHistorique>(base).ArticleExiste(partants[0]));
  EXPECT_FALSE(TableDeBase<TXiRelationProfMetaMatiere>(base).ArticleExiste(partants[1]));
  EXPECT_FALSE(TableDeBase<TXiEvaluationHistorique>(base).ArticleExiste(partants[2]));
  // Asserted, not just expected, because the next line reads the row and needs it to exist.
  ASSERT_TRUE(TableDeBase<TXiCoursPrevisionnel>(base).ArticleExiste(partants[3]));
  EXPECT_EQ(TableDeBase<TXiCoursPrevisionnel>(base).Donnees(partants[3]).NumeroNiveau, 0u);
  ASSERT_TRUE(TableDeBase<TXiStructurePRV>(base).ArticleExiste(partants[4]));
  EXPECT_EQ(TableDeBase<TXiStructurePRV>(base).Donnees(partants[4]).NumeroNiveau, 0u);

  // Every kind is checked again for the other level, so a service that cleared or deleted too
  // widely would be caught whichever table it touched.
  EXPECT_EQ(TableDeBase<TXiHistorique>(base).Donnees(restants[0]).NumeroNiveau, gardee);
  EXPECT_EQ(TableDeBase<TXiRelationProfMetaMatiere>(base).Donnees(restants[1]).NumeroNiveau,
            gardee);
  EXPECT_EQ(TableDeBase<TXiEvaluationHistorique>(base).Donnees(restants[2]).NumeroNiveau, gardee);
  EXPECT_EQ(TableDeBase<TXiCoursPrevisionnel>(base).Donnees(restants[3]).NumeroNiveau, gardee);
  EXPECT_EQ(TableDeBase<TXiStructurePRV>(base).Donnees(restants[4]).NumeroNiveau, gardee);
}

}  // namespace
}  // namespace calvane
