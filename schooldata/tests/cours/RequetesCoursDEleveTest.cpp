/*
 * Checks which courses a pupil attends, and with which resources, subject and fellow pupils.
 * Membre puts a pupil in a class or part between two dates, Lien ties a class, part, teacher or
 * room to a course over some weeks, and the queries answer from where the two meet. Most tests use
 * the shared pupil data set; those on the resources of a course first attach the course queries,
 * and the last one goes through a complete school base.
 */
#include <gtest/gtest.h>

#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/cours/CoursDEleveEssai.h"
#include "schooldata/tests/ressources/RessourcesEssai.h"

namespace calvane {
namespace {

using essai::kJeudiCoursDEleve;
using essai::kLundiCoursDEleve;
using essai::LundiDeSemaineCoursDEleve;

// Google Test builds a new object for each test, so the courses, links and memberships added in
// one test are not carried by the next.
struct RequetesCoursDEleve : testing::Test, essai::TCoursDEleveEssai {};

TEST_F(RequetesCoursDEleve, EleveQuittantSaClasseApresLaSemaine10) {
  // In class A until Friday of week 10.
  B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1),
           LundiDeSemaineCoursDEleve(10) + 4);
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(10, 12));
  Lien(cours, Classe, B.FClasseA);
  struct TCas {
    int32_t Semaine;
    bool Suit;
  };
  // Week 9 fails because the course only runs from 10 to 12. Week 10 passes because its Monday
  // comes before the Friday on which the pupil leaves. In 11 and 12 the course goes on without
  // him. The single-course query and the course list must agree for each week.
  for (const TCas& cas : {TCas{9, false}, TCas{10, true}, TCas{11, false}, TCas{12, false}}) {
    SCOPED_TRACE(cas.Semaine);
    EXPECT_EQ(R->EleveSuitCoursSemaine(FEleve, cours, 0, cas.Semaine), cas.Suit);
    EXPECT_EQ(
        R->CoursDEleveSemaine(FEleve, cas.Semaine, 0, {}, {EnseignementNormal}).Contains(cours),
        cas.Suit);
  }
  // Over several weeks, one attended week is enough: 10 to 12 includes week 10, while 11 to 12
  // includes none.
  EXPECT_TRUE(R->EleveSuitCoursDansDomaine(FEleve, cours, 0, DomaineSemaines(10, 12)));
  EXPECT_FALSE(R->EleveSuitCoursDansDomaine(FEleve, cours, 0, DomaineSemaines(11, 12)));
  // A course of another class is never his.
  const uint32_t autre = Cours(kJeudiCoursDEleve, DomaineSemaines(10, 12));
  Lien(autre, Classe, B.FClasseB);
  EXPECT_FALSE(R->EleveSuitCoursSemaine(FEleve, autre, 0, 10));
}

TEST_F(RequetesCoursDEleve, CoursAPoserGardeSansVerifierLEleve) {
  B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
  const uint32_t aPoser = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30), 0, APoser);
  Lien(aPoser, Classe, B.FClasseA);
  const uint32_t pose = Cours(kJeudiCoursDEleve, DomaineSemaines(1, 30));
  Lien(pose, Classe, B.FClasseA);
  // The two calls differ only by APoser in the set of states. Both courses belong to the pupil's
  // class and cover weeks 3 and 4, so the state alone decides whether the unplaced one is
  // returned.
  const TypeEnsembleCardinal tous = R->CoursDEleveDansDomaine(
      FEleve, DomaineSemaines(3, 4), 0, {Impose, Pose, APoser}, {}, {EnseignementNormal});
  EXPECT_TRUE(tous.IsEqual({aPoser, pose}));
  const TypeEnsembleCardinal places = R->CoursDEleveDansDomaine(
      FEleve, DomaineSemaines(3, 4), 0, {Impose, Pose}, {}, {EnseignementNormal});
  EXPECT_TRUE(places.IsEqual({pose}));
}

