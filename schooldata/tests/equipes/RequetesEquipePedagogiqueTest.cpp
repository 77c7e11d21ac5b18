/*
 * Checks who belongs to the teaching team of a class, part, group or pupil, and the reverse
 * questions about a teacher's classes, groups and subjects. The fixture attaches the course,
 * service and group sources to FEquipes; without them team questions throw. Tests create teachers,
 * link them and a class, part or group to a course, then query with flags that widen or narrow the
 * team. Courses, grading services and principal teacher rows are separate ways into a team, and
 * each has its own flag. The last test asks the same kind of question of a school base that wires
 * its own queries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/equipes/Requetes_EquipePedagogique.h"
#include "schooldata/equipes/TableMrv_HorsEquipePedagogiqueRestreinte.h"
#include "schooldata/groupes/Requetes_Groupe.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/ressources/ListeMatiereDureeParRessource.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/ressources/RessourcesEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Most team queries here count ordinary lessons only, so a course with another status, such as a
// class council, stays out.
const TypeEnsembleStatut kCoursNormauxEquipe{EnseignementNormal};

// There are 1440 minutes in a day, so the result is in minutes.
double MinutesEquipe(TypeDuree ADuree) {
  return ADuree.EnUnites(1440);
}

// The pupil base of the course queries (classes A and B, parts A1, A2, B1,
// the GAEV parts, groups A1-B1 and LV), with teachers, grading services,
// principal teachers and the team queries over them.
struct EquipesPedagogiques : testing::Test, essai::TRessourcesEssai {
  // The sources are attached in the constructor body, once all the members they refer to have been
  // built.
  EquipesPedagogiques() {
    FEquipes.AttacherSources(
        TSourcesEquipePedagogique{B.FBase->Table<TXiProfesseur>(), FCours, FLiens, B.FParties,
                                  B.FBase->Table<TXiMatiere>(), FServices, *G.FAnnee, FGroupes,
                                  *FSubstituts, FRessources, FRequetesCours, FCoursDeRessource});
  }

  // A course whose weeks are also its potential weeks.
  uint32_t CoursSur(const TypeDomaine& ASemaines, uint32_t AMatiere = 0, TypeEtatCours AEtat = Pose,
                    TypeStatutCours AStatut = EnseignementNormal) {
    // All these courses share one Monday place and last two places. They differ by weeks, subject,
    // state and status, which is what the team queries filter on.
    TypeCours cours = FCours.NouvelArticle();
    cours.Place = essai::kLundiCoursDEleve;
    cours.Duree = 2;
    cours.DomaineCours = ASemaines;
    cours.DomainePotentiel = ASemaines;
    cours.Etat = AEtat;
    cours.StatutCours = AStatut;
    // With 0 the subject stays as NouvelArticle set it.
    if (AMatiere != 0) cours.NumeroMatiere = AMatiere;
    return FCours.Creer(cours);
  }
  // A link over the weeks of the course.
  void Relie(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
    // The weeks are read back from the stored course, so the link covers exactly the course. Tests
    // that need other weeks call Lien directly.
    Lien(ACours, AGenre, ANumero, FCours.Donnees(ACours).DomaineCours);
  }
  // Creates a subject service. A class or group of 0 means none, and giving both makes the share
  // of a group service that belongs to one class.
  uint32_t Service(uint32_t AProf, uint32_t AClasse, uint32_t AGroupe, uint32_t AMatiere) {
    TypeService service = FServices.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = AMatiere;
    service.NumeroProfesseur = AProf;
    service.NumeroClasse = AClasse;
    service.NumeroGroupe = AGroupe;
    const uint32_t numero = FServices.Creer(service);
    // The service is its own parent. Its identifier is read from the stored row, so it takes a
    // second write to copy it into the parent field.
    service = FServices.Donnees(numero);
    service.IdentServicePere = service.Ident;
    FServices.Modifier(numero, service);
    return numero;
  }
  // The row takes the class before the teacher, the reverse of this method's parameters. Both are
  // plain numbers, so the compiler would not notice a swap.
  void ProfPrincipal(uint32_t AProf, uint32_t AClasse) {
    B.FBase->Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, AClasse, AProf});
  }

  TXiService& FServices = B.FBase->Table<TXiService>();
  TRequetesGroupe FGroupes{B.FAnnee,
                           B.FClasses,
                           B.FGroupes,
                           B.FBase->Table<TXiNiveau>(),
                           B.FParties,
                           B.FComposantes,
                           B.FBase->Table<TXiRelationPersonnelRessource>(),
                           *B.FRequetes};
  // Only the pupil queries and the principal teacher table are given here; the other sources come
  // with AttacherSources.
  TRequetesEquipePedagogique FEquipes{*B.FRequetes, B.FBase->Table<TXiRelationClassePP>()};
  const uint32_t FMaths = Matiere("Maths");
};

TEST_F(EquipesPedagogiques, TheBuiltInTeacherRowsAreNeverInATeam) {
  auto& professeurs = B.FBase->Table<TXiProfesseur>();
  // The table holds the numbers of its two built-in rows in these members. The test creates the
  // rows and sets the members itself, so that the queries can recognise them.
  professeurs.ProfesseurVide = NouveauProfesseur("");
  professeurs.ProfesseurNonDesigne = NouveauProfesseur("Non désigné");
  const uint32_t reel = NouveauProfesseur("Durand");
  const uint32_t cours = CoursSur(DomaineSemaines(1, 30), FMaths);
  Relie(cours, Classe, B.FClasseA);
  Relie(cours, Professeur, reel);
  Relie(cours, Professeur, professeurs.ProfesseurVide);
  Relie(cours, Professeur, professeurs.ProfesseurNonDesigne);
  // After the class, the three flags add the service teachers, the principal teachers and the
  // courses of the class's parts, in that order.
  EXPECT_TRUE(
      FEquipes.EquipePedagogiqueDeClasse(B.FClasseA, false, false, false, kCoursNormauxEquipe)
          .IsEqual({reel}));
  TListeMatiereDureeParRessource heures;
  EXPECT_TRUE(FEquipes
                  .EquipePedagogique(Classe, B.FClasseA, DomaineSemaines(1, 52), false, false,
                                     false, false, true, &heures, kCoursNormauxEquipe, {})
                  .IsEqual({reel}));
  // The built-in rows must be missing from the hours as well, not just from the team.
  EXPECT_EQ(heures.NumerosRessource(), Numeros{reel});
  EXPECT_FALSE(FEquipes.EstDansEquipePedagogiqueDeClasse(
      professeurs.ProfesseurNonDesigne, B.FClasseA, false, false, false, kCoursNormauxEquipe));
}

// One course: its teacher over weeks 1-20, part A1 linked over PartieSemaines
// and the whole class over ClasseSemaines. With the parts of the class the
// teacher is in the team once, and each week of the course adds its time once.
TEST_F(EquipesPedagogiques, APartThenTheWholeClassCountsEachWeekOnce) {
  const struct {
    const char* Nom;
    TypeDomaine PartieSemaines, ClasseSemaines;
  } cas[] = {
      {"part 1-10, class 11-20", DomaineSemaines(1, 10), DomaineSemaines(11, 20)},
      {"part 1-10, class 1-20", DomaineSemaines(1, 10), DomaineSemaines(1, 20)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The classes and teachers of earlier cases stay in the base, so each case creates its own,
    // named after the case.
    const uint32_t prof = NouveauProfesseur(std::string("P ") + c.Nom);
    const uint32_t classe = B.NouvelleClasse(std::string("C ") + c.Nom);
    const uint32_t partie =
        B.Partie(classe, B.Partition(classe, "Groupes", false), std::string("C1 ") + c.Nom);
    const uint32_t cours = CoursSur(DomaineSemaines(1, 20), FMaths);
    // The teacher is linked for all twenty weeks, while the part and the class each have the weeks
    // of the case.
    Lien(cours, Professeur, prof, DomaineSemaines(1, 20));
    Lien(cours, PartieDivision, partie, c.PartieSemaines);
    Lien(cours, Classe, classe, c.ClasseSemaines);
    // Checks that the teacher is the whole team and maths his only subject, then returns his
    // minutes. AParties adds the courses of the class's parts.
    const auto heures = [&](TypeGenreRessource AGenre, uint32_t ARessource, bool AParties) {
      TListeMatiereDureeParRessource liste;
      EXPECT_TRUE(FEquipes
                      .EquipePedagogique(AGenre, ARessource, DomaineSemaines(1, 52), false, false,
                                         false, AParties, true, &liste, kCoursNormauxEquipe, {})
                      .IsEqual({prof}));
      EXPECT_EQ(liste.NumerosMatieresDeRessource(prof), Numeros{FMaths});
      return MinutesEquipe(liste.DureePourLaRessourceEtLaMatiere(prof, FMaths));
    };
    const double classeSeule = heures(Classe, classe, false);
    const double partieSeule = heures(PartieDivision, partie, false);
    // With both times at 0 the comparison below would hold without proving anything.
    ASSERT_GT(classeSeule, 0);
    ASSERT_GT(partieSeule, 0);
    // In the first case, class weeks 11-20 and part weeks 1-10 add up to twenty weeks. In the
    // second, the class already has weeks 1-20, so the total stays at twenty weeks and not thirty.
    const bool disjointes = c.PartieSemaines.EstDisjoint(c.ClasseSemaines);
    // The part's weeks add time only where the class is not already counted.
    EXPECT_NEAR(heures(Classe, classe, true), disjointes ? classeSeule + partieSeule : classeSeule,
                1e-6);
    EXPECT_TRUE(FEquipes.EquipePedagogiqueDeClasse(classe, false, false, true, kCoursNormauxEquipe)
                    .IsEqual({prof}));
  }
}

TEST_F(EquipesPedagogiques, ACourseOfAPartCountsForTheClassOnlyWithItsParts) {
  const uint32_t prof = NouveauProfesseur("Martin");
  const uint32_t cours = CoursSur(DomaineSemaines(1, 30), FMaths);
  Relie(cours, Professeur, prof);
  // The course is linked to part A2 only, so nothing ties it to class A directly.
  Relie(cours, PartieDivision, B.FA2);
  EXPECT_TRUE(
      FEquipes.EquipePedagogiqueDeClasse(B.FClasseA, false, false, false, kCoursNormauxEquipe)
          .IsEqual({}));
  EXPECT_TRUE(
      FEquipes.EquipePedagogiqueDeClasse(B.FClasseA, false, false, true, kCoursNormauxEquipe)
          .IsEqual({prof}));
  // A part sees its class's courses only when asked.
  const uint32_t deClasse = NouveauProfesseur("Petit");
  const uint32_t coursDeClasse = CoursSur(DomaineSemaines(1, 30), FMaths);
  Relie(coursDeClasse, Professeur, deClasse);
  Relie(coursDeClasse, Classe, B.FClasseA);
  EXPECT_TRUE(FEquipes
                  .EquipePedagogiqueSurDomaine(PartieDivision, B.FA2, DomaineSemaines(1, 52), false,
                                               false, kCoursNormauxEquipe)
                  .IsEqual({prof}));
  // The flag after the weeks adds the courses of the part's class, and the next one adds the parts
  // of a class.
  EXPECT_TRUE(FEquipes
                  .EquipePedagogiqueSurDomaine(PartieDivision, B.FA2, DomaineSemaines(1, 52), true,
                                               false, kCoursNormauxEquipe)
                  .IsEqual({prof, deClasse}));
  // Weeks and statuses filter the courses.
  EXPECT_TRUE(FEquipes
                  .EquipePedagogiqueSurDomaine(Classe, B.FClasseA, DomaineSemaines(31, 52), false,
                                               true, kCoursNormauxEquipe)
                  .IsEqual({}));
  // The weeks match here, but no course is a class council.
  EXPECT_TRUE(FEquipes
                  .EquipePedagogiqueSurDomaine(Classe, B.FClasseA, DomaineSemaines(1, 52), false,
                                               true, TypeEnsembleStatut{ConseilDeClasse})
                  .IsEqual({}));
  // The teacher given after the classes is left out of the answer: Petit teaches class A, yet only
  // Martin is returned.
  EXPECT_TRUE(FEquipes
                  .EquipePedagogiqueDeClasses({B.FClasseA, B.FClasseB}, deClasse,
                                              DomaineSemaines(1, 52), false, false, true,
                                              kCoursNormauxEquipe)
                  .IsEqual({prof}));
}

// A course cancelled by hand in weeks 5 and 6.
TEST_F(EquipesPedagogiques, ACancelledCourseAddsNoTeacherWhenHoursAreCounted) {
  const uint32_t prof = NouveauProfesseur("Leroy");
  const uint32_t cours = CoursSur(DomaineSemaines(1, 30), FMaths);
  Relie(cours, Professeur, prof);
  Relie(cours, Classe, B.FClasseA);
  Annulation(cours, cacManuelle, DomaineSemaines(5, 6));
  const TypeCausesAnnulationCours manuelle{cacManuelle};
  // Weeks cancelled for one of the given causes are taken off only when hours are counted. In
  // weeks 5-6 nothing is left and the teacher drops out, while in weeks 5-7 week 7 keeps him in.
  // With no cause given, the cancellation is ignored.
  const struct {
    const char* Nom;
    TypeDomaine Semaines;
    bool AvecHeures;
    TypeCausesAnnulationCours Causes;
    Numeros Equipe;
  } cas[] = {
      {"hours, manual cause, weeks 5-6", DomaineSemaines(5, 6), true, manuelle, {}},
      {"no hours, manual cause, weeks 5-6", DomaineSemaines(5, 6), false, manuelle, {prof}},
      {"hours, no cause, weeks 5-6", DomaineSemaines(5, 6), true, {}, {prof}},
      {"hours, manual cause, weeks 5-7", DomaineSemaines(5, 7), true, manuelle, {prof}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TListeMatiereDureeParRessource heures;
    EXPECT_EQ(FEquipes
                  .EquipePedagogique(Classe, B.FClasseA, c.Semaines, false, false, false, false,
                                     c.AvecHeures, &heures, kCoursNormauxEquipe, c.Causes)
                  .Items(),
              c.Equipe);
  }
}

TEST_F(EquipesPedagogiques, APrincipalTeacherIsInTheTeamOnlyWhenAsked) {
  // This teacher has no course, so only the principal teacher row can bring him into the team.
  const uint32_t pp = NouveauProfesseur("Bernard");
  ProfPrincipal(pp, B.FClasseB);
  EXPECT_TRUE(
      FEquipes.EquipePedagogiqueDeClasse(B.FClasseB, false, true, false, kCoursNormauxEquipe)
          .IsEqual({pp}));
  EXPECT_TRUE(
      FEquipes.EquipePedagogiqueDeClasse(B.FClasseB, false, false, false, kCoursNormauxEquipe)
          .IsEqual({}));
  // A part takes its class's principal teachers; a group has none.
  EXPECT_TRUE(FEquipes
                  .EquipePedagogique(PartieDivision, B.FB1, DomaineSemaines(1, 52), false, true,
                                     false, false, false, nullptr, kCoursNormauxEquipe, {})
                  .IsEqual({pp}));
  // Part B1 belongs to this group, but its class's principal teacher does not pass to the group.
  EXPECT_TRUE(
      FEquipes.EquipePedagogiqueDeGroupe(B.FGroupe, false, kCoursNormauxEquipe).IsEqual({}));
  EXPECT_TRUE(FEquipes.EstDansEquipePedagogiqueDeClasse(pp, B.FClasseB, false, true, false,
                                                        kCoursNormauxEquipe));
  // A class or teacher number of 0 gives false rather than an error.
  EXPECT_FALSE(
      FEquipes.EstDansEquipePedagogiqueDeClasse(pp, 0, false, true, false, kCoursNormauxEquipe));
  EXPECT_FALSE(FEquipes.EstDansEquipePedagogiqueDeClasse(0, B.FClasseB, false, true, false,
                                                         kCoursNormauxEquipe));
}

TEST_F(EquipesPedagogiques, ThePrincipalTeacherOfAPupilsClassOverTheYear) {
  const uint32_t pp = NouveauProfesseur("Moreau");
  ProfPrincipal(pp, B.FClasseA);
  const uint32_t sansClasse = B.Eleve("Sans classe");
  const uint32_t parti = B.Eleve("Parti");
  B.Membre(FEleve, Classe, B.FClasseA, essai::JourRequetesEleve(9, 1));
  // This pupil is in class A until 31 December and in class B from 1 January. Moreau is principal
  // teacher of A only.
  B.Membre(parti, Classe, B.FClasseA, essai::JourRequetesEleve(9, 1),
           essai::JourRequetesEleve(12, 31));
  B.Membre(parti, Classe, B.FClasseB, essai::JourRequetesEleve(1, 1));
  // The two questions differ on the pupil who changed class: the first no longer counts the class
  // he left, the second accepts a class he was in during the year.
  const struct {
    const char* Nom;
    uint32_t Prof, Eleve;
    bool DeLaClasse, DUneClasse;
  } cas[] = {
      {"pupil of the class", pp, FEleve, true, true},
      {"teacher 0", 0, FEleve, false, false},
      {"pupil without a class", pp, sansClasse, false, false},
      {"pupil who left in December", pp, parti, false, true},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FEquipes.EstProfPrincipalDeLEleve(c.Prof, c.Eleve), c.DeLaClasse);
    EXPECT_EQ(FEquipes.EstProfPrincipalDUneClasseDeLEleve(c.Prof, c.Eleve), c.DUneClasse);
  }
}

// The pupil is in class A and its part A1 (so in group A1-B1, a group of
// both classes) until December, then in class B (so in the club of class B);
// each resource has a course of its own teacher.
TEST_F(EquipesPedagogiques, APupilsTeamWithAClassFilterLeavesOutOtherClassesResources) {
  const uint32_t club = B.NouveauGroupe("Club B");
  B.Composante(club, Classe, B.FClasseB);
  const TDateTime septembre = essai::JourRequetesEleve(9, 1);
  const TDateTime decembre = essai::JourRequetesEleve(12, 31);
  B.Membre(FEleve, Classe, B.FClasseA, septembre, decembre);
  B.Membre(FEleve, PartieDivision, B.FA1, septembre, decembre);
  B.Membre(FEleve, Classe, B.FClasseB, essai::JourRequetesEleve(1, 1));
  const struct {
    TypeGenreRessource Genre;
    uint32_t Ressource;
    const char* Prof;
  } ressources[] = {
      {Classe, B.FClasseA, "de A"},    {PartieDivision, B.FA1, "de A1"},
      {Groupe, B.FGroupe, "de A1-B1"}, {Classe, B.FClasseB, "de B"},
      {Groupe, club, "du club"},
  };
  // The teachers are kept in the order of the resources above, so profs[2] is the teacher of group
  // A1-B1.
  Numeros profs;
  for (const auto& r : ressources) {
    profs.push_back(NouveauProfesseur(r.Prof));
    // Weeks 1 to 40 run across both halves of the pupil's year, so each resource has lessons while
    // he belongs to it.
    const uint32_t cours = CoursSur(DomaineSemaines(1, 40), FMaths);
    Relie(cours, Professeur, profs.back());
    Relie(cours, r.Genre, r.Ressource);
  }
  // Group A1-B1 has a part in each class, so its teacher passes both filters, although the pupil
  // entered the group through A1. The club contains only class B and passes that filter alone.
  const struct {
    const char* Nom;
    uint32_t Filtre;
    Numeros Equipe;
  } cas[] = {
      {"no filter", 0, profs},
      {"class A", B.FClasseA, {profs[0], profs[1], profs[2]}},
      {"class B", B.FClasseB, {profs[2], profs[3], profs[4]}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FEquipes
                  .EquipePedagogiqueDEleve(FEleve, DomaineSemaines(1, 52), c.Filtre, {},
                                           kCoursNormauxEquipe, nullptr, 0, false, false, false)
                  .Items(),
              c.Equipe);
  }
}

// A pupil who leaves the class after week 10 does not meet the teacher who
// takes the class from week 11.
TEST_F(EquipesPedagogiques, APupilsTeamFollowsTheWeeksHeIsInTheClass) {
  const uint32_t avant = NouveauProfesseur("Avant");
  const uint32_t apres = NouveauProfesseur("Après");
  const uint32_t premier = CoursSur(DomaineSemaines(1, 10), FMaths);
  Relie(premier, Professeur, avant);
  Relie(premier, Classe, B.FClasseA);
  const uint32_t second = CoursSur(DomaineSemaines(11, 30), FMaths);
  Relie(second, Professeur, apres);
  Relie(second, Classe, B.FClasseA);
  // The membership ends on the Sunday before the Monday of week 11, so it covers week 10 whole and
  // nothing of the second course.
  B.Membre(FEleve, Classe, B.FClasseA, essai::JourRequetesEleve(9, 1),
           essai::LundiDeSemaineCoursDEleve(11) - 1);
  EXPECT_EQ(FEquipes
                .EquipePedagogiqueDEleve(FEleve, DomaineSemaines(1, 52), 0, {}, kCoursNormauxEquipe,
                                         nullptr, 0, false, false, false)
                .Items(),
            Numeros{avant});
}

// Class A has a service; group A1-B1 a service and a share of it in class A.
TEST_F(EquipesPedagogiques, TheTeachersOfTheGradingServicesOfAResource) {
  const uint32_t anglais = Matiere("Anglais");
  const uint32_t deClasse = NouveauProfesseur("Classe");
  const uint32_t deGroupe = NouveauProfesseur("Groupe");
  const uint32_t dePart = NouveauProfesseur("Part");
  // A service with only a class belongs to that class, one with only a group to the whole group,
  // and one with both is the group's share for that class.
  Service(deClasse, B.FClasseA, 0, FMaths);
  Service(deGroupe, 0, B.FGroupe, anglais);
  Service(dePart, B.FClasseA, B.FGroupe, anglais);
  // With its groups, class A gains the teacher of its share but not the one of the whole group.
  // Part A1 reaches both through its group, and its class's own service only when ClasseDePartie
  // is set. Part A2 is in no group and finds nothing.
  const struct {
    const char* Nom;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    bool ServicesDeGroupes, ClasseDePartie;
    Numeros Profs;
  } cas[] = {
      {"class", Classe, B.FClasseA, false, false, {deClasse}},
      {"class and its groups", Classe, B.FClasseA, true, false, {deClasse, dePart}},
      {"part: its groups", PartieDivision, B.FA1, false, false, {deGroupe, dePart}},
      {"part: its groups and class",
       PartieDivision,
       B.FA1,
       false,
       true,
       {deClasse, deGroupe, dePart}},
      {"part in no group", PartieDivision, B.FA2, false, false, {}},
      {"group", Groupe, B.FGroupe, false, false, {deGroupe, dePart}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FEquipes
                  .ProfesseursDesServicesDeRessource(c.Genre, c.Ressource, nullptr, false,
                                                     c.ServicesDeGroupes, c.ClasseDePartie)
                  .Items(),
              c.Profs);
  }
  // The subjects go to the list with no time.
  TListeMatiereDureeParRessource heures;
  // With a list given, the teachers' subjects are written into it, which the calls above avoid by
  // passing null.
  FEquipes.ProfesseursDesServicesDeRessource(Groupe, B.FGroupe, &heures, true, false, false);
  EXPECT_EQ(heures.NumerosMatieresDeRessource(deGroupe), Numeros{anglais});
  EXPECT_EQ(MinutesEquipe(heures.DureePourLaRessourceEtLaMatiere(deGroupe, anglais)), 0.0);
  // A class's team takes its service teachers when asked.
  EXPECT_TRUE(
      FEquipes.EquipePedagogiqueDeClasse(B.FClasseA, true, false, false, kCoursNormauxEquipe)
          .IsEqual({deClasse}));
  // This teacher has no course, so he belongs to the group's team only when services are taken
  // into account.
  EXPECT_TRUE(
      FEquipes.EstDansEquipePedagogiqueDeGroupe(deGroupe, B.FGroupe, true, kCoursNormauxEquipe));
  EXPECT_FALSE(
      FEquipes.EstDansEquipePedagogiqueDeGroupe(deGroupe, B.FGroupe, false, kCoursNormauxEquipe));
}

TEST_F(EquipesPedagogiques, AResourceInAClass) {
  const uint32_t club = B.NouveauGroupe("Club B");
  B.Composante(club, Classe, B.FClasseB);
  // Each resource is tested against class A. Group A1-B1 is in it through part A1. The last row
  // passes the number of class A with the teacher kind and gives false, so the kind decides how
  // the number is read.
  const struct {
    uint32_t Ressource;
    TypeGenreRessource Genre;
    bool DansA;
  } cas[] = {
      {B.FGroupe, Groupe, true},       {club, Groupe, false},
      {B.FClasseA, Classe, true},      {B.FClasseB, Classe, false},
      {B.FA2, PartieDivision, true},   {B.FB1, PartieDivision, false},
      {B.FClasseA, Professeur, false},
  };
  for (const auto& c : cas)
    EXPECT_EQ(FEquipes.RessourceDansClasse(c.Ressource, c.Genre, B.FClasseA), c.DansA)
        << c.Genre << " " << c.Ressource;
}

// The teacher has a placed course with class A, a course to place with part
// B1, an imposed course with group LV, a share in class B of a group
// service, and is principal teacher of class B.
TEST_F(EquipesPedagogiques, TheClassesAndGroupsOfATeacher) {
  const uint32_t prof = NouveauProfesseur("Roux");
  // Each course links the teacher to a single class, part or group in a given state, so each
  // answer below can be traced to one course.
  const auto cours = [&](TypeEtatCours AEtat, TypeGenreRessource AGenre, uint32_t ARessource) {
    const uint32_t numero = CoursSur(DomaineSemaines(1, 30), FMaths, AEtat);
    Relie(numero, Professeur, prof);
    Relie(numero, AGenre, ARessource);
  };
  cours(Pose, Classe, B.FClasseA);
  cours(APoser, PartieDivision, B.FB1);
  cours(Impose, Groupe, B.FGroupeGaev);
  Service(prof, B.FClasseB, B.FGroupe, FMaths);
  const TypeEnsembleEtatsCours poses{Pose};
  const TypeEnsembleEtatsCours posesEtAPoser{Pose, APoser};
  // ClassesDesParties does two things: it adds the class of a part that has a course, here B
  // through B1, and it admits services that have both a class and a group. Without it the service
  // in class B is not found.
  const struct {
    const char* Nom;
    bool ParPP;
    TypeEnsembleEtatsCours Etats;
    bool ClassesDesParties, ParCours, ParServices;
    Numeros Classes;
  } cas[] = {
      {"placed courses", false, poses, false, true, false, {B.FClasseA}},
      {"courses to place, parts",
       false,
       posesEtAPoser,
       true,
       true,
       false,
       {B.FClasseA, B.FClasseB}},
      {"courses to place, no parts", false, posesEtAPoser, false, true, false, {B.FClasseA}},
      {"principal teacher", true, poses, false, false, false, {}},
      {"services without group", false, poses, false, false, true, {}},
      {"services with group", false, poses, true, false, true, {B.FClasseB}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(FEquipes
                  .ClassesDeProfesseur(prof, c.ParPP, c.Etats, kCoursNormauxEquipe,
                                       c.ClassesDesParties, c.ParCours, c.ParServices)
                  .Items(),
              c.Classes);
  }
  // The row is added only after the table of cases, where the principal teacher case expects no
  // class.
  ProfPrincipal(prof, B.FClasseB);
  EXPECT_TRUE(
      FEquipes.ClassesDeProfesseur(prof, true, poses, kCoursNormauxEquipe, false, false, false)
          .IsEqual({B.FClasseB}));
  // The group's course is imposed, so asking for placed courses alone finds no group.
  const TypeEnsembleEtatsCours imposes{Impose};
  EXPECT_EQ(
      FEquipes.GroupesDeProfesseur(prof, false, imposes, kCoursNormauxEquipe, true, false).Items(),
      Numeros{B.FGroupeGaev});
  EXPECT_EQ(
      FEquipes.GroupesDeProfesseur(prof, false, poses, kCoursNormauxEquipe, true, false).Items(),
      Numeros{});
  // By services, the group comes from the share in class B, and the state of the courses plays no
  // part.
  EXPECT_EQ(
      FEquipes.GroupesDeProfesseur(prof, false, poses, kCoursNormauxEquipe, false, true).Items(),
      Numeros{B.FGroupe});
  // Class B's groups: A1-B1 through part B1, LV through part B-LV.
  EXPECT_EQ(
      FEquipes.GroupesDeProfesseur(prof, true, poses, kCoursNormauxEquipe, false, false).Items(),
      (Numeros{B.FGroupe, B.FGroupeGaev}));
}

TEST_F(EquipesPedagogiques, TheSubjectsOfATeacherInSubjectOrder) {
  const uint32_t prof = NouveauProfesseur("Blanc");
  const uint32_t physique = Matiere("Physique");
  const uint32_t anglais = Matiere("Anglais");
  const uint32_t histoire = Matiere("Histoire");
  // Physics is given before maths so that the expected order cannot come from the order of the
  // courses.
  for (uint32_t matiere : {physique, FMaths}) {
    const uint32_t cours = CoursSur(DomaineSemaines(1, 30), matiere);
    Relie(cours, Professeur, prof);
    Relie(cours, Classe, B.FClasseA);
  }
  // The history course is a class council, so it shows which queries look at the status.
  const uint32_t conseil = CoursSur(DomaineSemaines(1, 30), histoire, Pose, ConseilDeClasse);
  Relie(conseil, Professeur, prof);
  Service(prof, B.FClasseA, 0, anglais);
  // Maths is now both taught and graded, and must still appear once.
  Service(prof, B.FClasseB, 0, FMaths);
  // The order is that of the names: Anglais, Maths, Physique. English comes from a service alone,
  // and history is missing because a council is not teaching.
  EXPECT_EQ(FEquipes.MatieresEnseignees(prof), (Numeros{anglais, FMaths, physique}));
  // With councils as the only status, history comes in and physics goes out. English and maths
  // remain through their services, which the status does not filter.
  EXPECT_EQ(FEquipes.MatieresDeProfesseur(prof, TypeEnsembleStatut{ConseilDeClasse}),
            (Numeros{anglais, histoire, FMaths}));
}

// Teachers placed outside a class's restricted team: one row per teacher
// and class.
TEST_F(EquipesPedagogiques, TeachersOutsideTheRestrictedTeamOfAClass) {
  auto& hors = B.FBase->Table<TXiHorsEquipePedagogiqueRestreinte>();
  const uint32_t p1 = NouveauProfesseur("Un");
  const uint32_t p2 = NouveauProfesseur("Deux");
  // The fields are the row number, the teacher, the class and a flag.
  const uint32_t a1 = hors.Creer({0, p1, B.FClasseA, false});
  const uint32_t a2 = hors.Creer({0, p2, B.FClasseA, true});
  const uint32_t b1 = hors.Creer({0, p1, B.FClasseB, false});
  // The product is 0 as soon as one of the three creations returned 0.
  ASSERT_NE(a1 * a2 * b1, 0u);
  // The flag differs from that of the first row, but the teacher and class are the same, so the
  // row is refused.
  EXPECT_THROW(hors.Creer({0, p1, B.FClasseA, true}), Exception);
  // The lists are sorted before comparison, so these checks do not depend on the order in which
  // the table returns its rows.
  const auto trie = [](Numeros ANumeros) {
    std::sort(ANumeros.begin(), ANumeros.end());
    return ANumeros;
  };
  EXPECT_EQ(trie(hors.HorsEquipeDeClasse(B.FClasseA)), (Numeros{a1, a2}));
  EXPECT_EQ(trie(hors.HorsEquipeDeProfesseur(p1)), (Numeros{a1, b1}));
  EXPECT_EQ(trie(hors.ProfesseursHorsEquipeDeClasse(B.FClasseA)), (Numeros{p1, p2}));
  EXPECT_EQ(hors.ProfesseursHorsEquipeDeClasse(B.FClasseB), Numeros{p1});
  // Teacher 0 has no rows and gives an empty list.
  EXPECT_TRUE(hors.HorsEquipeDeProfesseur(0).empty());
}

TEST(EquipesPedagogiquesSansSources, TeamQuestionsRaiseUntilTheSourcesAreGiven) {
  // The queries are built as in the fixture, but AttacherSources is not called.
  essai::TRequetesEleveEssai base;
  TRequetesEquipePedagogique equipes{*base.FRequetes, base.FBase->Table<TXiRelationClassePP>()};
  EXPECT_THROW(
      equipes.EquipePedagogiqueDeClasse(base.FClasseA, false, false, false, kCoursNormauxEquipe),
      Exception);
  EXPECT_THROW(equipes.MatieresEnseignees(1), Exception);
  // This question does not throw: it can be answered with what the constructor received, and here
  // the answer is no.
  EXPECT_FALSE(equipes.EstProfPrincipalDeLEleve(1, 1));
}

// The school base gives its team queries their sources.
TEST(EquipesPedagogiquesDeLaBase, TheBasesTeamQueriesReadItsCoursesAndPrincipalTeachers) {
  essai::TBaseXiMrvEssai base;
  auto& statuts = base.Table<TXiStatut>();
  // The teacher rows below refer to this status, so it is created first.
  const uint32_t statut =
      statuts.Creer(TypeStatut{0, OCST_Pre_Definitif, "Définitif", STP_Definitif});
  // Fills the references of a teacher row before creating it: the status, the base's account in
  // three fields, and a constraints row of his own.
  const auto professeur = [&](std::string ANom) {
    auto& professeurs = base.Table<TXiProfesseur>();
    TypeProfesseur article = professeurs.NouvelArticle();
    article.Nom = std::move(ANom);
    article.NombreDOccurences = 1;
    article.NumeroStatut = statut;
    article.NumeroAuthentifiant = base.FCompte;
    article.NumeroAuthentifiantENT = base.FCompte;
    article.NumeroAuthentifiantDalvarin = base.FCompte;
    auto& contraintes = base.Table<TXiContraintesProfesseur>();
    article.NumeroContraintes = contraintes.Creer(contraintes.NouvelArticle());
    return professeurs.Creer(article);
  };
  const uint32_t classe = base.NouvelleClasse("3A");
  const uint32_t enseigne = professeur("Durand");
  const uint32_t principal = professeur("Martin");
  const uint32_t cours = base.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 30),
                                           base.NouvelleMatiere("Maths"));
  base.Lien(cours, Classe, classe);
  base.Lien(cours, Professeur, enseigne);
  base.Table<TXiRelationClassePP>().Creer(TypeRelationClassePP{0, classe, principal});
  // No source is attached here, so the base must already have done it or the question would throw.
  auto& equipes = base.Requetes<TRequetesEquipePedagogique>();
  // Durand comes in through the course, and Martin, who has none, through the principal teacher
  // flag.
  EXPECT_EQ(
      equipes.EquipePedagogiqueDeClasse(classe, false, true, false, kCoursNormauxEquipe).Items(),
      (Numeros{enseigne, principal}));
}

}  // namespace
}  // namespace calvane
