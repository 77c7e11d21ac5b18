// The teachers who could replace one in a course of one week, on a server-made base: the
// change is tried on substitutes its substitute service makes and places, evaluated with the
// base's substitutes' constraint set, and the base is given back as it was.

#include <gtest/gtest.h>

#include "application/tests/bases/SuppressionRessourcesBaseEssai.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "timetable/caches/CachesCalculMrv.h"
#include "timetable/candidats/MrvDiagnosticRessourcesDeCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"

namespace calvane {
namespace {

// On weeks 1 to 30 teacher A's course with one class and teacher B's with the other both stand
// at the same place; teacher C teaches nothing.
class CandidatsSubstitutsServeur : public essai::TSuppressionRessourcesBase {
 protected:
  CandidatsSubstitutsServeur() {
    // A new course takes the base's default weighting, as a loaded base has.
    Table<TXiPonderation>().SetPonderationParDefaut(FPonderation);
    FProfA = Professeur("A");
    FProfB = Professeur("B");
    FProfC = Professeur("C");
    FCoursA = Cours({{TypeGenreRessource::Professeur, FProfA}, {Classe, FClasse}});
    Cours({{TypeGenreRessource::Professeur, FProfB}, {Classe, FAutreClasse}});
    // The calculation objects of a base open when its data have been read.
    TMrvCachesCalcul::De(Base())->SurEvenementRuzBase(*FImage,
                                                      TypeEvenementRuzBase::evt_FinLectureDonnees);
    TMrvCachesCalcul::De(Base())->SurEvenementRuzBase(*FImage,
                                                      TypeEvenementRuzBase::evt_FinLectureBase);
  }
  ~CandidatsSubstitutsServeur() override { TSetupBaseXi::SetServices(*FBase, nullptr); }

  TBaseXiMrv& Base() { return dynamic_cast<TBaseXiMrv&>(*FBase); }
  uint32_t Professeur(const std::string& ANom) {
    TypeProfesseur prof = Table<TXiProfesseur>().NouvelArticle();
    prof.Ident = ++FIdent;
    prof.Nom = ANom;
    prof.NumeroContraintes = Ligne<TXiContraintesProfesseur>();
    return Table<TXiProfesseur>().TCustomXi::Creer(&prof);
  }

  uint32_t FProfA = 0, FProfB = 0, FProfC = 0, FCoursA = 0;
};

TEST_F(CandidatsSubstitutsServeur, ABusyTeacherIsOccupiedAFreeOneFitsAndTheBaseIsAsItWas) {
  TMrvCachesCalcul* caches = TMrvCachesCalcul::De(Base());
  ASSERT_TRUE(caches);
  TJeuDeContraintesSubstitut* jeu = caches->JeuDeContraintesSubstitut();
  ASSERT_TRUE(jeu);
  auto& cours = Table<TXiCours>();
  auto& relations = Table<TXiRelationCoursRessource>();
  const uint32_t coursAvant = cours.NombreArticles();
  const uint32_t relationsAvant = relations.NombreArticles();
  TypeDomaine semaine;
  semaine.AjouterSemaine(3);
  TDiagnosticRessourcesDeCoursParSemaine diagnostic(Base(), ProfesseurEx, semaine,
                                                    TypeDateEffet{});

  const auto candidats = diagnostic.GetDiagsToutesCandidates(jeu, FCoursA, FProfA);
  ASSERT_TRUE(candidats);
  EXPECT_FALSE(candidats->count(FProfA));
  ASSERT_TRUE(candidats->count(FProfB));
  ASSERT_TRUE(candidats->count(FProfC));
  EXPECT_TRUE(candidats->at(FProfB).Contient(DiagOccupe));
  EXPECT_FALSE(candidats->at(FProfC).Contient(DiagOccupe));

  EXPECT_EQ(cours.NombreArticles(), coursAvant);
  EXPECT_EQ(relations.NombreArticles(), relationsAvant);
  EXPECT_TRUE(cours.NumerosCoursDeStatut(EnseignementRemplacement).empty());
  EXPECT_TRUE(Table<TXiAnnulationCours>().AnnulationsDeCours(FCoursA).empty());
}

TEST_F(CandidatsSubstitutsServeur, ACourseOfItsTeacherAloneStillListsWhoCouldReplaceHim) {
  TJeuDeContraintesSubstitut* jeu = TMrvCachesCalcul::De(Base())->JeuDeContraintesSubstitut();
  ASSERT_TRUE(jeu);
  const uint32_t seul = Cours({{TypeGenreRessource::Professeur, FProfC}});
  const uint32_t coursAvant = Table<TXiCours>().NombreArticles();
  TypeDomaine semaine;
  semaine.AjouterSemaine(3);
  TDiagnosticRessourcesDeCoursParSemaine diagnostic(Base(), ProfesseurEx, semaine,
                                                    TypeDateEffet{});
  // Its teacher leaves the trial substitute empty until a candidate joins it.
  const auto candidats = diagnostic.GetDiagsToutesCandidates(jeu, seul, FProfC);
  ASSERT_TRUE(candidats);
  EXPECT_FALSE(candidats->count(FProfC));
  ASSERT_TRUE(candidats->count(FProfA));
  EXPECT_TRUE(candidats->at(FProfA).Contient(DiagOccupe));
  EXPECT_EQ(Table<TXiCours>().NombreArticles(), coursAvant);
  EXPECT_TRUE(Table<TXiAnnulationCours>().AnnulationsDeCours(seul).empty());
}

}  // namespace
}  // namespace calvane