TEST_F(RequetesCoursDEleve, DeuxCoursALaMemePlaceLePremierAnnule) {
  B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
  const uint32_t premier = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(premier, Classe, B.FClasseA);
  const uint32_t second = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(second, Classe, B.FClasseA);
  // The cancellation touches week 5 only. There the place goes to the second course, and in week 6
  // it goes back to the first, although both occupy the slot in both weeks.
  Annulation(premier, cacManuelle, DomaineSemaines(5, 5));
  EXPECT_EQ(R->CoursDEleveALaPlace(FEleve, FPlaces->PlaceAnnee(kLundiCoursDEleve, 5)), second);
  EXPECT_EQ(R->CoursDEleveALaPlace(FEleve, FPlaces->PlaceAnnee(kLundiCoursDEleve, 6)), premier);
  // The second slot of the two-slot course is the same course.
  EXPECT_EQ(R->CoursDEleveALaPlace(FEleve, FPlaces->PlaceAnnee(kLundiCoursDEleve + 1, 6)), premier);
  // Two slots after the start, the two-slot courses are over; a place without a course gives 0.
  EXPECT_EQ(R->CoursDEleveALaPlace(FEleve, FPlaces->PlaceAnnee(kLundiCoursDEleve + 2, 6)), 0u);
  // Both cancelled: the first of the mapping.
  Annulation(second, cacManuelle, DomaineSemaines(5, 5));
  EXPECT_EQ(R->CoursDEleveALaPlace(FEleve, FPlaces->PlaceAnnee(kLundiCoursDEleve, 5)), premier);
}

TEST_F(RequetesCoursDEleve, DomaineEntrePlacesEtCoursEffectifs) {
  B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
  const uint32_t lundi = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(lundi, Classe, B.FClasseA);
  const uint32_t jeudi = Cours(kJeudiCoursDEleve, DomaineSemaines(1, 30));
  Lien(jeudi, Classe, B.FClasseA);
  Annulation(lundi, cacManuelle, DomaineSemaines(6, 6));
  // From Tuesday of week 5 to Monday slot 9 of week 7.
  const uint32_t debut = FPlaces->PlaceAnnee(10, 5);
  const uint32_t fin = FPlaces->PlaceAnnee(9, 7);
  TypeDomaine domaine;
  // The start lies after Monday of week 5, so that session is out; Mondays of weeks 6 and 7
  // remain. The cancellation in week 6 does not count here because the set of cancellation kinds
  // is empty.
  EXPECT_TRUE(R->DomaineEleveDansCoursEntrePlaces(FEleve, lundi, 0, true, {}, debut, fin, domaine));
  EXPECT_EQ(domaine, DomaineSemaines(6, 7));
  // Naming cacManuelle makes the cancelled week drop out, so 6 to 7 shrinks to 7.
  EXPECT_TRUE(R->DomaineEleveDansCoursEntrePlaces(FEleve, lundi, 0, true, {cacManuelle}, debut, fin,
                                                  domaine));
  EXPECT_EQ(domaine, DomaineSemaines(7, 7));
  // Thursday of week 5 comes after the start and Thursday of week 7 after the end, which leaves
  // weeks 5 and 6.
  EXPECT_TRUE(R->DomaineEleveDansCoursEntrePlaces(FEleve, jeudi, 0, true, {}, debut, fin, domaine));
  EXPECT_EQ(domaine, DomaineSemaines(5, 6));
  EXPECT_TRUE(R->CoursDEleveEntrePlaces(FEleve, debut, fin, 0, {}, {EnseignementNormal}, {})
                  .IsEqual({lundi, jeudi}));

  // Between Monday 10h and Wednesday of week 6: the Monday course at 10h is
  // left out when it is cancelled that week, the Thursday one is not there.
  const TDateTime lundi6 = LundiDeSemaineCoursDEleve(6);
  // Dates count in days: 9.0 / 24 is 9h on Monday and 2.5 is noon on Wednesday. With no
  // cancellation kind named, the Monday course still counts although it is cancelled in week 6;
  // the next call names the kind and finds nothing.
  EXPECT_TRUE(R->CoursEffectifsDEleveEntreDates(FEleve, {}, 0, {}, {EnseignementNormal},
                                                lundi6 + 9.0 / 24, lundi6 + 2.5)
                  .IsEqual({lundi}));
  EXPECT_EQ(R->CoursEffectifsDEleveEntreDates(FEleve, {cacManuelle}, 0, {}, {EnseignementNormal},
                                              lundi6 + 9.0 / 24, lundi6 + 2.5)
                .Count(),
            0);
}

