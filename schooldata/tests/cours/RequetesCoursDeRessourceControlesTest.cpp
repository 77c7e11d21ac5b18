/*
 * Checks answers about a single course: which other courses clash with it, whether one group or
 * set of resources accounts for it, what a father course's children lack, and whether it may be
 * co-taught. Each test builds its courses and dated links through the fixture, then puts the
 * question to FCoursDeRessource, usually from a table of cases. An answer mostly depends on where
 * three sets of weeks meet: those of the links, those asked for and the course's potential ones.
 * The last test builds a second query object without the fixture's two setters and shows which
 * checks then raise.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <tuple>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/tests/ressources/RessourcesEssai.h"

namespace calvane {
namespace {

using essai::kJeudiCoursDEleve;
using essai::kLundiCoursDEleve;
using Numeros = std::vector<uint32_t>;

// Only courses of this one status take part in the overlap search; the end of the first test
// passes another status and gets nothing.
const TypeEnsembleStatut kNormauxControles{EnseignementNormal};

// Group, father-course, co-teaching and overlap checks of the courses of a
// resource, over the pupil base of the resource queries (group A1-B1 has
// parts A1 and B1, group LV the two language parts).
struct CoursDeRessourceControles : testing::Test, essai::TRessourcesEssai {
  // The closed-period check needs the calendars and the co-teaching check needs the modality
  // queries; without these two calls both raise Exception. FModalites is a member, so it is
  // already built when this body runs.
  CoursDeRessourceControles() {
    FCoursDeRessource.SetCalendriers(B.FBase->Table<TXiCalendrier>());
    FCoursDeRessource.SetRequetesModalite(FModalites);
  }
  // Reads a copy of the record, lets the caller change it, then writes the whole record back under
  // the same number. Fields the caller leaves alone keep their stored values.
  void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChanger) {
    TypeCours cours = FCours.Donnees(ACours);
    AChanger(cours);
    FCours.Modifier(ACours, cours);
  }
  // A father carries its own number in NumeroCoursPere, and that number exists only once the
  // course is created, hence creation first and the change after it. The potential weeks are
  // opened to the full year here, which Fils does not do for a child.
  uint32_t Pere(uint32_t APlace = kLundiCoursDEleve) {
    const uint32_t pere = Cours(APlace, DomaineSemaines(1, 52));
    Modifier(pere, [&](TypeCours& ACours) {
      ACours.Parente = CoursPere;
      ACours.NumeroCoursPere = pere;
      ACours.DomainePotentiel = DomaineSemaines(1, 52);
    });
    return pere;
  }
  // The father must exist already, since its number is stored in the child. The child is created
  // at place 0 and its potential weeks are not set here, so a test that relies on them has to set
  // them itself.
  uint32_t Fils(uint32_t APere) {
    const uint32_t fils = Cours(0, DomaineSemaines(1, 52));
    Modifier(fils, [&](TypeCours& ACours) {
      ACours.Parente = CoursFils;
      ACours.NumeroCoursPere = APere;
    });
    return fils;
  }
  // Gives the course number back so that the call can be wrapped directly around Cours when a
  // course is created.
  uint32_t Statut(uint32_t ACours, TypeStatutCours AStatut) {
    Modifier(ACours, [&](TypeCours& ACoursModifie) { ACoursModifie.StatutCours = AStatut; });
    return ACours;
  }
  // The co-teaching flag is held by the national row alone. The user's modality carries only the
  // code, so both rows must be given the same one for the flag to be found. The number returned is
  // that of the user's modality, the one a course stores.
  uint32_t Modalite(std::string ACode, bool ACoEnseignement) {
    TXiModaliteGEP& nationales = B.FBase->Table<TXiModaliteGEP>();
    nationales.Creer(TypeModaliteGEP{0, ACode, ACoEnseignement, false});
    return B.FBase->Table<TXiModalite>().Creer(TypeModalite{0, OCMod_Utilisateur, 0, ACode, ACode});
  }
  // (course, kind, resource, weeks) of each relation, sorted.
  using Conflit = std::tuple<uint32_t, TypeGenreRessource, uint32_t, uint64_t>;
  // Turns relations into tuples that compare with ==. The sort goes by course number first, so
  // expected lists must be written in the order in which their courses were created.
  static std::vector<Conflit> Conflits(const std::vector<TypeRelationCoursRessource>& ARelations) {
    std::vector<Conflit> conflits;
    for (const TypeRelationCoursRessource& relation : ARelations)
      conflits.emplace_back(relation.NumeroCours, relation.GenreRessource, relation.NumeroRessource,
                            relation.DomaineRelation.Mot());
    std::sort(conflits.begin(), conflits.end());
    return conflits;
  }

  // Built from tables of the base class, which C++ constructs before this member.
  TRequetesModalite FModalites{B.FBase->Table<TXiModalite>(), FCours,
                               B.FBase->Table<TXiModaliteGEP>()};
  const TypeDomaine FAnnee = DomaineSemaines(1, 52);
};

// The course under test holds a teacher, a room and class A over weeks 1 to 30. The other courses
// stand at the same place and each shares one thing with it, or nothing in the case of class B.
TEST_F(CoursDeRessourceControles, OverlapsWithOtherCoursesKeepOnlyTheSharedWeeks) {
  const uint32_t professeur = NouveauProfesseur("P");
  const uint32_t groupeSalles = NouvelleSalle("Bloc", 2), salle = NouvelleSalle("S"),
                 voisine = NouvelleSalle("S2");
  MembreDeSalles(groupeSalles, salle);
  MembreDeSalles(groupeSalles, voisine);
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  // Potential weeks are made narrower than the links (1 to 10 against 1 to 30) so that the
  // LimiterAuPotentiel flag changes the result.
  Modifier(cours, [](TypeCours& ACours) { ACours.DomainePotentiel = DomaineSemaines(1, 10); });
  Lien(cours, Professeur, professeur, DomaineSemaines(1, 30));
  Lien(cours, Salle, salle, DomaineSemaines(1, 30));
  Lien(cours, Classe, B.FClasseA, DomaineSemaines(1, 30));
  const uint32_t memeProfesseur = Cours(kLundiCoursDEleve, DomaineSemaines(1, 52));
  // Weeks 5 to 40 meet the teacher's 1 to 30 in weeks 5 to 30, or in 5 to 10 once limited to the
  // potential weeks.
  Lien(memeProfesseur, Professeur, professeur, DomaineSemaines(5, 40));
  const uint32_t salleVoisine = Cours(kLundiCoursDEleve, DomaineSemaines(1, 52));
  // This room is not the one the course uses; the two only belong to the same room group. The
  // clash is therefore listed only when GroupeSallesEntier is true.
  Lien(salleVoisine, Salle, voisine, DomaineSemaines(1, 3));
  const uint32_t partie = Cours(kLundiCoursDEleve, DomaineSemaines(1, 52));
  // Part A1 clashes with the course's class A although the kinds differ. Weeks 20 to 52 meet 1 to
  // 30 in 20 to 30, and nothing is left once weeks are limited to 1 to 10, so this course leaves
  // the third list.
  Lien(partie, PartieDivision, B.FA1, DomaineSemaines(20, 52));
  const uint32_t autreClasse = Cours(kLundiCoursDEleve, DomaineSemaines(1, 52));
  Lien(autreClasse, Classe, B.FClasseB, DomaineSemaines(1, 52));
  const uint64_t s5a30 = DomaineSemaines(5, 30).Mot(), s5a10 = DomaineSemaines(5, 10).Mot(),
                 s1a3 = DomaineSemaines(1, 3).Mot(), s20a30 = DomaineSemaines(20, 30).Mot();
  // Each case varies the two flags and the place. The last one passes kAucunePlace and expects the
  // same list as the first, which passes the place the courses stand at.
  struct {
    bool LimiterAuPotentiel;
    bool GroupeSallesEntier;
    uint32_t Place;
    std::vector<Conflit> Attendus;
  } cas[] = {
      // The course's own relations are never listed, nor class B's course.
      {false,
       false,
       kLundiCoursDEleve,
       {{memeProfesseur, Professeur, professeur, s5a30}, {partie, PartieDivision, B.FA1, s20a30}}},
      {false,
       true,
       kLundiCoursDEleve,
       {{memeProfesseur, Professeur, professeur, s5a30},
        {salleVoisine, Salle, voisine, s1a3},
        {partie, PartieDivision, B.FA1, s20a30}}},
      // Weeks outside the potential ones (1 to 10) are left out.
      {true,
       true,
       kLundiCoursDEleve,
       {{memeProfesseur, Professeur, professeur, s5a10}, {salleVoisine, Salle, voisine, s1a3}}},
      {false,
       false,
       TRequetesCoursDeRessource::kAucunePlace,
       {{memeProfesseur, Professeur, professeur, s5a30}, {partie, PartieDivision, B.FA1, s20a30}}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.LimiterAuPotentiel << c.GroupeSallesEntier << c.Place);
    EXPECT_EQ(Conflits(FCoursDeRessource.RelationsEnConflit({}, cours, c.LimiterAuPotentiel,
                                                            c.GroupeSallesEntier, FAnnee, c.Place,
                                                            kNormauxControles)),
              c.Attendus);
  }
  // Courses of a status not asked for are not looked at.
  EXPECT_TRUE(FCoursDeRessource
                  .RelationsEnConflit({}, cours, false, true, FAnnee, kLundiCoursDEleve,
                                      TypeEnsembleStatut{EnseignementHistorique})
                  .empty());
  // An unknown course number gives an empty list, not an exception.
  EXPECT_TRUE(
      FCoursDeRessource
          .RelationsEnConflit({}, 999, false, true, FAnnee, kLundiCoursDEleve, kNormauxControles)
          .empty());
}

// Three related answers are compared on the same links. GroupeUniqueDeCours gives the group only
// if all its components are there for all the weeks asked. ComposantesDuGroupeUnique asks only
// that the parts present belong to the single group. RelationsDeComposantesDeGroupes returns the
// links on parts that are components of a group of the course.
TEST_F(CoursDeRessourceControles, TheOnlyGroupOfACourseAndItsComponents) {
  const uint32_t g = B.FGroupe;
  // The trailing underscore matters: a local type called Lien would hide the fixture's Lien
  // method, which the loop below calls.
  struct Lien_ {
    TypeGenreRessource Genre;
    uint32_t Numero;
    TypeDomaine Semaines;
  };
  // A2 is no component of the group. Present all year, it makes GroupeUnique 0; present in weeks 1
  // to 5 only, it leaves the group as the answer, yet ComposantesDuGroupe is false in both cases.
  // A missing or part-year B1 does the reverse: GroupeUnique falls to 0 while ComposantesDuGroupe
  // stays true. A2 is never counted in RelationsDeComposantes, so the second case has four links
  // and a count of 2.
  struct {
    const char* Nom;
    std::vector<Lien_> Liens;
    uint32_t GroupeUnique;
    bool ComposantesDuGroupe;
    size_t RelationsDeComposantes;
  } cas[] = {
      {"group and both parts",
       {{Groupe, g, FAnnee}, {PartieDivision, B.FA1, FAnnee}, {PartieDivision, B.FB1, FAnnee}},
       g,
       true,
       2},
      {"another part all year",
       {{Groupe, g, FAnnee},
        {PartieDivision, B.FA1, FAnnee},
        {PartieDivision, B.FB1, FAnnee},
        {PartieDivision, B.FA2, FAnnee}},
       0,
       false,
       2},
      {"another part some weeks",
       {{Groupe, g, FAnnee},
        {PartieDivision, B.FA1, FAnnee},
        {PartieDivision, B.FB1, FAnnee},
        {PartieDivision, B.FA2, DomaineSemaines(1, 5)}},
       g,
       false,
       2},
      {"a component missing", {{Groupe, g, FAnnee}, {PartieDivision, B.FA1, FAnnee}}, 0, true, 1},
      {"a component for some weeks",
       {{Groupe, g, FAnnee},
        {PartieDivision, B.FA1, FAnnee},
        {PartieDivision, B.FB1, DomaineSemaines(1, 30)}},
       0,
       true,
       2},
      {"two groups",
       {{Groupe, g, FAnnee}, {Groupe, B.FGroupeGaev, FAnnee}, {PartieDivision, B.FA1, FAnnee}},
       0,
       false,
       1},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t cours = Cours(kLundiCoursDEleve, FAnnee);
    for (const Lien_& lien : c.Liens) Lien(cours, lien.Genre, lien.Numero, lien.Semaines);
    EXPECT_EQ(FCoursDeRessource.GroupeUniqueDeCours(cours, FAnnee), c.GroupeUnique);
    EXPECT_EQ(FCoursDeRessource.ComposantesDuGroupeUnique(cours, FAnnee), c.ComposantesDuGroupe);
    EXPECT_EQ(
        FCoursDeRessource.RelationsDeComposantesDeGroupes(cours, PartieDivision, FAnnee).Count(),
        static_cast<int32_t>(c.RelationsDeComposantes));
    // The kind asked for filters the links, and no teacher is linked to these courses, so the list
    // is empty.
    EXPECT_EQ(FCoursDeRessource.RelationsDeComposantesDeGroupes(cours, Professeur, FAnnee).Count(),
              0);
  }
}

// The result adds up two bits over the courses given: 1 when the part is in a course without its
// group, 2 when it is in one with it. A course of each sort gives 3, whatever their order. The
// group is handed back only when the result is exactly 2.
TEST_F(CoursDeRessourceControles, APartInCoursesWithOrWithoutItsGroup) {
  const uint32_t avecGroupe = Cours(kLundiCoursDEleve, FAnnee);
  Lien(avecGroupe, Groupe, B.FGroupe);
  Lien(avecGroupe, PartieDivision, B.FA1);
  const uint32_t seule = Cours(kLundiCoursDEleve, FAnnee);
  Lien(seule, PartieDivision, B.FA1);
  const uint32_t sansElle = Cours(kLundiCoursDEleve, FAnnee);
  Lien(sansElle, PartieDivision, B.FB1);
  // Part and group never share a week here. Asked over weeks 1 to 30, only the part is seen and
  // the result is 1. Asked over the year, both are met and the result is 2, so it is enough that
  // each link meets the weeks asked.
  const uint32_t groupeAutresSemaines = Cours(kLundiCoursDEleve, FAnnee);
  Lien(groupeAutresSemaines, Groupe, B.FGroupe, DomaineSemaines(40, 52));
  Lien(groupeAutresSemaines, PartieDivision, B.FA1, DomaineSemaines(1, 30));
  struct {
    Numeros Cours;
    TypeDomaine Semaines;
    int32_t Bits;
    uint32_t Groupe;
  } cas[] = {
      {{avecGroupe}, FAnnee, 2, B.FGroupe},
      {{seule}, FAnnee, 1, 0},
      {{avecGroupe, seule}, FAnnee, 3, 0},
      {{seule, avecGroupe}, FAnnee, 3, 0},
      {{sansElle}, FAnnee, 0, 0},
      {{avecGroupe}, TypeDomaine(), 0, 0},
      {{groupeAutresSemaines}, DomaineSemaines(1, 30), 1, 0},
      {{groupeAutresSemaines}, FAnnee, 2, B.FGroupe},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Cours.size() << " " << c.Bits);
    // Starting from 99 shows that the method writes the group itself, including a 0 when there is
    // none to give.
    uint32_t groupe = 99;
    EXPECT_EQ(FCoursDeRessource.GroupeDeComposanteDansCours(PartieDivision, B.FA1, groupe,
                                                            c.Semaines, c.Cours),
              c.Bits);
    EXPECT_EQ(groupe, c.Groupe);
  }
  uint32_t groupe = 99;
  // A room has no group of this sort: the answer is 1 with group 0, even though no room is linked
  // to the course.
  EXPECT_EQ(FCoursDeRessource.GroupeDeComposanteDansCours(Salle, 1, groupe, FAnnee, {avecGroupe}),
            1);
  EXPECT_EQ(groupe, 0u);
  // The yes or no form for a single course: true where the bits above are 2, false where they are
  // 1.
  EXPECT_TRUE(
      FCoursDeRessource.ComposanteParGroupeDansCours(PartieDivision, B.FA1, FAnnee, avecGroupe));
  EXPECT_FALSE(
      FCoursDeRessource.ComposanteParGroupeDansCours(PartieDivision, B.FA1, FAnnee, seule));
}

// Resources cover a course when, in at least one of the weeks asked, they are present and no other
// pupil resource is left beside them. A group or class takes its own parts with it, but a part
// does not stand for its group or class.
TEST_F(CoursDeRessourceControles, ResourcesThatCoverACourse) {
  const uint32_t professeur = NouveauProfesseur("P");
  const uint32_t parties = Cours(kLundiCoursDEleve, FAnnee);
  Lien(parties, PartieDivision, B.FA1);
  // A2 ends in week 30, so A1 is alone in weeks 31 to 52. That makes A1 cover the course over the
  // year but not over weeks 1 to 30, where A2 must be given as well.
  Lien(parties, PartieDivision, B.FA2, DomaineSemaines(1, 30));
  // The teacher is linked as well and does not stop the parts from covering the course.
  Lien(parties, Professeur, professeur);
  const uint32_t parGroupe = Cours(kLundiCoursDEleve, FAnnee);
  Lien(parGroupe, Groupe, B.FGroupe);
  Lien(parGroupe, PartieDivision, B.FA1);
  Lien(parGroupe, PartieDivision, B.FB1);
  // Class A covers this course because A2 is one of its parts; A2 alone does not, since the rest
  // of the class remains.
  const uint32_t parClasse = Cours(kLundiCoursDEleve, FAnnee);
  Lien(parClasse, Classe, B.FClasseA);
  Lien(parClasse, PartieDivision, B.FA2);
  struct {
    uint32_t Cours;
    TypeGenreRessource Genre;
    Numeros Ressources;
    TypeDomaine Semaines;
    bool Couvre;
  } cas[] = {
      {parties, PartieDivision, {B.FA1}, FAnnee, true},  // A2 leaves weeks 31 to 52
      {parties, PartieDivision, {B.FA1}, DomaineSemaines(1, 30), false},
      {parties, PartieDivision, {B.FA1, B.FA2}, DomaineSemaines(1, 30), true},
      {parties, PartieDivision, {B.FB1}, FAnnee, false},
      {parGroupe, Groupe, {B.FGroupe}, FAnnee, true},  // its parts are its own
      {parGroupe, PartieDivision, {B.FA1}, FAnnee, false},
      {parClasse, Classe, {B.FClasseA}, FAnnee, true},
      {parClasse, PartieDivision, {B.FA2}, FAnnee, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Cours << "/" << int(c.Genre) << "/" << c.Ressources[0]);
    EXPECT_EQ(FCoursDeRessource.RessourcesCouvrentCours(c.Genre, c.Ressources, c.Semaines, c.Cours),
              c.Couvre);
  }
}

// A father's resource counts as present when some child holds it, or, for a class, holds parts of
// it. The test fills the gaps one at a time and asks again after each step, so the order of the
// links matters.
TEST_F(CoursDeRessourceControles, AFatherWhoseChildrenMissAResource) {
  const uint32_t salle = NouvelleSalle("S");
  const uint32_t pere = Pere();
  Lien(pere, Classe, B.FClasseA);
  Lien(pere, Salle, salle);
  const uint32_t fils1 = Fils(pere), fils2 = Fils(pere);
  Lien(fils1, PartieDivision, B.FA1);
  Lien(fils2, PartieDivision, B.FA2);
  // The class is there through its parts; the room is in no child.
  EXPECT_FALSE(FCoursDeRessource.RessourceManquanteDansFils({}, Classe, pere, B.FClasseA));
  EXPECT_TRUE(FCoursDeRessource.RessourceManquanteDansFils({}, Salle, pere, salle));
  // The room is the only thing missing at this point, and the flag alone decides whether it is
  // reported: with false the father passes.
  EXPECT_TRUE(FCoursDeRessource.RessourceManquanteDansFilsDuPere(pere, true));
  EXPECT_FALSE(FCoursDeRessource.RessourceManquanteDansFilsDuPere(pere, false));
  // The second argument here is the period check, not the flag of the call above, and the missing
  // room is reported although it is false.
  EXPECT_TRUE(FCoursDeRessource.CoursPereIncomplet(FCours.Donnees(pere), false));
  // One child with the room is enough; fils1 still has none.
  Lien(fils2, Salle, salle);
  EXPECT_FALSE(FCoursDeRessource.RessourceManquanteDansFils({}, Salle, pere, salle));
  EXPECT_FALSE(FCoursDeRessource.CoursPereIncomplet(FCours.Donnees(pere), false));
  // A class none of whose parts is in a child.
  Lien(pere, Classe, B.FClasseB);
  EXPECT_TRUE(FCoursDeRessource.RessourceManquanteDansFils({}, Classe, pere, B.FClasseB));
  EXPECT_TRUE(FCoursDeRessource.CoursPereIncomplet(FCours.Donnees(pere), false));
  // Only a father can miss something in its children.
  EXPECT_FALSE(FCoursDeRessource.RessourceManquanteDansFils({}, Salle, fils1, salle));
  // The same child lacks plenty, but the answer is false because its Parente is CoursFils.
  EXPECT_FALSE(FCoursDeRessource.CoursPereIncomplet(FCours.Donnees(fils1), false));
}

// A course whose potential weeks all lie in closed periods counts as incomplete, provided the
// second argument asks for that check. The course here is never made a father, so this rule
// applies to plain courses too.
TEST_F(CoursDeRessourceControles, ACourseInClosedPeriodsIsIncompleteWithThePeriodCheck) {
  const uint32_t calendrier = Calendrier("Trimestres");
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 10));
  Modifier(cours, [&](TypeCours& ACours) {
    ACours.NumeroCalendrier = calendrier;
    ACours.DomainePotentiel = DomaineSemaines(1, 10);
  });
  // Closed weeks are stored by the calendar's rank in its table, not by its number, hence the
  // conversion.
  const uint32_t rang = B.FBase->Table<TXiCalendrier>().Rang(calendrier);
  FDomaines.SetSemainesPeriodesCloturees(rang, DomaineSemaines(1, 12));
  EXPECT_TRUE(FCoursDeRessource.CoursPereIncomplet(FCours.Donnees(cours), true));
  EXPECT_FALSE(FCoursDeRessource.CoursPereIncomplet(FCours.Donnees(cours), false));
  // Closing weeks 1 to 8 leaves weeks 9 and 10 of the course open, and one open week is enough to
  // lift the refusal.
  FDomaines.SetSemainesPeriodesCloturees(rang, DomaineSemaines(1, 8));
  EXPECT_FALSE(FCoursDeRessource.CoursPereIncomplet(FCours.Donnees(cours), true));
}

// Co-teaching needs a modality flagged for it, no split of the course, at least two teachers, and
// own subjects carried by all of them or by none. The out parameter tells whether any teacher
// carries one, and it is filled even when the answer is no: one own subject out of two gives false
// with AvecMatieres true.
TEST_F(CoursDeRessourceControles, CoTeachingNeedsTwoTeachersWhoAllOrNoneCarryASubject) {
  const uint32_t coEnseignement = Modalite("CO", true), simple = Modalite("SI", false);
  const uint32_t latin = Matiere("Latin"), grec = Matiere("Grec");
  const uint32_t p1 = NouveauProfesseur("P1"), p2 = NouveauProfesseur("P2");
  struct {
    const char* Nom;
    uint32_t Modalite;
    TypeModeRepartition Repartition;
    // A subject of 0 means that the teacher's link names none of its own.
    std::vector<std::pair<uint32_t, uint32_t>> Professeurs;  // teacher, own subject
    bool Peut;
    bool AvecMatieres;
  } cas[] = {
      {"no own subject",
       coEnseignement,
       TypeModeRepartition::Aucun,
       {{p1, 0}, {p2, 0}},
       true,
       false},
      {"both own subjects",
       coEnseignement,
       TypeModeRepartition::Aucun,
       {{p1, latin}, {p2, grec}},
       true,
       true},
      {"one own subject",
       coEnseignement,
       TypeModeRepartition::Aucun,
       {{p1, latin}, {p2, 0}},
       false,
       true},
      {"one teacher", coEnseignement, TypeModeRepartition::Aucun, {{p1, 0}}, false, false},
      {"not a co-teaching modality",
       simple,
       TypeModeRepartition::Aucun,
       {{p1, 0}, {p2, 0}},
       false,
       false},
      {"split course",
       coEnseignement,
       TypeModeRepartition::Simple,
       {{p1, 0}, {p2, 0}},
       false,
       false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t cours = Cours(kLundiCoursDEleve, FAnnee);
    Modifier(cours, [&](TypeCours& ACours) {
      ACours.NumeroModalite = c.Modalite;
      ACours.ModeRepartition = c.Repartition;
      ACours.DomainePotentiel = FAnnee;
    });
    // With a single class the group check, requested by the last argument below, has nothing to
    // refuse, so each case turns on its own condition.
    Lien(cours, Classe, B.FClasseA);
    for (const auto& [professeur, matiere] : c.Professeurs)
      Lien(cours, Professeur, professeur, FAnnee, matiere);
    // Seeded with the opposite of what is expected, so a call that left it untouched would fail
    // the test.
    bool avecMatieres = !c.AvecMatieres;
    EXPECT_EQ(
        FCoursDeRessource.PeutEtreCoEnseignement(cours, FCours.Donnees(cours), avecMatieres, true),
        c.Peut);
    EXPECT_EQ(avecMatieres, c.AvecMatieres);
  }
  // With the group check, two classes without a group are refused.
  const uint32_t deuxClasses = Cours(kLundiCoursDEleve, FAnnee);
  Modifier(deuxClasses, [&](TypeCours& ACours) {
    ACours.NumeroModalite = coEnseignement;
    ACours.DomainePotentiel = FAnnee;
  });
  Lien(deuxClasses, Classe, B.FClasseA);
  Lien(deuxClasses, Classe, B.FClasseB);
  Lien(deuxClasses, Professeur, p1);
  Lien(deuxClasses, Professeur, p2);
  bool avecMatieres = false;
  EXPECT_FALSE(FCoursDeRessource.PeutEtreCoEnseignement(deuxClasses, FCours.Donnees(deuxClasses),
                                                        avecMatieres, true));
  // The same course passes once the group check is off, which shows that the two classes were the
  // only reason for the refusal.
  EXPECT_TRUE(FCoursDeRessource.PeutEtreCoEnseignement(deuxClasses, FCours.Donnees(deuxClasses),
                                                       avecMatieres, false));
}

// FreresAvecMemeProfesseur includes the course it is asked about, so a child without a match gets
// itself alone, while a father gets an empty list. NombreRelationsParFils counts links, not weeks,
// and leaves out children that have none.
TEST_F(CoursDeRessourceControles, BrothersWithTheSameTeacherAndRelationsPerChild) {
  const uint32_t p = NouveauProfesseur("P"), q = NouveauProfesseur("Q");
  const uint32_t pere = Pere();
  const uint32_t fils1 = Fils(pere), fils2 = Fils(pere), fils3 = Fils(pere);
  for (uint32_t fils : {fils1, fils2, fils3})
    Modifier(fils, [](TypeCours& ACours) { ACours.DomainePotentiel = DomaineSemaines(1, 52); });
  Lien(fils1, Professeur, p);
  Lien(fils2, Professeur, p, DomaineSemaines(1, 10));
  // Both links of this child meet the full year, which counts 2. Over weeks 15 to 20 the link of
  // weeks 1 to 10 drops out and the count is 1. Empty weeks give an empty list, not children with
  // 0.
  Lien(fils2, Professeur, p, DomaineSemaines(5, 20));
  Lien(fils3, Professeur, q);
  EXPECT_EQ(FCoursDeRessource.FreresAvecMemeProfesseur(fils1), (Numeros{fils1, fils2}));
  EXPECT_EQ(FCoursDeRessource.FreresAvecMemeProfesseur(fils3), (Numeros{fils3}));
  EXPECT_EQ(FCoursDeRessource.FreresAvecMemeProfesseur(pere), Numeros{});
  using Paires = std::vector<TypeCoursEtNombreRelations>;
  EXPECT_EQ(FCoursDeRessource.NombreRelationsParFils({}, pere, FAnnee, p, Professeur),
            (Paires{{fils1, 1}, {fils2, 2}}));
  EXPECT_EQ(
      FCoursDeRessource.NombreRelationsParFils({}, pere, DomaineSemaines(15, 20), p, Professeur),
      (Paires{{fils1, 1}, {fils2, 1}}));
  EXPECT_EQ(FCoursDeRessource.NombreRelationsParFils({}, pere, TypeDomaine(), p, Professeur),
            Paires{});
}

// A group is history when each course that uses it either has the history status itself or
// replaces a course that has. The courses examined are handed back in the list.
TEST_F(CoursDeRessourceControles, AGroupIsHistoryWhenEachOfItsCoursesIs) {
  const uint32_t historique = Statut(Cours(kLundiCoursDEleve, FAnnee), EnseignementHistorique);
  Lien(historique, Groupe, B.FGroupe);
  const uint32_t remplacement = Statut(Cours(kLundiCoursDEleve, FAnnee), EnseignementRemplacement);
  Lien(remplacement, Groupe, B.FGroupe);
  // This row ties the replacement to the course it stands for; the status of the replaced course
  // then decides for the replacement.
  FSubstitutsLiens->Creer(TypeRelationCoursSubstitut{0, historique, remplacement, FAnnee});
  Numeros cours;
  EXPECT_TRUE(FCoursDeRessource.GroupeDeCoursHistoriques(B.FGroupe, cours));
  EXPECT_EQ(cours, (Numeros{historique, remplacement}));
  // A replacement of a normal course, or a normal course, is not history.
  const uint32_t normal = Cours(kLundiCoursDEleve, FAnnee);
  const uint32_t autreRemplacement =
      Statut(Cours(kLundiCoursDEleve, FAnnee), EnseignementRemplacement);
  Lien(autreRemplacement, Groupe, B.FGroupeGaev);
  // The normal course is not linked to the group at all. The refusal comes only from its status,
  // reached through the replacement.
  FSubstitutsLiens->Creer(TypeRelationCoursSubstitut{0, normal, autreRemplacement, FAnnee});
  cours.clear();
  EXPECT_FALSE(FCoursDeRessource.GroupeDeCoursHistoriques(B.FGroupeGaev, cours));
  // A single normal course is enough to turn the earlier answer for this group to false.
  Lien(Cours(kLundiCoursDEleve, FAnnee), Groupe, B.FGroupe);
  cours.clear();
  EXPECT_FALSE(FCoursDeRessource.GroupeDeCoursHistoriques(B.FGroupe, cours));
}

// A resource sees another one in a course only if their links share a week. The links are laid out
// for that: teacher 1 to 10, group 20 to 30, room 5 to 25.
TEST_F(CoursDeRessourceControles, TheResourcesOfACourseAsOneResourceSeesThem) {
  const uint32_t p = NouveauProfesseur("P"), salle = NouvelleSalle("S");
  const uint32_t cours = Cours(kLundiCoursDEleve, FAnnee);
  Lien(cours, Professeur, p, DomaineSemaines(1, 10));
  Lien(cours, Classe, B.FClasseA);
  Lien(cours, Groupe, B.FGroupe, DomaineSemaines(20, 30));
  Lien(cours, Salle, salle, DomaineSemaines(5, 25));
  // Asks what one resource (ANumero of kind AGenre) sees of the kind ADemande. The 999 put in
  // beforehand must be gone from the result, which shows that the sets are emptied at the start.
  const auto pour = [&](TypeGenreRessource ADemande, TypeGenreRessource AGenre, uint32_t ANumero,
                        bool AComposantesGroupes = false) {
    TypeEnsemblesRessources ensembles;
    ensembles[Salle].Add(999);  // emptied first
    FCoursDeRessource.RessourcesDeCoursPourRessource({}, ADemande, ensembles, false, FAnnee, false,
                                                     false, true, true, ANumero, AGenre, cours,
                                                     AComposantesGroupes);
    return ensembles;
  };
  TypeEnsemblesRessources vus = pour(TypeGenreRessource::Classe, Professeur, p);
  EXPECT_TRUE(vus[TypeGenreRessource::Classe].IsEqual({B.FClasseA}));
  EXPECT_TRUE(vus[Groupe].IsEqual({}));  // the group comes after the teacher's weeks
  // The room does share weeks 5 to 10 with the teacher. It is missing because classes were asked
  // for, and the next call, asking for rooms, finds it.
  EXPECT_TRUE(vus[Salle].IsEqual({}));
  vus = pour(Salle, Professeur, p);
  EXPECT_TRUE(vus[Salle].IsEqual({salle}));
  // Room and group share weeks 20 to 25. The flag adds the group's components A1 and B1, although
  // no part is linked to the course.
  vus = pour(Groupe, Salle, salle, true);
  EXPECT_TRUE(vus[Groupe].IsEqual({B.FGroupe}));
  EXPECT_TRUE(vus[PartieDivision].IsEqual({B.FA1, B.FB1}));
  vus = pour(Groupe, Salle, salle, false);
  EXPECT_TRUE(vus[PartieDivision].IsEqual({}));
  // Asking for parts brings the classes and groups as well, and the group's components come even
  // without the flag.
  vus = pour(PartieDivision, Groupe, B.FGroupe);
  EXPECT_TRUE(vus[Groupe].IsEqual({B.FGroupe}));
  EXPECT_TRUE(vus[TypeGenreRessource::Classe].IsEqual({B.FClasseA}));
  EXPECT_TRUE(vus[PartieDivision].IsEqual({B.FA1, B.FB1}));
  // Class B is not in the course, so it sees nothing there.
  vus = pour(Professeur, Classe, B.FClasseB);
  EXPECT_TRUE(vus[Professeur].IsEqual({}));

  // Kinds without any resource have no entry in the map, and an unknown course gives an empty map.
  const TypeRessourcesParGenre parGenre =
      FCoursDeRessource.RessourcesParGenreDeCours(cours, FAnnee);
  EXPECT_EQ(parGenre, (TypeRessourcesParGenre{{Professeur, {p}},
                                              {Groupe, {B.FGroupe}},
                                              {TypeGenreRessource::Classe, {B.FClasseA}},
                                              {Salle, {salle}}}));
  EXPECT_TRUE(FCoursDeRessource.MemesRessourcesParGenre(cours, parGenre, FAnnee));
  // Over weeks 1 to 10 the group is not there, so the course no longer matches the map taken over
  // the year.
  EXPECT_FALSE(FCoursDeRessource.MemesRessourcesParGenre(cours, parGenre, DomaineSemaines(1, 10)));
  EXPECT_TRUE(FCoursDeRessource.RessourcesParGenreDeCours(999, FAnnee).empty());
}

// The extended sets add the father's groups to a child's own, then the components of all those
// groups. No weeks are passed, so the link limited to weeks 40 to 52 counts in full. Groups are
// not turned into classes.
TEST_F(CoursDeRessourceControles, AChildTakesItsFathersGroupsAndEveryGroupItsComponents) {
  const uint32_t p = NouveauProfesseur("P");
  const uint32_t pere = Pere();
  Lien(pere, Groupe, B.FGroupeGaev);
  const uint32_t fils = Fils(pere);
  Lien(fils, Professeur, p);
  Lien(fils, Groupe, B.FGroupe, DomaineSemaines(40, 52));
  TypeEnsemblesRessources ensembles;
  FCoursDeRessource.RessourcesDeCoursParGenreEtendues(fils, ensembles);
  EXPECT_TRUE(ensembles[Professeur].IsEqual({p}));
  EXPECT_TRUE(ensembles[Groupe].IsEqual({B.FGroupe, B.FGroupeGaev}));
  EXPECT_TRUE(ensembles[PartieDivision].IsEqual({B.FA1, B.FAGaev, B.FB1, B.FBGaev}));
  EXPECT_TRUE(ensembles[TypeGenreRessource::Classe].IsEqual({}));
  // The father keeps its own groups only.
  FCoursDeRessource.RessourcesDeCoursParGenreEtendues(pere, ensembles);
  EXPECT_TRUE(ensembles[Groupe].IsEqual({B.FGroupeGaev}));
  EXPECT_TRUE(ensembles[PartieDivision].IsEqual({B.FAGaev, B.FBGaev}));
  // The same sets are used again, so the teacher found for the child must have been cleared by
  // this call.
  EXPECT_TRUE(ensembles[Professeur].IsEqual({}));
}

// A room is counted together with the others of its room group. Asking for s1 or for the group
// itself gives the links of s1 and s2, which is 2, while a room outside any group counts only its
// own link.
TEST_F(CoursDeRessourceControles, RoomsOfARoomGroupInACourse) {
  const uint32_t bloc = NouvelleSalle("Bloc", 2), s1 = NouvelleSalle("S1"),
                 s2 = NouvelleSalle("S2"), dehors = NouvelleSalle("Dehors");
  MembreDeSalles(bloc, s1);
  MembreDeSalles(bloc, s2);
  const uint32_t cours = Cours(kLundiCoursDEleve, FAnnee);
  Lien(cours, Salle, s1, DomaineSemaines(1, 10));
  Lien(cours, Salle, s2, DomaineSemaines(11, 20));
  Lien(cours, Salle, dehors);
  EXPECT_EQ(FCoursDeRessource.NombreRelationsSallesDuGroupe(s1, cours, FAnnee), 2);
  EXPECT_EQ(FCoursDeRessource.NombreRelationsSallesDuGroupe(bloc, cours, FAnnee), 2);
  // The link of s2 starts in week 11, so only that of s1 is left.
  EXPECT_EQ(FCoursDeRessource.NombreRelationsSallesDuGroupe(s1, cours, DomaineSemaines(1, 10)), 1);
  EXPECT_EQ(FCoursDeRessource.NombreRelationsSallesDuGroupe(dehors, cours, FAnnee), 1);
}

// Finds the father's children whose part is tied to a part used by another course. Only fils1
// qualifies, since nothing ties B1 to A1.
TEST_F(CoursDeRessourceControles, ChildrenOnPartsLinkedToAnotherCoursesParts) {
  const uint32_t pere = Pere();
  const uint32_t fils1 = Fils(pere), fils2 = Fils(pere);
  Lien(fils1, PartieDivision, B.FAGaev);
  Lien(fils2, PartieDivision, B.FB1);
  FPartiesLiees.Creer({0, B.FA1, B.FAGaev, false});
  const uint32_t autre = Cours(kJeudiCoursDEleve, FAnnee);
  Lien(autre, PartieDivision, B.FA1, DomaineSemaines(3, 9));
  const std::vector<TypeRelationCoursRessource> relations =
      FCoursDeRessource.RelationsDesFilsSurPartiesLiees(pere, autre, FAnnee);
  ASSERT_EQ(relations.size(), 1u);
  // The relation returned is the child's, on the child's own part, with its weeks cut down to
  // those of the other course's link, 3 to 9. Asked over weeks 20 to 30, nothing is left.
  EXPECT_EQ(relations[0].NumeroCours, fils1);
  EXPECT_EQ(relations[0].NumeroRessource, B.FAGaev);
  EXPECT_EQ(relations[0].DomaineRelation, DomaineSemaines(3, 9));
  EXPECT_TRUE(
      FCoursDeRessource.RelationsDesFilsSurPartiesLiees(pere, autre, DomaineSemaines(20, 30))
          .empty());
}

TEST_F(CoursDeRessourceControles, ChecksThatNeedAMissingDependencyRaise) {
  // Built by hand because the fixture's own object has already received its calendars and modality
  // queries; this one gets neither.
  TRequetesCoursDeRessource requetes{FLiens,
                                     B.FComposantes,
                                     *FSubstitutsLiens,
                                     FCours,
                                     B.FBase->Table<TXiMatiere>(),
                                     B.FBase->Table<TXiAlternance>(),
                                     FSalles,
                                     B.FParties,
                                     *FAnnulations,
                                     *G.FAnnee,
                                     *FPlaces,
                                     FRessources,
                                     FRequetesCours,
                                     FRequetesAlternance,
                                     FDomaines};
  const uint32_t cours = Cours(kLundiCoursDEleve, FAnnee);
  bool avecMatieres = false;
  EXPECT_THROW(requetes.PeutEtreCoEnseignement(cours, FCours.Donnees(cours), avecMatieres, false),
               Exception);
  EXPECT_THROW(requetes.CoursPereIncomplet(FCours.Donnees(cours), true), Exception);
  // Without the period check the calendars are not needed, so the same call succeeds.
  EXPECT_FALSE(requetes.CoursPereIncomplet(FCours.Donnees(cours), false));
}

}  // namespace
}  // namespace calvane
