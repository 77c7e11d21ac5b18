/*
 * Checks how many pupils a course gathers on a date, and when a class part or a partition counts
 * as in use. The first fixture enrols a few pupils, links resources to courses and reads the
 * total, with or without headcounts entered by hand. The second links courses to parts and reads
 * the state of the part and of its partition, the partition query being built on the part query.
 */
#include <gtest/gtest.h>

#include <functional>

#include "schooldata/classes/Requetes_Partition.h"
#include "schooldata/groupes/Requetes_Effectif.h"
#include "schooldata/tests/ressources/RessourcesEssai.h"

namespace calvane {
namespace {

using essai::kLundiCoursDEleve;
using essai::LundiDeSemaineCoursDEleve;

// Pupils: FA0 and FA1 in class A, FB0 in class B, all year; group AB is made
// of the two classes.
struct RequetesEffectif : testing::Test, essai::TRessourcesEssai {
  // FA1 alone is a pupil, while B.FA1 is a part of class A. Pupil A0 is put in that part as well
  // as in the class, so a count that adds both would see A0 twice.
  RequetesEffectif() {
    for (uint32_t eleve : {FA0, FA1})
      B.Membre(eleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
    B.Membre(FB0, Classe, B.FClasseB, LundiDeSemaineCoursDEleve(1));
    B.Membre(FA0, PartieDivision, B.FA1, LundiDeSemaineCoursDEleve(1));
    B.Composante(FGroupeAB, Classe, B.FClasseA);
    B.Composante(FGroupeAB, Classe, B.FClasseB);
  }
  // Resources other than classes and parts are ignored without notice.
  void EffectifEntre(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AEffectif) {
    if (AGenre == Classe) {
      TypeClasse classe = B.FClasses.Donnees(ANumero);
      classe.Effectif = AEffectif;
      B.FClasses.Modifier(ANumero, classe);
    } else if (AGenre == PartieDivision) {
      TypePartieDeClasse partie = B.FParties.Donnees(ANumero);
      partie.Effectif = AEffectif;
      B.FParties.Modifier(ANumero, partie);
    }
  }
  // The course runs over weeks 1 to 30, the same weeks that Effectif asks about.
  uint32_t CoursDe(std::initializer_list<TypeGenreRessourceEtNumero> ARessources) {
    const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
    for (const TypeGenreRessourceEtNumero& ressource : ARessources)
      Lien(cours, ressource.Genre, ressource.Numero);
    return cours;
  }
  int32_t Effectif(uint32_t ACours) {
    return FEffectifs.EffectifDeCoursALaDate(ACours, DomaineSemaines(1, 30), Jour(3, 0));
  }

  uint32_t FA0 = B.Eleve("A0"), FA1 = B.Eleve("A1"), FB0 = B.Eleve("B0");
  uint32_t FGroupeAB = B.NouveauGroupe("AB");
  TRequetesEffectif FEffectifs{B.FGroupes,     B.FClasses, B.FParties,
                               B.FComposantes, FLiens,     *B.FRequetes};
};

TEST_F(RequetesEffectif, AGroupAndItsOwnClassesCountEachPupilOnce) {
  const uint32_t cours = CoursDe({{Groupe, FGroupeAB}, {Classe, B.FClasseA}, {Classe, B.FClasseB}});
  // A0, A1 and B0 make 3, although both classes are reached directly and again through the group.
  EXPECT_EQ(Effectif(cours), 3);
  EXPECT_EQ(Effectif(CoursDe({{Classe, B.FClasseA}, {Classe, B.FClasseB}})), 3);
  // An entered headcount stands for the class's pupils.
  EffectifEntre(Classe, B.FClasseA, 20);
  // Class A now counts for its entered 20 and class B for its single pupil, hence 21.
  EXPECT_EQ(Effectif(cours), 21);
}

TEST_F(RequetesEffectif, APartOfAClassOnTheCourseIsNotCountedAgain) {
  EffectifEntre(PartieDivision, B.FA1, 10);
  // Class A is on the course and covers its own part, so the 10 entered for the part are dropped
  // and its 2 pupils remain. Next to class B the part does count: 1 + 10 = 11.
  EXPECT_EQ(Effectif(CoursDe({{Classe, B.FClasseA}, {PartieDivision, B.FA1}})), 2);
  EXPECT_EQ(Effectif(CoursDe({{Classe, B.FClasseB}, {PartieDivision, B.FA1}})), 11);
  // Teachers and rooms are not counted.
  EXPECT_EQ(Effectif(CoursDe({{Professeur, NouveauProfesseur("P")}, {Salle, NouvelleSalle("S")}})),
            0);
}

TEST_F(RequetesEffectif, AGaevPartWithoutEnteredHeadcountHasNone) {
  const uint32_t cours = CoursDe({{Classe, B.FClasseB}, {PartieDivision, B.FAGaev}});
  // One part of unknown size makes the whole total unknown: -1, not the 1 pupil of class B. Once 7
  // is entered, the total becomes 1 + 7 = 8.
  EXPECT_EQ(Effectif(cours), -1);
  EXPECT_EQ(Effectif(CoursDe({{Groupe, B.FGroupeGaev}})), -1);
  EffectifEntre(PartieDivision, B.FAGaev, 7);
  EXPECT_EQ(Effectif(cours), 8);
  uint32_t total = 0;
  TypeEnsembleCardinal eleves;
  // Asked about directly, a teacher gives -1, while a course with only a teacher and a room totals
  // 0.
  EXPECT_EQ(FEffectifs.EffectifDeRessource(Professeur, 1, DomaineSemaines(1, 30), Jour(3, 0), total,
                                           eleves),
            -1);
  // A genre that has no headcount gets its own marker, distinct from the 0 given for a class
  // number that does not exist.
  EXPECT_EQ(FEffectifs.EffectifSaisi(Salle, 1), TRequetesEffectif::kSansEffectif);
  EXPECT_EQ(FEffectifs.EffectifSaisi(Classe, 999), 0u);
}

TEST_F(RequetesEffectif, PupilsAreCountedOnTheDateGiven) {
  const uint32_t arrivee = B.Eleve("Arrivee");
  // Membership starts on Jour(10, 0), so the pupil is missing from the count at Jour(3, 0) and
  // present at Jour(12, 0).
  B.Membre(arrivee, Classe, B.FClasseA, Jour(10, 0));
  const uint32_t cours = CoursDe({{Classe, B.FClasseA}});
  EXPECT_EQ(Effectif(cours), 2);
  EXPECT_EQ(FEffectifs.EffectifDeCoursALaDate(cours, DomaineSemaines(1, 30), Jour(12, 0)), 3);
}

// Here FParties is the query and B.FParties the table. FPartitions is built from the query, so it
// must be declared after it.
struct RequetesPartieDeClasse : testing::Test, essai::TRessourcesEssai {
  TRequetesPartieDeClasse FParties{B.FParties, B.FBase->Table<TXiPartition>(), FLiens};
  TRequetesPartition FPartitions{B.FParties, B.FBase->Table<TXiPartition>(), FParties};
};

TEST_F(RequetesPartieDeClasse, ThePartGivenNotTheCurrentRowIsComparedWithTheEmptyPart) {
  B.FParties.NumeroPartieVide = B.FA2;
  // The second argument acts as a mask on the state: 7 lets through what the smaller values used
  // below hold back.
  EXPECT_EQ(FParties.EtatPartie(B.FA2, 7), TRequetesPartieDeClasse::kPartieVide);
  EXPECT_EQ(FParties.EtatPartie(B.FA1, 7), 0);
  // The empty part counts as used although no course is linked to it.
  EXPECT_TRUE(FParties.EstPartieUtilisee(B.FA2));
  EXPECT_FALSE(FParties.EstPartieUtilisee(B.FA1));
}

TEST_F(RequetesPartieDeClasse, APartWithACourseOtherThanACouncilIsInUse) {
  const uint32_t partition = B.FParties.NumeroPartition(B.FA1);
  EXPECT_EQ(FPartitions.EtatPartition(partition, 3), TRequetesPartition::kAvecParties);
  const uint32_t conseil = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  TypeCours cours = FCours.Donnees(conseil);
  // The status alone turns this course into a class council, and a council does not make its parts
  // used.
  cours.StatutCours = ConseilDeClasse;
  FCours.Modifier(conseil, cours);
  Lien(conseil, PartieDivision, B.FA1, DomaineSemaines(40, 40));
  EXPECT_FALSE(FParties.EstPartieUtilisee(B.FA1));
  // The link covers week 40, outside the course's weeks 1 to 30, and the part still counts as
  // used: the state does not depend on those weeks meeting.
  Lien(Cours(kLundiCoursDEleve, DomaineSemaines(1, 30)), PartieDivision, B.FA1,
       DomaineSemaines(40, 40));
  EXPECT_EQ(FParties.EtatPartie(B.FA1, 7), TRequetesPartieDeClasse::kAvecCours);
  EXPECT_EQ(FParties.EtatPartie(B.FA1, 1), 0);
  EXPECT_TRUE(FPartitions.EstPartitionUtilisee(partition));
  // B1's partition has a part but no course, so holding parts is not enough to be in use.
  EXPECT_FALSE(FPartitions.EstPartitionUtilisee(B.FParties.NumeroPartition(B.FB1)));
  // An unknown partition gives state 0 and no exception.
  EXPECT_EQ(FPartitions.EtatPartition(999, 3), 0);
}

TEST_F(RequetesPartieDeClasse, PartsOfASplitPartitionAreMarked) {
  auto& partitions = B.FBase->Table<TXiPartition>();
  const uint32_t numero = B.FParties.NumeroPartition(B.FA1);
  struct {
    TypeGenreGenerationAutomatiquePartie Generation;
    uint8_t Etat;
  } cas[] = {{GAPAucun, 0},         {GAPDedoublement, 4},       {GAPUnTiersDeuxTiers, 4},
             {GAPFillesGarcons, 4}, {GAPDedoublementManuel, 4}, {GAPMatiere, 0},
             {GAPSconet, 0}};
  // The same partition is rewritten each time, so the state must follow the current row: it has to
  // fall from 4 back to 0 when GAPMatiere replaces GAPDedoublementManuel.
  for (const auto& c : cas) {
    TypePartition partition = partitions.Donnees(numero);
    partition.GenerationAutomatique = c.Generation;
    partitions.Modifier(numero, partition);
    EXPECT_EQ(FParties.EtatPartie(B.FA1, 7), c.Etat) << int(c.Generation);
    EXPECT_EQ(FParties.EtatPartie(B.FA1, 3), 0) << int(c.Generation);
  }
}

}  // namespace
}  // namespace calvane
