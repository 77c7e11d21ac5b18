// Levels: a class no name places gets the one not-designated level, made once and found
// again by its origin; a level's deletion first detaches its classes, and is undone whole when a
// later step fails; only refusals that carry a result are gathered by an array deletion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/structure/CascadeSuppression.h"
#include "services/tests/structure/ClassesEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// The base gets one predefined level, 6EME, which FClasse receives when its level is initialised,
// while classes called Atelier and Club match none. Levels made with NiveauUtilisateur serve as
// the ordinary ones that can be deleted. FService acts on a class's level, FNiveaux on the levels
// themselves.
class Niveaux : public essai::TClassesEssai {
 protected:
  Niveaux() {
    TypeNiveau sixieme = Table().NouvelArticle();
    sixieme.Libelle = "6EME";
    sixieme.OrigineCreation = OCN_Pre_6EME;
    FSixieme = Table().Creer(sixieme);
    // Designation is a step of its own and needs the number that Creer has just returned.
    Table().DesignerNiveau(1, FSixieme);
  }
  // Hides the inherited Table(), which gives the classes: within this fixture the name means the
  // levels, and the classes are reached through FEssai.
  TXiNiveau& Table() { return FEssai.Table<TXiNiveau>(); }
  // Goes through the service with only a label, so the level has no predefined origin and, unlike
  // FSixieme, may be deleted.
  uint32_t NiveauUtilisateur(const std::string& ALibelle) {
    uint32_t numero = 0;
    FNiveaux->Creer(ALibelle, numero);
    return numero;
  }
  // Returns 0 when the class is at no level, as after its level has been deleted.
  uint32_t NiveauDeClasse(uint32_t AClasse) {
    return FEssai.Table<TXiClasse>().Donnees(AClasse).NumeroNiveau;
  }

  uint32_t FSixieme = 0;
};

TEST_F(Niveaux, AClassNoNamePlacesGetsTheOneNotDesignatedLevel) {
  const uint32_t atelier = FEssai.NouvelleClasse("Atelier");
  const uint32_t club = FEssai.NouvelleClasse("Club");
  // The base must start without a not-designated level, otherwise the count taken next would
  // already include it and the check for one more row would fail.
  ASSERT_EQ(Table().NiveauNonDesigne(), 0u);
  const int32_t niveauxAvant = Table().ListeNumeros().Count();

  FService->InitialiserNiveau(FClasse, false);
  FService->InitialiserNiveau(atelier, false);
  // The second unplaced class must find the level made for the first. Three classes are
  // initialised, one lands on 6EME and two share the new row, so the table grows by exactly one.
  FService->InitialiserNiveau(club, false);

  EXPECT_EQ(NiveauDeClasse(FClasse), FSixieme);
  const uint32_t nonDesigne = Table().NiveauNonDesigne();
  ASSERT_NE(nonDesigne, 0u);
  EXPECT_EQ(Table().Donnees(nonDesigne).Libelle, "Non désigné");
  EXPECT_EQ(NiveauDeClasse(atelier), nonDesigne);
  EXPECT_EQ(NiveauDeClasse(club), nonDesigne);
  EXPECT_EQ(Table().ListeNumeros().Count(), niveauxAvant + 1) << "made once";
}

// FClasse would get 6EME if it had no level, so keeping the other one shows that InitialiserNiveau
// only fills an empty level. A move to a number with no row throws and leaves the class where it
// was.
TEST_F(Niveaux, AClassWithALevelKeepsIt) {
  const uint32_t autre = NiveauUtilisateur("Autre");
  FService->ModifierNiveau(FClasse, autre, false);
  FService->InitialiserNiveau(FClasse, false);
  EXPECT_EQ(NiveauDeClasse(FClasse), autre);
  EXPECT_THROW(FService->ModifierNiveau(FClasse, 4242, false), EExceptionArticleInexistant);
  EXPECT_EQ(NiveauDeClasse(FClasse), autre);
}

// The two operations are treated differently: changing the label is refused with an EResultat and
// leaves the text as it was, while the deletion goes through and sets the class's level to 0.
TEST_F(Niveaux, ANotDesignatedLevelMayGoButKeepsItsLabel) {
  const uint32_t atelier = FEssai.NouvelleClasse("Atelier");
  FService->InitialiserNiveau(atelier, false);
  const uint32_t nonDesigne = Table().NiveauNonDesigne();
  EXPECT_THROW(FNiveaux->ModifierLibelle(nonDesigne, "Autre"), EResultat);
  EXPECT_EQ(Table().Donnees(nonDesigne).Libelle, "Non désigné");
  FNiveaux->Supprimer(nonDesigne);
  EXPECT_FALSE(Table().ArticleExiste(nonDesigne));
  EXPECT_EQ(NiveauDeClasse(atelier), 0u) << "the class is detached first";
}