TEST_F(RequetesCoursDEleve, ElevePasseDUnePartieAUneAutreLeMemeJour) {
  const uint32_t autre = B.Eleve("Durand");
  // Wednesday of week 10. The first pupil's stay in A1 ends on the same day as his stay in A2
  // begins, so both memberships cover that day, and this is what counts as a conflict. The other
  // pupil's stay in A1 ends on Tuesday, so no day is shared.
  const TDateTime bascule = LundiDeSemaineCoursDEleve(10) + 2;
  B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
  B.Membre(FEleve, PartieDivision, B.FA1, LundiDeSemaineCoursDEleve(1), bascule);
  B.Membre(FEleve, PartieDivision, B.FA2, bascule);
  // The other pupil changes the next day: his memberships do not touch.
  B.Membre(autre, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
  B.Membre(autre, PartieDivision, B.FA1, LundiDeSemaineCoursDEleve(1), bascule - 1);
  B.Membre(autre, PartieDivision, B.FA2, bascule);
  const uint32_t cours = Cours(kJeudiCoursDEleve, DomaineSemaines(1, 30));
  Lien(cours, PartieDivision, B.FA1);
  Lien(cours, PartieDivision, B.FA2);

  TypeRessourcesEleveDansCours ressources;
  bool conflit = false;
  // This form succeeds despite the conflict: it returns both parts and reports the overlap through
  // conflit. The SansConflit form fails on the same data and hands back an empty list.
  EXPECT_TRUE(R->RessourcesDEleveDansCours(cours, FEleve, 0, DomaineSemaines(10, 10), false, false,
                                           ressources, conflit));
  EXPECT_TRUE(conflit);
  EXPECT_EQ(ressources.size(), 2u);
  EXPECT_FALSE(R->RessourcesDEleveDansCoursSansConflit(cours, FEleve, 0, DomaineSemaines(10, 10),
                                                       ressources, conflit));
  EXPECT_TRUE(conflit);
  EXPECT_TRUE(ressources.empty());

  // The answer goes by week, not by day: on Thursday of week 10 this pupil is already in A2, yet
  // A1 is returned as well because he was in it earlier that week.
  EXPECT_TRUE(R->RessourcesDEleveDansCoursSansConflit(cours, autre, 0, DomaineSemaines(10, 10),
                                                      ressources, conflit));
  EXPECT_FALSE(conflit);
  // ASSERT stops the test here on a wrong size, before the indexed reads below could run past the
  // end of the vector.
  ASSERT_EQ(ressources.size(), 2u);
  EXPECT_EQ(ressources[0].Numero, B.FA1);
  EXPECT_EQ(ressources[1].Numero, B.FA2);
  // Limited to one resource: two fail.
  EXPECT_FALSE(R->RessourcesDEleveDansCours(cours, autre, 0, DomaineSemaines(10, 10), false, true,
                                            ressources, conflit));
  // Outside week 10 only one part is his.
  EXPECT_TRUE(R->RessourcesDEleveDansCours(cours, autre, 0, DomaineSemaines(12, 12), false, true,
                                           ressources, conflit));
  ASSERT_EQ(ressources.size(), 1u);
  EXPECT_EQ(ressources[0].Numero, B.FA2);
  // The resource carries the weeks that were asked for, 12 to 12, not the whole span of the link
  // or of the membership.
  EXPECT_EQ(ressources[0].Domaine, DomaineSemaines(12, 12));
  TypeEnsemblesRessources ensembles;
  EXPECT_TRUE(R->RessourcesDEleveSurCours(cours, autre, 0, DomaineSemaines(5, 12), ensembles));
  EXPECT_TRUE(ensembles[PartieDivision].IsEqual({B.FA1, B.FA2}));
  // The pupil is in class A, but the course is linked to parts only. The sets hold what joins him
  // to the course, not all his memberships.
  EXPECT_EQ(ensembles[Classe].Count(), 0);
}

TEST_F(RequetesCoursDEleve, MatiereDuCoursPourEleve) {
  const uint32_t francais = Matiere("Français");
  const uint32_t maths = Matiere("Maths");
  const uint32_t physique = Matiere("Physique");
  B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
  B.Membre(FEleve, PartieDivision, B.FA1, LundiDeSemaineCoursDEleve(1));
  struct TCas {
    const char* Nom;
    uint32_t MatiereClasse, MatierePartie, Attendue;
  };
  // The pupil is reached through both his class and his part. Two different link subjects cannot
  // settle the matter, so the course's physique is used. When both links say maths, maths wins
  // over physique. Links with subject 0 fall back on the course.
  const TCas cas[] = {
      {"two subjects: the course's own", francais, maths, physique},
      {"one subject through both", maths, maths, maths},
      {"links without a subject: the course's", 0, 0, physique},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Each case adds another course at the same place. The query goes by course number, so courses
    // from earlier cases do not disturb it.
    const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30), physique);
    Lien(cours, Classe, B.FClasseA, DomaineSemaines(1, 30), c.MatiereClasse);
    Lien(cours, PartieDivision, B.FA1, DomaineSemaines(1, 30), c.MatierePartie);
    EXPECT_EQ(R->MatiereDuCoursPourEleve(cours, FEleve, 0, DomaineSemaines(4, 4)), c.Attendue);
  }
  // A course the pupil does not attend has no subject for him.
  const uint32_t autre = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30), physique);
  Lien(autre, Classe, B.FClasseB);
  EXPECT_EQ(R->MatiereDuCoursPourEleve(autre, FEleve, 0, DomaineSemaines(4, 4)), 0u);
}

