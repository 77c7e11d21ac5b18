// The classic checks of a deletion of resources on a server-made base: a course holds a
// candidate only for the course kinds asked, the first candidate it holds leaves the deletable
// set at once, a father course stands for its children, the default subject never goes, and
// a base whose options ask for them gives them to its deleting services.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/ServiceClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "services/annee/ServiceMrv_GestionChangementAnneeScolaire.h"
#include "services/structure/UtilitaireMrv_SuppressionRessourceClassique.h"

namespace calvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SuppressionClassiqueBase : public essai::TSuppressionRessourcesBase {
 protected:
  TBaseXiMrv& Base() { return dynamic_cast<TBaseXiMrv&>(*FBase); }
  static TParametresAnalyseSuppression Parametres(uint32_t ABloquants, bool AComplete = false) {
    TParametresAnalyseSuppression parametres;
    parametres.Bloquants = ABloquants;
    parametres.Complete = AComplete;
    return parametres;
  }
  // The course becomes a child of APere.
  void Fils(uint32_t ACours, uint32_t APere) {
    TypeCours article = Table<TXiCours>().Donnees(ACours);
    article.Parente = CoursFils;
    article.NumeroCoursPere = APere;
    Table<TXiCours>().TCustomXi::Modifier(ACours, &article);
  }
  uint32_t NouveauGroupe(const std::string& ANom, bool AParRepartition) {
    TypeGroupe ligne = Table<TXiGroupe>().NouvelArticle();
    ligne.Ident = ++FIdent;
    ligne.NomCALVANE = ligne.NomZAV = ANom;
    ligne.CreeParRepartition = AParRepartition;
    return Table<TXiGroupe>().TCustomXi::Creer(&ligne);
  }
  // The part as this product generates it for a group's pupils.
  void Generer(uint32_t APartie) {
    TypePartieDeClasse ligne = Table<TXiPartieDeClasse>().Donnees(APartie);
    ligne.GenerationAutomatique = GAPCalvaneNonGAEV;
    Table<TXiPartieDeClasse>().TCustomXi::Modifier(APartie, &ligne);
  }
};

constexpr uint32_t kNormauxSupprimes = 1u << DSR_CoursNormauxSupprimes;
constexpr uint32_t kNormauxGardes = 1u << DSR_CoursNormauxGardes;

TEST_F(SuppressionClassiqueBase, WithoutAHoldingKindEveryCandidateGoesAndItsCoursesAreListed) {
  const uint32_t seule = Cours({{TypeGenreRessource::Classe, FClasse}});
  const uint32_t partagee =
      Cours({{TypeGenreRessource::Classe, FClasse}, {TypeGenreRessource::Classe, FAutreClasse}});

  const TResultatAnalyseSuppression analyse = AnalyserCoursDesRessources(
      Base(), TypeGenreRessource::Classe, {FClasse, FAutreClasse}, Parametres(0));

  EXPECT_THAT(analyse.Supprimables, ElementsAre(FClasse, FAutreClasse));
  EXPECT_THAT(analyse.Donnees[DSR_CoursNormauxSupprimes], ElementsAre(seule, partagee))
      << "both classes go: the shared course keeps none";
  EXPECT_THAT(analyse.Donnees[DSR_CoursNormauxGardes], IsEmpty());
}

// The first class the shared course holds leaves the set; the second then keeps the course
// through it, so that course no longer holds the second.
TEST_F(SuppressionClassiqueBase, ACandidateHeldLeavesTheSetBeforeTheNextIsWeighed) {
  const uint32_t partagee =
      Cours({{TypeGenreRessource::Classe, FClasse}, {TypeGenreRessource::Classe, FAutreClasse}});

  const TResultatAnalyseSuppression analyse = AnalyserCoursDesRessources(
      Base(), TypeGenreRessource::Classe, {FClasse, FAutreClasse}, Parametres(kNormauxSupprimes));

  EXPECT_THAT(analyse.Supprimables, ElementsAre(FAutreClasse));
  EXPECT_THAT(analyse.Donnees[DSR_CoursNormauxSupprimes], ElementsAre(partagee));
  EXPECT_THAT(analyse.Donnees[DSR_CoursNormauxGardes], ElementsAre(partagee))
      << "the second keeps it through the first";

  // A course kept by another class holds only when kept courses do.
  EXPECT_THAT(AnalyserCoursDesRessources(Base(), TypeGenreRessource::Classe, {FClasse},
                                         Parametres(kNormauxSupprimes))
                  .Supprimables,
              ElementsAre(FClasse));
  EXPECT_THAT(AnalyserCoursDesRessources(Base(), TypeGenreRessource::Classe, {FClasse},
                                         Parametres(kNormauxGardes))
                  .Supprimables,
              IsEmpty());
}

TEST_F(SuppressionClassiqueBase, AFatherIsListedOnceWithoutItsChildren) {
  const uint32_t pere = Cours({});
  TypeCours article = Table<TXiCours>().Donnees(pere);
  article.Parente = CoursPere;
  Table<TXiCours>().TCustomXi::Modifier(pere, &article);
  const uint32_t premier = Cours({{TypeGenreRessource::Classe, FClasse}});
  const uint32_t second = Cours({{TypeGenreRessource::Classe, FClasse}});
  Fils(premier, pere);
  Fils(second, pere);

  const TResultatAnalyseSuppression analyse = AnalyserCoursDesRessources(
      Base(), TypeGenreRessource::Classe, {FClasse}, Parametres(0, true));

  EXPECT_THAT(analyse.Donnees[DSR_CoursNormauxSupprimes], ElementsAre(pere));
}