TEST_F(Niveaux, APredefinedLevelStays) {
  // A class is put at the level first, so the last check can show that the refusal leaves no class
  // detached behind it.
  FService->InitialiserNiveau(FClasse, false);
  EXPECT_THROW(FNiveaux->Supprimer(FSixieme), EResultat);
  EXPECT_TRUE(Table().ArticleExiste(FSixieme));
  EXPECT_EQ(NiveauDeClasse(FClasse), FSixieme);
}

TEST_F(Niveaux, AStepWhoseServiceIsNotListedRollsTheWholeDeletionBack) {
  const uint32_t autre = NiveauUtilisateur("Autre");
  FService->ModifierNiveau(FClasse, autre, false);
  auto& historiques = FEssai.Table<TXiHistorique>();
  TypeHistorique historique = historiques.NouvelArticle();
  historique.NumeroNiveau = autre;
  historique.Ident = 900001;
  // A history row that refers to the level gives the history step something to do; without such a
  // row the deletion would have nothing to ask of the history service.
  const uint32_t ligne = historiques.TCustomXi::Creer(&historique);
  ASSERT_NE(ligne, 0u);
  // This base lists no history service: the history step fails after the class left the level.
  try {
    FNiveaux->Supprimer(autre);
    // ADD_FAILURE records the failure and lets the test go on, so the checks on the tables still
    // run.
    ADD_FAILURE() << "the deletion went through";
  } catch (const Exception& AErreur) {
    // The error text must contain the identifier of the service interface that could not be found,
    // which tells this failure from another exception.
    EXPECT_NE(std::string(AErreur.what()).find(IServiceHistorique::IID.Texte()), std::string::npos)
        << AErreur.what();
  }
  EXPECT_TRUE(Table().ArticleExiste(autre));
  EXPECT_EQ(NiveauDeClasse(FClasse), autre) << "the class's detachment is rolled back";
  EXPECT_EQ(historiques.Donnees(ligne).NumeroNiveau, autre);
}

TEST_F(Niveaux, RowsAnEarlierStepLeavesOutOfReachRefuseTheDeletionAndAreRolledBack) {
  const uint32_t autre = NiveauUtilisateur("Autre");
  // The first step returns the level's own number as its only row, so front() is valid, and then
  // adds a history row that refers to the level. The second step finds rows by that same field but
  // has no action to clear them, so the level is still referred to and the deletion is refused.
  const TEtapeCascade etapes[] = {
      {[](TBaseXi&, uint32_t ANumero) { return std::vector<uint32_t>{ANumero}; },
       [](const TServiceBase& AService, const std::vector<uint32_t>& ALignes) {
         auto& historiques = TableDeBase<TXiHistorique>(AService.Base());
         TypeHistorique historique = historiques.NouvelArticle();
         historique.NumeroNiveau = ALignes.front();
         historique.Ident = 900002;
         historiques.TCustomXi::Creer(&historique);
       }},
      {LignesDuChamp<TXiHistorique, &TypeHistorique::NumeroNiveau>, nullptr}};
  EXPECT_THROW(SupprimerAvecEtapes(*FService, Table(), autre, etapes, true),
               EOperationNonApplicable);
  EXPECT_TRUE(Table().ArticleExiste(autre));
  // The extra parentheses keep the comma between the template arguments from being read by the
  // macro as a separator. An empty list shows that the row added by the first step was rolled back
  // too.
  EXPECT_TRUE(
      (LignesDuChamp<TXiHistorique, &TypeHistorique::NumeroNiveau>(*FEssai.FBase, autre)).empty());
}

TEST_F(Niveaux, AnArrayGathersOnlyRefusalsThatCarryAResult) {
  const uint32_t premier = NiveauUtilisateur("Premier");
  // The refused level comes first on purpose: deleting the second one proves that the loop went on
  // after the refusal, whose article is then listed in the result.
  const TRef<IResultat> resultat =
      FNiveaux->SupprimerTableau({FSixieme, premier}, OOT_ContinuerSiErreur);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{FSixieme});
  EXPECT_FALSE(Table().ArticleExiste(premier));

  const uint32_t second = NiveauUtilisateur("Second");
  // A number with no row raises an exception that carries no result, so it leaves the call in
  // spite of the continue option. The level after it in the array is not reached and must still
  // exist.
  EXPECT_THROW(FNiveaux->SupprimerTableau({4242, second}, OOT_ContinuerSiErreur),
               EExceptionArticleInexistant);
  EXPECT_TRUE(Table().ArticleExiste(second)) << "the call ends at once";
}

TEST(ServiceMrvNiveauTable, SlotsOfTheLevelService) {
  // No fixture creates a service here, so the test registers the level service itself before
  // asking for its table.
  EnregistrerServiceNiveau();
  essai::VerifierEmplacements(
      IServiceNiveau::Table(), "{D3C6C929-6D19-4034-831A-D74E16907927}",
      {"CreerSurModele", "Creer", "Modifier", "ModifierLibelle", "ModifierTexteInformatif",
       "ModifierPublierTexteInformatif", "Supprimer", "SupprimerTableau"});
}

}  // namespace
}  // namespace calvane