TEST_F(RequetesCoursDEleve, ElevesDeCoursEntreDates) {
  const uint32_t autre = B.Eleve("Durand");
  const uint32_t troisieme = B.Eleve("Petit");
  B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
  B.Membre(autre, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1), LundiDeSemaineCoursDEleve(3));
  B.Membre(troisieme, Classe, B.FClasseB, LundiDeSemaineCoursDEleve(1));
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(cours, Classe, B.FClasseA);
  // The second pupil leaves on Monday of week 3: a range from week 5 misses him, while one from
  // week 2 catches him, since being there for part of the range is enough. The third pupil is in
  // class B, which has no link to the course.
  EXPECT_TRUE(R->ElevesDeCoursEntreDates(cours, 0, LundiDeSemaineCoursDEleve(5),
                                         LundiDeSemaineCoursDEleve(6))
                  .IsEqual({FEleve}));
  EXPECT_TRUE(R->ElevesDeCoursEntreDates(cours, 0, LundiDeSemaineCoursDEleve(2),
                                         LundiDeSemaineCoursDEleve(6))
                  .IsEqual({FEleve, autre}));
}

struct RessourcesDuCoursPourEleve : testing::Test, essai::TRessourcesEssai {
  // RessourcesDuCoursPourEleve throws on a query object that has not been given these course
  // queries, so they are attached before any test body runs.
  RessourcesDuCoursPourEleve() { R->AttacherRequetesCours(FRequetesCours, FCoursDeRessource); }
};

