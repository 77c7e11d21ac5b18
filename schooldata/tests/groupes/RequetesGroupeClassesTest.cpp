/*
 * Checks the queries that go from groups to classes, levels and grading genres and back. Some
 * answers come from the components of a group, others from the pupils who belong to it during a
 * period, and the tests keep the two routes apart. The fixture adds levels to the shared resources
 * and changes the classes in place before the queries run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/tests/ressources/RessourcesEssai.h"

namespace calvane {
namespace {

using essai::LundiDeSemaineCoursDEleve;
using Numeros = std::vector<uint32_t>;

// Classes A and B, group A1-B1 of parts A1 and B1, GAEV group LV of the
// language parts of both classes.
struct RequetesGroupeClasses : testing::Test, essai::TRessourcesEssai {
  uint32_t Niveau(std::string ALibelle) {
    TypeNiveau niveau = FNiveaux.NouvelArticle();
    niveau.Libelle = std::move(ALibelle);
    return FNiveaux.Creer(niveau);
  }
  // Reads the whole row and writes it back, so the other fields of the class are kept.
  void ClasseDe(uint32_t AClasse, uint32_t ANiveau, TypeGenreNotation AGenre) {
    TypeClasse classe = B.FClasses.Donnees(AClasse);
    classe.NumeroNiveau = ANiveau;
    classe.GenreNotation = AGenre;
    B.FClasses.Modifier(AClasse, classe);
  }

  // Must be declared before FGroupes, whose initialiser passes this reference on.
  TXiNiveau& FNiveaux = B.FBase->Table<TXiNiveau>();
  TRequetesGroupe FGroupes{B.FAnnee,
                           B.FClasses,
                           B.FGroupes,
                           FNiveaux,
                           B.FParties,
                           B.FComposantes,
                           B.FBase->Table<TXiRelationPersonnelRessource>(),
                           *B.FRequetes};
};

TEST_F(RequetesGroupeClasses, TheGroupsOfAClassComeThroughItselfAndItsParts) {
  const uint32_t entiere = B.NouveauGroupe("B entiere");
  B.Composante(entiere, Classe, B.FClasseB);
  // Class A is a direct component of neither group: it reaches them through part A1 and its
  // language part. Class B also gets entiere, which contains the class itself.
  EXPECT_EQ(FGroupes.GroupesDeClasse(B.FClasseA), (Numeros{B.FGroupe, B.FGroupeGaev}));
  EXPECT_EQ(FGroupes.GroupesDeClasse(B.FClasseB), (Numeros{B.FGroupe, B.FGroupeGaev, entiere}));
  EXPECT_EQ(FGroupes.ClassesDeGroupe(B.FGroupe), (Numeros{B.FClasseA, B.FClasseB}));
  EXPECT_TRUE(FGroupes.EstGroupeDeClasse(entiere, B.FClasseB));
  EXPECT_FALSE(FGroupes.EstGroupeDeClasse(entiere, B.FClasseA));
  // A zero on either side, group or class, answers false.
  EXPECT_FALSE(FGroupes.EstGroupeDeClasse(0, B.FClasseA));
  EXPECT_FALSE(FGroupes.EstGroupeDeClasse(B.FGroupe, 0));
}

TEST_F(RequetesGroupeClasses, LevelsAndGradingGenresOfAGroup) {
  const uint32_t sixieme = Niveau("6e"), cinquieme = Niveau("5e");
  ClasseDe(B.FClasseA, cinquieme, Trimestrielle);
  ClasseDe(B.FClasseB, sixieme, Trimestrielle);
  // Neither level is designated: the lowest number stays.
  EXPECT_EQ(FGroupes.NiveauxDeGroupe(B.FGroupe), (Numeros{sixieme, cinquieme}));
  EXPECT_EQ(FGroupes.NiveauPrincipalDeGroupe(B.FGroupe), sixieme);
  FNiveaux.DesignerNiveau(3, cinquieme);
  // A designated level wins over the lower number of one that is not.
  EXPECT_EQ(FGroupes.NiveauPrincipalDeGroupe(B.FGroupe), cinquieme);
  EXPECT_EQ(FGroupes.GenreNotationDeGroupe(B.FGroupe), Trimestrielle);
  ClasseDe(B.FClasseB, sixieme, Semestrielle);
  // Two classes with different genres give Multiple; a group without classes gives Aucun.
  EXPECT_EQ(FGroupes.GenreNotationDeGroupe(B.FGroupe), Multiple);
  EXPECT_EQ(FGroupes.GenreNotationDeGroupe(B.NouveauGroupe("vide")), Aucun);
  EXPECT_EQ(FGroupes.NiveauPrincipalDeGroupe(999), 0u);
}

TEST_F(RequetesGroupeClasses, TheClassesOfAGroupsPupilsWhileInTheGroup) {
  // The pupil leaves class B before joining part A1, and enters class A on the same day as the
  // part. Only class A therefore overlaps the time in the group, even when the period asked for
  // starts in week 1.
  B.Membre(FEleve, Classe, B.FClasseB, LundiDeSemaineCoursDEleve(1), Jour(9, 4));
  B.Membre(FEleve, Classe, B.FClasseA, Jour(10, 0));
  B.Membre(FEleve, PartieDivision, B.FA1, Jour(10, 0));
  const uint32_t niveau = Niveau("5e");
  ClasseDe(B.FClasseA, niveau, Semestrielle);
  const TDateTime premier = LundiDeSemaineCoursDEleve(1), dernier = Jour(30, 4);
  EXPECT_EQ(FGroupes.ClassesDesElevesDeGroupe(B.FGroupe, premier, dernier), Numeros{B.FClasseA});
  EXPECT_EQ(FGroupes.ClassesDesElevesDeGroupeSurAnnee(B.FGroupe), Numeros{B.FClasseA});
  EXPECT_EQ(FGroupes.NiveauUniqueDesElevesDeGroupe(B.FGroupe, premier, dernier), niveau);
  // The result is a set of bits, one per genre, and only the genre of class A is in it.
  EXPECT_EQ(FGroupes.GenresNotationDesElevesDeGroupe(B.FGroupe, premier, dernier),
            1u << Semestrielle);
  EXPECT_EQ(FGroupes.GroupesDesElevesDeClasse(B.FClasseA, premier, dernier), Numeros{B.FGroupe});
  // The reverse query follows the same dates: the pupil was in class B, but not while in the
  // group.
  EXPECT_EQ(FGroupes.GroupesDesElevesDeClasse(B.FClasseB, premier, dernier), Numeros{});
}

TEST_F(RequetesGroupeClasses, GaevGroupsAndGroupsOfTheSamePartitions) {
  EXPECT_TRUE(FGroupes.EstGroupeGaev(B.FGroupeGaev));
  EXPECT_FALSE(FGroupes.EstGroupeGaev(B.FGroupe));
  const uint32_t sansClasse = B.NouveauGroupe("Atelier");
  EXPECT_FALSE(FGroupes.EstGroupeGaev(sansClasse));
  TypeGroupe groupe = B.FGroupes.Donnees(sansClasse);
  // This group has no component, so the flag alone makes it a GAEV group.
  groupe.MAJAutoDepuisZAV = true;
  B.FGroupes.Modifier(sansClasse, groupe);
  EXPECT_TRUE(FGroupes.EstGroupeGaev(sansClasse));

  const uint32_t deA2 = B.NouveauGroupe("A2");
  B.Composante(deA2, PartieDivision, B.FA2);
  const uint32_t deA1 = B.NouveauGroupe("A1 seule");
  B.Composante(deA1, PartieDivision, B.FA1);
  // Parts A1 and A2 share a partition, so both new groups are related to A1-B1, which is not
  // listed itself. With true, groups that share a part are dropped: deA1 also holds A1 and goes,
  // deA2 stays.
  EXPECT_EQ(FGroupes.GroupesDesMemesPartitions(B.FGroupe, false), (Numeros{deA2, deA1}));
  EXPECT_EQ(FGroupes.GroupesDesMemesPartitions(B.FGroupe, true), Numeros{deA2});
  // Seen from A2, neither of the other groups holds that part, so both remain.
  EXPECT_EQ(FGroupes.GroupesDesMemesPartitions(deA2, true), (Numeros{B.FGroupe, deA1}));
}

}  // namespace
}  // namespace calvane