TEST_F(SuppressionClassiqueBase, TheDefaultSubjectNeverGoes) {
  TypeMatiere article = Table<TXiMatiere>().NouvelArticle();
  article.Ident = ++FIdent;
  article.Libelle = "Latin";
  const uint32_t latin = Table<TXiMatiere>().TCustomXi::Creer(&article);

  const TResultatAnalyseSuppression analyse =
      AnalyserSuppressionMatieresClassique(Base(), {FMatiere, latin}, Parametres(0));

  EXPECT_THAT(analyse.Supprimables, ElementsAre(latin));
  EXPECT_THAT(analyse.Invalides, ElementsAre(FMatiere));
}

TEST_F(SuppressionClassiqueBase, TheBaseOptionsChooseTheFormOfTheDeletingServices) {
  EXPECT_EQ(AnalyseurSuppressionDeBase(Base(), &AnalyserSuppressionClasses,
                                       &AnalyserSuppressionClassesClassique),
            &AnalyserSuppressionClasses);
  TypeOptionsRequetesMrv options = Base().OptionsRequetes();
  options.NouvelleSuppressionRessource = false;
  Base().AppliquerOptionsRequetes(options);
  EXPECT_EQ(AnalyseurSuppressionDeBase(Base(), &AnalyserSuppressionClasses,
                                       &AnalyserSuppressionClassesClassique),
            &AnalyserSuppressionClassesClassique);

  // The class whose only course it is takes the course with it.
  const uint32_t cours = Cours({{TypeGenreRessource::Classe, FAutreClasse}});
  FLocale->GetProxyParInterface<IServiceClasse>()->Supprimer(FAutreClasse, {}, {});
  EXPECT_FALSE(Table<TXiClasse>().ArticleExiste(FAutreClasse));
  EXPECT_FALSE(Table<TXiCours>().ArticleExiste(cours));
}

// At the change of year the generated resources nothing holds go: a group made by distribution
// without courses, a generated part without pupils; one with a course, or with a pupil, stays,
// and so do those the user made.
TEST_F(SuppressionClassiqueBase, ThePurgeTakesTheGeneratedResourcesNothingHolds) {
  auto& groupes = Table<TXiGroupe>();
  const uint32_t reparti = NouveauGroupe("R1", true);
  const uint32_t avecCours = NouveauGroupe("R2", true);
  const uint32_t propre = NouveauGroupe("Latin", false);
  // Of the other class: a course of the parts' own class would hold them.
  Cours({{TypeGenreRessource::Groupe, avecCours}, {TypeGenreRessource::Classe, FAutreClasse}});
  const uint32_t partition = Partition("Générée", GAPCalvaneNonGAEV);
  const uint32_t vide = Partie("P1", partition);
  const uint32_t occupee = Partie("P2", partition);
  Generer(vide);
  Generer(occupee);
  Membre(NouvelEleve(), PartieDivision, occupee);

  PurgerRessourcesGenerees(Base());

  EXPECT_FALSE(groupes.ArticleExiste(reparti));
  EXPECT_TRUE(groupes.ArticleExiste(avecCours)) << "its course holds it";
  EXPECT_TRUE(groupes.ArticleExiste(propre));
  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(vide));
  EXPECT_TRUE(Table<TXiPartieDeClasse>().ArticleExiste(occupee)) << "a pupil is in it";
  EXPECT_TRUE(Table<TXiPartition>().ArticleExiste(partition)) << "its part in use keeps it";
}

// The change of school year is where that purge runs: a group the distribution made for the old
// year and a generated part without pupils are gone afterwards, the user's own group stays.
TEST_F(SuppressionClassiqueBase, TheChangeOfYearPurgesTheGeneratedResourcesNothingHolds) {
  auto& groupes = Table<TXiGroupe>();
  const uint32_t reparti = NouveauGroupe("R1", true);
  const uint32_t propre = NouveauGroupe("Latin", false);
  const uint32_t partition = Partition("Générée", GAPCalvaneNonGAEV);
  const uint32_t partie = Partie("P1", partition);
  Generer(partie);
  TypeChangementAnneeScolaire changement;
  changement.DateDebut = EncoderDate(2026, 8, 31);
  changement.DateFin = EncoderDate(2027, 7, 2);
  ASSERT_FALSE(changement.SupprimerGroupes) << "else every group would go anyway";
  TypePartiesAvecDatesDEleveDynArray enErreur;

  FLocale->GetProxyParInterface<IServiceGestionChangementAnneeScolaire>()
      ->MettreAJourLaBaseSurChangementAnneeScolaire(changement, enErreur);

  EXPECT_FALSE(groupes.ArticleExiste(reparti));
  EXPECT_TRUE(groupes.ArticleExiste(propre));
  EXPECT_FALSE(Table<TXiPartieDeClasse>().ArticleExiste(partie));
}

}  // namespace
}  // namespace calvane