// The pupil joins class A in week 11; the course has one teacher before and
// another after, a room all year and a group of parts A1 and B1 from week 11.
TEST_F(RessourcesDuCoursPourEleve, SelonLeGenreLesSemainesEtLesCompositions) {
  B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(11));
  const uint32_t avant = NouveauProfesseur("Avant");
  const uint32_t apres = NouveauProfesseur("Apres");
  const uint32_t salle = NouvelleSalle("S1");
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(cours, Classe, B.FClasseA, DomaineSemaines(1, 30));
  Lien(cours, Professeur, avant, DomaineSemaines(1, 10));
  Lien(cours, Professeur, apres, DomaineSemaines(11, 30));
  Lien(cours, Salle, salle, DomaineSemaines(1, 30));
  Lien(cours, Groupe, B.FGroupe, DomaineSemaines(11, 30));
  using Numeros = std::vector<uint32_t>;
  // Genre is the kind asked for, and Compositions tells whether a group also brings its parts. The
  // lists are the exact numbers expected for each kind; an empty one means that nothing of that
  // kind may appear.
  struct TCas {
    const char* Nom;
    TypeGenreRessource Genre;
    bool Compositions;
    TypeDomaine Semaines;
    Numeros Professeurs, Groupes, Classes, Parties, Salles;
  };
  // The weeks asked for are first limited by membership: 1 to 30 becomes 11 to 30 for this pupil,
  // so the teacher of weeks 1 to 10 is left out, and 5 to 10 leaves nothing. Compositions matters
  // for groups, whereas asking for classes brings the group and its parts even when it is false.
  const TCas cas[] = {
      {"teachers of his weeks only",
       Professeur,
       false,
       DomaineSemaines(1, 30),
       {apres},
       {},
       {},
       {},
       {}},
      {"before he joins: none", Professeur, false, DomaineSemaines(5, 10), {}, {}, {}, {}, {}},
      {"rooms", Salle, false, DomaineSemaines(1, 30), {}, {}, {}, {}, {salle}},
      {"groups without their parts",
       Groupe,
       false,
       DomaineSemaines(1, 30),
       {},
       {B.FGroupe},
       {},
       {},
       {}},
      {"groups with their parts",
       Groupe,
       true,
       DomaineSemaines(1, 30),
       {},
       {B.FGroupe},
       {},
       {B.FA1, B.FB1},
       {}},
      {"classes bring groups and parts",
       Classe,
       false,
       DomaineSemaines(1, 30),
       {},
       {B.FGroupe},
       {B.FClasseA},
       {B.FA1, B.FB1},
       {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeEnsemblesRessources ensembles;
    ensembles[Salle].Add(999);  // emptied first
    // The false before the sets asks for a fresh result. Number 999 must vanish from the rooms
    // even in the cases that ask for teachers, so kinds that were not requested are cleared too.
    R->RessourcesDuCoursPourEleve(cours, FEleve, c.Genre, c.Compositions, 0, c.Semaines, false,
                                  ensembles);
    EXPECT_EQ(ensembles[Professeur].Items(), c.Professeurs);
    EXPECT_EQ(ensembles[Groupe].Items(), c.Groupes);
    EXPECT_EQ(ensembles[Classe].Items(), c.Classes);
    EXPECT_EQ(ensembles[PartieDivision].Items(), c.Parties);
    EXPECT_EQ(ensembles[Salle].Items(), c.Salles);
  }
  // Kept sets only grow.
  TypeEnsemblesRessources ensembles;
  // This teacher's weeks end before the pupil joins, so the query would not find him. He can only
  // be in the result because the last flag, now true, keeps what was there.
  ensembles[Professeur].Add(avant);
  R->RessourcesDuCoursPourEleve(cours, FEleve, Professeur, false, 0, DomaineSemaines(1, 30), true,
                                ensembles);
  EXPECT_EQ(ensembles[Professeur].Items(), (Numeros{avant, apres}));
  // A pupil of another class meets nothing in the course.
  const uint32_t autre = B.Eleve("Durand");
  B.Membre(autre, Classe, B.FClasseB, LundiDeSemaineCoursDEleve(1));
  // The sets still hold two teachers from the call before. A count of 0 therefore shows both that
  // they were cleared and that nothing was found for this pupil.
  R->RessourcesDuCoursPourEleve(cours, autre, Professeur, false, 0, DomaineSemaines(1, 30), false,
                                ensembles);
  EXPECT_EQ(ensembles[Professeur].Count(), 0);
}

TEST_F(RessourcesDuCoursPourEleve, SansLesRequetesDesCoursUneErreur) {
  B.Membre(FEleve, Classe, B.FClasseA, LundiDeSemaineCoursDEleve(1));
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(cours, Classe, B.FClasseA);
  // Built on the same tables as R, but AttacherRequetesCours is not called on it. Asking for
  // resources must then throw rather than return empty sets.
  auto seules =
      CreerPossede<TRequetesCoursDEleve>(B.FAnnee, *FPlaces, *FSubstituts, *B.FRequetes, FLiens,
                                         B.FParties, FCours, B.FBase->Table<TXiMatiere>());
  TypeEnsemblesRessources ensembles;
  EXPECT_ANY_THROW(seules->RessourcesDuCoursPourEleve(cours, FEleve, Professeur, false, 0,
                                                      DomaineSemaines(1, 30), false, ensembles));
  // The course dates read with or without the course queries agree.
  for (int32_t semaine : {0, 1, 4, 30, 31}) {
    SCOPED_TRACE(semaine);
    EXPECT_EQ(seules->DateDeCoursEnSemaine(cours, semaine),
              R->DateDeCoursEnSemaine(cours, semaine));
  }
  // Agreement alone would also pass if both objects were wrong in the same way, so week 4 is
  // compared with its known Monday.
  EXPECT_EQ(R->DateDeCoursEnSemaine(cours, 4), LundiDeSemaineCoursDEleve(4));
}

// The school base gives its pupil course queries the course queries.
TEST(CoursDEleveDeLaBase, LesRessourcesDUnCoursPourLEleve) {
  essai::TBaseXiMrvEssai base;
  const uint32_t classe = base.NouvelleClasse("3A");
  const uint32_t eleve = base.NouvelEleve("Martin");
  base.Membre(eleve, Classe, classe);
  const uint32_t salle = base.NouvelleSalle("S1");
  const uint32_t cours = base.NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 30));
  base.Lien(cours, Classe, classe);
  base.Lien(cours, Salle, salle);
  // Nothing is attached by hand here. If the base handed out the object without its course
  // queries, the call below would throw, as in the test above, instead of finding the room.
  auto& coursDEleve = base.Requetes<TRequetesCoursDEleve>();
  TypeEnsemblesRessources ensembles;
  coursDEleve.RessourcesDuCoursPourEleve(cours, eleve, Salle, false, 0,
                                         essai::SemainesBaseXiMrv(1, 30), false, ensembles);
  EXPECT_EQ(ensembles[Salle].Items(), std::vector<uint32_t>{salle});
  EXPECT_EQ(coursDEleve.DateDeCoursEnSemaine(cours, 2), essai::LundiBaseXiMrv(2));
}

}  // namespace
}  // namespace calvane
