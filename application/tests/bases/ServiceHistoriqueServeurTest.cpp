/*
 * Exercises the history rows of a server-made base through their service: creation, linking to a
 * father row, modification and deletion. Rows form trees in which a child names its father by
 * ident, while the service's calls take row numbers, so the helpers Ligne() and Ident() pass from
 * one to the other. Deletions have effects beyond the rows asked for: children follow their
 * father, and former pupils or teachers that nothing names any more are removed. The tests read
 * the tables directly to check both what went and what stayed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "services/interfaces/historiques/ServiceHistorique.h"

namespace calvane {
namespace {

// The server's registrations come before the base is made.
struct TUnitesServeurAvantHistorique {
  TUnitesServeurAvantHistorique() { EnregistrerUnitesServeur(); }
};

// Registration is a private base so that it runs before the FEssai member makes the base.
class ServiceHistoriqueServeur : public ::testing::Test, private TUnitesServeurAvantHistorique {
 protected:
  ServiceHistoriqueServeur()
      : FService(FEssai.FLocale->GetProxyParInterface<IServiceHistorique>()),
        FTable(TableDeBase<TXiHistorique>(*FEssai.FBase)) {
    // Every history row names its pupil.
    auto& eleves = TableDeBase<TXiEleveHistorique>(*FEssai.FBase);
    TypeEleveHistorique eleve = eleves.NouvelArticle();
    eleve.Ident = 9800;
    eleve.Nom = "ANCIEN";
    FEleve = eleves.TCustomXi::Creer(&eleve);
  }

  // A father row when APere is 0, else a child of that row.
  uint32_t Ligne(uint32_t APere, uint32_t AAnnee) {
    TypeHistorique historique = FTable.NouvelArticle();
    historique.Annee = AAnnee;
    historique.GenreEleveHistorique = EH_EleveHistorique;
    historique.NumeroEleve = FEleve;
    historique.EstPere = APere == 0;
    // APere is a row number but the link is stored as the father's ident, hence the lookup. The
    // father must therefore exist before its child is made.
    historique.IdentHistoriquePere = APere == 0 ? 0 : FTable.Donnees(APere).Ident;
    uint32_t numero = 0;
    FService->CreerSurModele(historique, numero);
    return numero;
  }
  uint32_t Ident(uint32_t ANumero) { return FTable.Donnees(ANumero).Ident; }

  essai::TBaseServeurEssai FEssai;
  TRef<IServiceHistorique> FService;
  TXiHistorique& FTable;
  uint32_t FEleve = 0;
};

// Deleting a father takes its children and their own children; other rows stay.
TEST_F(ServiceHistoriqueServeur, DeletingAFatherTakesItsSubtree) {
  ASSERT_TRUE(FService);
  EXPECT_EQ(IServiceHistorique::Table().Methodes.size(), 16u);
  const uint32_t pere = Ligne(0, 2019);
  const uint32_t enfant = Ligne(pere, 2020);
  const uint32_t autreEnfant = Ligne(pere, 2021);
  const uint32_t autre = Ligne(0, 2017);
  const uint32_t enfantAutre = Ligne(autre, 2018);
  ASSERT_NE(enfantAutre, 0u);
  FService->Supprimer(pere);
  // The two children were not passed to Supprimer; they go because their father did. The second
  // tree is there to show that the deletion follows the links and does not sweep the table.
  for (uint32_t parti : {pere, enfant, autreEnfant}) EXPECT_FALSE(FTable.ArticleExiste(parti));
  EXPECT_TRUE(FTable.ArticleExiste(autre));
  EXPECT_TRUE(FTable.ArticleExiste(enfantAutre));
  EXPECT_ANY_THROW(FService->Supprimer(pere));
}

TEST_F(ServiceHistoriqueServeur, AFatherMustExistAndTheRowKeepsItsIdent) {
  ASSERT_TRUE(FService);
  const uint32_t pere = Ligne(0, 2019);
  const uint32_t ligne = Ligne(0, 2020);
  // No row has this ident, so the call throws and the row must remain a father, with no half-made
  // link.
  EXPECT_ANY_THROW(FService->ModifierIdentPere(ligne, 123456));
  EXPECT_TRUE(FTable.Donnees(ligne).EstPere);
  FService->ModifierIdentPere(ligne, Ident(pere));
  EXPECT_EQ(FTable.Donnees(ligne).IdentHistoriquePere, Ident(pere));
  // Naming a father also clears EstPere: the two fields change together, as they do in Ligne().
  EXPECT_FALSE(FTable.Donnees(ligne).EstPere);
  const uint32_t identPere = Ident(pere);
  TypeHistorique nouvelle = FTable.Donnees(pere);
  // Modifier takes the other fields but ignores this ident. Children find their father by ident,
  // so accepting the new value would cut ligne off from pere, and the deletion below would leave
  // it behind.
  nouvelle.Ident = identPere + 7;
  nouvelle.MoyenneEleve = 1450;
  FService->Modifier(pere, nouvelle);
  EXPECT_EQ(Ident(pere), identPere);
  EXPECT_EQ(FTable.Donnees(pere).MoyenneEleve, 1450u);
  auto& eleves = TableDeBase<TXiEleveHistorique>(*FEssai.FBase);
  ASSERT_TRUE(eleves.ArticleExiste(FEleve));
  // Once no row names the former pupil, the pupil goes too.
  FService->SupprimerTableau({pere}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(FTable.ArticleExiste(ligne));
  EXPECT_FALSE(eleves.ArticleExiste(FEleve));
}

// After an array deletion, a former teacher whom no row names any more goes through his
// service; one still named by a kept history row, still signing a memo or a pupil's competence
// result, stays (and the result keeps its author).
TEST_F(ServiceHistoriqueServeur, AnArrayDeletionPurgesOnlyTheFormerTeachersNothingNames) {
  ASSERT_TRUE(FService);
  auto& anciens = TableDeBase<TXiProfesseurHistorique>(*FEssai.FBase);
  auto ancien = [&](uint32_t AIdent, const char* ANom) {
    TypeProfesseurHistorique professeur = anciens.NouvelArticle();
    professeur.Ident = AIdent;
    professeur.Nom = ANom;
    return anciens.TCustomXi::Creer(&professeur);
  };
  const uint32_t seulSupprime = ancien(9900, "PARTI");
  const uint32_t encoreNomme = ancien(9901, "GARDE");
  const uint32_t auteurMemo = ancien(9902, "AUTEUR");
  // No history row ever names this one, yet it goes as well: the purge looks at all former
  // teachers, not just those the deleted rows named.
  const uint32_t jamaisNomme = ancien(9903, "JAMAIS");
  const uint32_t auteurResultat = ancien(9904, "EVALUATEUR");
  auto nommer = [&](uint32_t ALigne, uint32_t AProfesseur) {
    FService->ModifierNumeroProfesseur(ALigne, PH_ProfesseurHistorique, AProfesseur);
  };
  const uint32_t supprimee = Ligne(0, 2019);
  const uint32_t autreSupprimee = Ligne(0, 2020);
  const uint32_t gardee = Ligne(0, 2021);
  // Four rows name four different teachers. All but gardee are deleted, which leaves one teacher
  // held by a history row, one by a memo alone and one by a competence result alone.
  const uint32_t troisiemeSupprimee = Ligne(0, 2022);
  nommer(supprimee, seulSupprime);
  nommer(autreSupprimee, auteurMemo);
  nommer(gardee, encoreNomme);
  nommer(troisiemeSupprimee, auteurResultat);
  TypeEleve eleve;
  eleve.Ident = 9910;
  eleve.Nom = "ACTUEL";
  TypeMemoEleve memo;
  // The memo and the result belong to a current pupil, from a different table than FEleve, so
  // deleting history rows does not touch them.
  memo.NumeroEleve = TableDeBase<TXiEleve>(*FEssai.FBase).TCustomXi::Creer(&eleve);
  memo.GenreIndividu = GIA_ProfesseurHistorique;
  memo.NumeroIndividu = auteurMemo;
  ASSERT_NE(TableDeBase<TXiMemoEleve>(*FEssai.FBase).Creer(memo), 0u);
  auto& resultats = TableDeBase<TXiRelationEleveCompetence>(*FEssai.FBase);
  TypeRelationEleveCompetence resultat;
  resultat.Ident = 9920;
  resultat.NumeroEleve = memo.NumeroEleve;
  resultat.GenreIndividu = GIA_ProfesseurHistorique;
  resultat.NumeroIndividu = auteurResultat;
  const uint32_t numeroResultat = resultats.TCustomXi::Creer(&resultat);
  ASSERT_NE(numeroResultat, 0u);

  FService->SupprimerTableau({supprimee, autreSupprimee, troisiemeSupprimee},
                             OOT_ContinuerSiErreur);
  EXPECT_FALSE(anciens.ArticleExiste(seulSupprime));
  EXPECT_FALSE(anciens.ArticleExiste(jamaisNomme));
  EXPECT_TRUE(anciens.ArticleExiste(encoreNomme));
  EXPECT_TRUE(anciens.ArticleExiste(auteurMemo));
  EXPECT_TRUE(anciens.ArticleExiste(auteurResultat));
  // Checked apart from the teacher's own row, since a result could lose its author while the
  // teacher stays.
  EXPECT_EQ(resultats.Donnees(numeroResultat).GenreIndividu, GIA_ProfesseurHistorique);
  EXPECT_EQ(resultats.Donnees(numeroResultat).NumeroIndividu, auteurResultat);
  EXPECT_TRUE(FTable.ArticleExiste(gardee));
}

}  // namespace
}  // namespace calvane
