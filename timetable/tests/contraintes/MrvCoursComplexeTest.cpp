/*
 * Tests the marks that tell whether a parent course can stand for its children. A small base holds
 * one parent, and each fixture test adds children, runs FixerOptimisationsCoursPeres and reads the
 * marks back from the course table or through FOptim. The marks are trusted only between that call
 * and its matching release. A last, independent test covers the paired arrays that hold
 * arrangements of children.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"
#include "timetable/contraintes/MrvCoursComplexe.h"
#include "timetable/tests/BaseCalculEssai.h"

namespace calvane {
namespace {

// A parent of two places with a teacher and a class; each test adds children.
class OptimisationsCoursPeres : public ::testing::Test {
 protected:
  // FOptim is bound to the base, so FEssai must be declared, and thus built, before it.
  OptimisationsCoursPeres() : FOptim(*FEssai.Base) {
    FProf = NouveauProfesseur("Martin");
    FClasse = FEssai.Classe("6A");
    FMath = FEssai.Matiere("Maths");
    FFrancais = FEssai.Matiere("Français");
    FPere = FEssai.Cours(FMath, CoursPere);
    Placer(FPere, 0, 2);
    FEssai.Lien(FPere, Professeur, FProf);
    FEssai.Lien(FPere, Classe, FClasse);
  }
  uint32_t NouveauProfesseur(const std::string& ANom) {
    TypeProfesseur professeur = FEssai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = ANom;
    professeur.Ident = FEssai.NouvelIdent();
    // The qualified name selects the Creer of TCustomXi, whatever TXiProfesseur declares under the
    // same name.
    return FEssai.Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  void Placer(uint32_t ACours, uint32_t APlace, uint32_t ADuree) {
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours ligne = cours.Donnees(ACours);
    ligne.Place = APlace;
    ligne.Duree = ADuree;
    // Weeks are left full so that place and duration alone decide coverage in these tests.
    ligne.DomainePotentiel = TypeDomaine::Plein();
    cours.Modifier(ACours, ligne);
  }
  // A child at a place relative to the parent, with the teacher and the class.
  uint32_t Fils(uint32_t AMatiere, uint32_t APlace, uint32_t ADuree) {
    const uint32_t fils = FEssai.Cours(AMatiere, CoursFils, FPere);
    Placer(fils, APlace, ADuree);
    FEssai.Lien(fils, Professeur, FProf);
    FEssai.Lien(fils, Classe, FClasse);
    return fils;
  }
  // Read again from the table at each call, because the optimisation pass writes its result there.
  TypeHomogeneiteCours Marques() { return FEssai.Table<TXiCours>().Donnees(FPere).Homogeneite; }

  essai::TBaseCalculEssai FEssai;
  TOptimisationsCoursPeres FOptim;
  uint32_t FProf = 0;
  uint32_t FClasse = 0;
  uint32_t FMath = 0;
  uint32_t FFrancais = 0;
  uint32_t FPere = 0;
};

TEST_F(OptimisationsCoursPeres, UnFilsQuiCouvreLePereLeRendTotalementHomogene) {
  Fils(FMath, 0, 2);
  FOptim.FixerOptimisationsCoursPeres(0, TypeDomaine::Plein());
  EXPECT_TRUE(Marques().Contient(hHomogene));
  EXPECT_TRUE(FOptim.EstCoursTotalementHomogene(FPere));
  // Nested runs only count: the marks stay trusted until the outermost release.
  FOptim.FixerOptimisationsCoursPeres(0, TypeDomaine::Plein());
  // Two runs were opened, so this release leaves one and the marks still hold; the next one closes
  // the last run and the same question gets a negative answer.
  FOptim.LibererOptimisationsCoursPeres();
  EXPECT_TRUE(FOptim.EstCoursTotalementHomogene(FPere));
  FOptim.LibererOptimisationsCoursPeres();
  EXPECT_FALSE(FOptim.AvecOptimisationCoursPeres());
  EXPECT_FALSE(FOptim.EstCoursTotalementHomogene(FPere));
}

TEST_F(OptimisationsCoursPeres, SansLeReglageAucunPereNEstHomogene) {
  Fils(FMath, 0, 2);
  // Has to be set before the pass, which then writes no mark. A course without children still
  // counts as homogeneous, as the last check shows.
  FOptim.OptimiserCousinsPeresHomogenes = false;
  FOptim.FixerOptimisationsCoursPeres(0, TypeDomaine::Plein());
  EXPECT_TRUE(Marques().Vide());
  EXPECT_FALSE(FOptim.EstCoursTotalementHomogene(FPere));
  EXPECT_TRUE(FOptim.EstCoursTotalementHomogene(FEssai.Cours()));
}

TEST_F(OptimisationsCoursPeres, LePereDuFilsModifieEstHeterognePourLaPasse) {
  const uint32_t fils = Fils(FMath, 0, 2);
  // The first argument names the child being modified, 0 meaning none. The mark is still written
  // on the parent, but the query refuses it during this pass, since the child may no longer match.
  FOptim.FixerOptimisationsCoursPeres(fils, TypeDomaine::Plein());
  EXPECT_TRUE(Marques().Contient(hHomogene));
  EXPECT_FALSE(FOptim.EstCoursTotalementHomogene(FPere));
}

// The children fill places 0 and 1 in turn, so the teacher is busy throughout the parent and
// occupation holds. The subject changes from one place to the other, which removes the subject
// mark and with it the full one.
TEST_F(OptimisationsCoursPeres, UnProfesseurDeDeuxMatieresPerdLHomogeneiteDeMatiere) {
  Fils(FMath, 0, 1);
  Fils(FFrancais, 1, 1);
  FOptim.FixerOptimisationsCoursPeres(0, TypeDomaine::Plein());
  EXPECT_TRUE(Marques().Contient(hHomogeneOccupation));
  EXPECT_FALSE(Marques().Contient(hHomogeneMatiere));
  EXPECT_FALSE(Marques().Contient(hHomogene));
}

TEST_F(OptimisationsCoursPeres, UnePlaceSansLeProfesseurNeDonneAucuneMarque) {
  // Covers place 0 of the parent's places 0 and 1; the gap at place 1 removes even the occupation
  // mark.
  Fils(FMath, 0, 1);
  FOptim.FixerOptimisationsCoursPeres(0, TypeDomaine::Plein());
  EXPECT_TRUE(Marques().Vide());
}

TEST_F(OptimisationsCoursPeres, FantomitudeDesParties) {
  // The sole part of its class, so it has no sister that could be elsewhere.
  const uint32_t seule = FEssai.Partie(FEssai.Classe("5B"), "G1");
  const uint32_t dansPere = FEssai.Partie(FClasse, "G2");
  const uint32_t fils = Fils(FMath, 0, 2);
  // The part is linked to both child and parent, which also carry its whole class; that is what
  // lets the class stand for it.
  FEssai.Lien(fils, PartieDivision, dansPere);
  FEssai.Lien(FPere, PartieDivision, dansPere);
  FOptim.FixerOptimisationsCoursPeres(0, TypeDomaine::Plein());
  auto& parties = FEssai.Table<TXiPartieDeClasse>();
  EXPECT_EQ(parties.Donnees(seule).Fantomitude, fPartieFantomeCarToutesSoeursEnsembles);
  EXPECT_EQ(parties.Donnees(dansPere).Fantomitude, fPartieFantomeSubstituableClasse);
  // Once its parent is no longer homogeneous, the part is no phantom.
  FOptim.LibererOptimisationsCoursPeres();
  EXPECT_EQ(FOptim.FantomitudePartie(dansPere, TypeDomaine::Plein()), fPartieNonFantome);
}

TEST_F(OptimisationsCoursPeres, UnGroupeDeSallesQueLesFilsUtilisentPlusQueLePereLeFaitManquer) {
  TypeSalle salle = FEssai.Table<TXiSalle>().NouvelArticle();
  salle.Nom = "Labos";
  // Two occurrences exist in the group, yet the check compares what the children use with what the
  // parent's own link provides.
  salle.NombreDOccurences = 2;
  salle.Ident = FEssai.NouvelIdent();
  const uint32_t groupe = FEssai.Table<TXiSalle>().TCustomXi::Creer(&salle);
  const uint32_t simple = FEssai.Cours();
  FEssai.Lien(simple, Salle, groupe);
  EXPECT_FALSE(TVerificateurCours::CousPereManqueOccurrencesGroupeSalles(*FEssai.Base, simple));
  FEssai.Lien(FPere, Salle, groupe);
  // One child over places 0 and 1 uses one occurrence at a time, which the parent's link covers.
  // The child added later at place 1 raises the need there to two.
  FEssai.Lien(Fils(FMath, 0, 2), Salle, groupe);
  EXPECT_FALSE(TVerificateurCours::CousPereManqueOccurrencesGroupeSalles(*FEssai.Base, FPere));
  // A second child at the same places needs a second occurrence.
  FEssai.Lien(Fils(FMath, 1, 1), Salle, groupe);
  EXPECT_TRUE(TVerificateurCours::CousPereManqueOccurrencesGroupeSalles(*FEssai.Base, FPere));
  FOptim.FixerOptimisationsCoursPeres(0, TypeDomaine::Plein());
  EXPECT_TRUE(Marques().Vide());
}

TEST(DispositionsFilsVolatiles, DeuxTableauxDuModeleLusEtEcritsParIndice) {
  const TypeAgencementPere modele{{12, 0, SemaineA}, {13, 1, SemaineAB}};
  TypeMeilleureDispositionsFilsVolatiles dispositions;
  // Fills both arrays with three copies of the model for parent 7, so valid indices run from 0 to
  // 2 and index 3 throws.
  InitialiserDispositions(dispositions, 7, modele, 3);
  EXPECT_TRUE(EstDispositionsDuPere(dispositions, 7));
  EXPECT_EQ(LireDisposition(dispositions, 2, 1), modele);
  const TypeAgencementPere autre{{13, 0, SemaineB}};
  EcrireDisposition(dispositions, 1, 1, autre);
  EXPECT_EQ(LireDisposition(dispositions, 1, 1), autre);
  // Any other choice than 1 is array 0, which kept the model.
  EXPECT_EQ(LireDisposition(dispositions, 1, 5), modele);
  EXPECT_THROW(LireDisposition(dispositions, 3, 0), ERangeError);
  // The second argument is the last index to print, inclusive: 1 gives two entries and 0 gives
  // one. Every entry starts with its separator, the first included.
  EXPECT_EQ(AgencementEnChaine(modele, 1), "; 12 p 0 A; 13 p 1 AB");
  EXPECT_EQ(AgencementEnChaine(modele, 0), "; 12 p 0 A");
  ViderDispositions(dispositions);
  EXPECT_FALSE(EstDispositionsDuPere(dispositions, 7));
  // Clearing removes the parent and the entries, so even index 0 is now out of range.
  EXPECT_THROW(EcrireDisposition(dispositions, 0, 0, autre), ERangeError);
}

}  // namespace
}  // namespace calvane
