#include <gtest/gtest.h>

#include "schooldata/niveaux/Requetes_Niveau.h"
#include "schooldata/tests/ressources/RessourcesEssai.h"

namespace calvane {
namespace {

using essai::kLundiCoursDEleve;

const TypeEnsembleStatut kNormaux{EnseignementNormal};

// Class A is of level Sixième, class B of Cinquième, group A1-B1 of the
// undesignated level and group LV of Quatrième.
struct NiveauxDeCours : testing::Test, essai::TRessourcesEssai {
  NiveauxDeCours() {
    F6 = Niveau(OCN_Utilisateur, "Sixième");
    F5 = Niveau(OCN_Utilisateur, "Cinquième");
    F4 = Niveau(OCN_Utilisateur, "Quatrième");
    FNonDesigne = Niveau(OCN_Util_NonDesigne, "Non désigné");
    NiveauDeClasse(B.FClasseA, F6);
    NiveauDeClasse(B.FClasseB, F5);
    NiveauDeGroupe(B.FGroupe, FNonDesigne);
    NiveauDeGroupe(B.FGroupeGaev, F4);
  }
  uint32_t Niveau(TypeOrigineCreationNiveau AOrigine, std::string ALibelle) {
    TypeNiveau niveau = FNiveaux.NouvelArticle();
    niveau.OrigineCreation = AOrigine;
    niveau.Libelle = std::move(ALibelle);
    return FNiveaux.Creer(niveau);
  }
  void NiveauDeClasse(uint32_t AClasse, uint32_t ANiveau) {
    TypeClasse classe = B.FClasses.Donnees(AClasse);
    classe.NumeroNiveau = ANiveau;
    B.FClasses.Modifier(AClasse, classe);
  }
  void NiveauDeGroupe(uint32_t AGroupe, uint32_t ANiveau) {
    TypeGroupe groupe = B.FGroupes.Donnees(AGroupe);
    groupe.NumeroNiveau = ANiveau;
    B.FGroupes.Modifier(AGroupe, groupe);
  }

  TXiNiveau& FNiveaux = B.FBase->Table<TXiNiveau>();
  TRequetesNiveau FRequetes{B.FClasses, B.FGroupes, FNiveaux,
                            FLiens,     B.FParties, FCoursDeRessource};
  const TypeDomaine FAnnee = DomaineSemaines(1, 52);
  uint32_t F6 = 0, F5 = 0, F4 = 0, FNonDesigne = 0;
};

TEST_F(NiveauxDeCours, LevelsOfACourseFromItsGroupsClassesAndParts) {
  const uint32_t cours = Cours(kLundiCoursDEleve, FAnnee);
  Lien(cours, Groupe, B.FGroupe);  // undesignated: left out
  Lien(cours, PartieDivision, B.FB1);
  Lien(cours, Groupe, B.FGroupeGaev, DomaineSemaines(30, 52));
  EXPECT_TRUE(FRequetes.NiveauxDeCours(cours, FAnnee).IsEqual({F5, F4}));
  EXPECT_TRUE(FRequetes.NiveauxDeCours(cours, DomaineSemaines(1, 29)).IsEqual({F5}));
  EXPECT_TRUE(FRequetes.NiveauxDeCours(999, FAnnee).IsEqual({}));
}

TEST_F(NiveauxDeCours, LevelsAndSubjectsOfATeacher) {
  const uint32_t francais = Matiere("Français"), latin = Matiere("Latin");
  const uint32_t p = NouveauProfesseur("P"), q = NouveauProfesseur("Q");
  // P teaches French to class A, and Latin (his own subject) to group LV for
  // weeks 1 to 10 of a course that has class B after that.
  const uint32_t sixieme = Cours(kLundiCoursDEleve, FAnnee, francais);
  Lien(sixieme, Classe, B.FClasseA);
  Lien(sixieme, Professeur, p);
  const uint32_t mixte = Cours(kLundiCoursDEleve + 3, FAnnee, francais);
  Lien(mixte, Professeur, p, DomaineSemaines(1, 10), latin);
  Lien(mixte, Professeur, q, FAnnee);
  Lien(mixte, Groupe, B.FGroupeGaev, DomaineSemaines(1, 10));
  Lien(mixte, Classe, B.FClasseB, DomaineSemaines(11, 52));
  // In P's weeks the course has group LV only; the teacher meets its
  // components too, the language parts of classes A and B. The course's own
  // levels take the group's level alone.
  EXPECT_TRUE(FRequetes.NiveauxDeCoursPourProfesseur(mixte, p, FAnnee).IsEqual({F6, F5, F4}));
  EXPECT_TRUE(FRequetes.NiveauxDeCours(mixte, DomaineSemaines(1, 10)).IsEqual({F4}));
  EXPECT_TRUE(FRequetes.NiveauxDeCoursPourProfesseur(sixieme, p, FAnnee).IsEqual({F6}));
  EXPECT_TRUE(FRequetes.NiveauxDeCoursPourProfesseur(sixieme, q, FAnnee).IsEqual({}));
  EXPECT_TRUE(FRequetes.NiveauxDeProfesseur(p, kNormaux, FAnnee).IsEqual({F6, F5, F4}));
  EXPECT_TRUE(
      FRequetes.NiveauxDeProfesseurPourMatiere(p, francais, kNormaux, FAnnee).IsEqual({F6}));
  EXPECT_TRUE(
      FRequetes.NiveauxDeProfesseurPourMatiere(p, latin, kNormaux, FAnnee).IsEqual({F6, F5, F4}));
  EXPECT_TRUE(
      FRequetes.MatieresDeProfesseurPourNiveau(p, F6, kNormaux, FAnnee).IsEqual({francais, latin}));
  EXPECT_TRUE(
      FRequetes.MatieresDeProfesseurPourNiveau(q, F4, kNormaux, FAnnee).IsEqual({francais}));
  EXPECT_TRUE(
      FRequetes.MatieresDeProfesseurPourNiveau(q, FNonDesigne, kNormaux, FAnnee).IsEqual({}));
  EXPECT_TRUE(FRequetes.NiveauxDeProfesseur(p, TypeEnsembleStatut{EnseignementHistorique}, FAnnee)
                  .IsEqual({}));
}

}  // namespace
}  // namespace calvane
