#include <gtest/gtest.h>

#include "schooldata/tests/cours/CoursDEleveEssai.h"

namespace calvane {
namespace {

using essai::kJeudiCoursDEleve;
using essai::kLundiCoursDEleve;
using essai::LundiDeSemaineCoursDEleve;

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
  for (const TCas& cas : {TCas{9, false}, TCas{10, true}, TCas{11, false}, TCas{12, false}}) {
    SCOPED_TRACE(cas.Semaine);
    EXPECT_EQ(R->EleveSuitCoursSemaine(FEleve, cours, 0, cas.Semaine), cas.Suit);
    EXPECT_EQ(
        R->CoursDEleveSemaine(FEleve, cas.Semaine, 0, {}, {EnseignementNormal}).Contains(cours),
        cas.Suit);
  }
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
  Annulation(premier, cacManuelle, DomaineSemaines(5, 5));
  EXPECT_EQ(R->CoursDEleveALaPlace(FEleve, FPlaces->PlaceAnnee(kLundiCoursDEleve, 5)), second);
  EXPECT_EQ(R->CoursDEleveALaPlace(FEleve, FPlaces->PlaceAnnee(kLundiCoursDEleve, 6)), premier);
  // The second slot of the two-slot course is the same course.
  EXPECT_EQ(R->CoursDEleveALaPlace(FEleve, FPlaces->PlaceAnnee(kLundiCoursDEleve + 1, 6)), premier);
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
  EXPECT_TRUE(R->DomaineEleveDansCoursEntrePlaces(FEleve, lundi, 0, true, {}, debut, fin, domaine));
  EXPECT_EQ(domaine, DomaineSemaines(6, 7));
  EXPECT_TRUE(R->DomaineEleveDansCoursEntrePlaces(FEleve, lundi, 0, true, {cacManuelle}, debut, fin,
                                                  domaine));
  EXPECT_EQ(domaine, DomaineSemaines(7, 7));
  EXPECT_TRUE(R->DomaineEleveDansCoursEntrePlaces(FEleve, jeudi, 0, true, {}, debut, fin, domaine));
  EXPECT_EQ(domaine, DomaineSemaines(5, 6));
  EXPECT_TRUE(R->CoursDEleveEntrePlaces(FEleve, debut, fin, 0, {}, {EnseignementNormal}, {})
                  .IsEqual({lundi, jeudi}));

  // Between Monday 10h and Wednesday of week 6: the Monday course at 10h is
  // left out when it is cancelled that week, the Thursday one is not there.
  const TDateTime lundi6 = LundiDeSemaineCoursDEleve(6);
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
  EXPECT_TRUE(R->RessourcesDEleveDansCours(cours, FEleve, 0, DomaineSemaines(10, 10), false, false,
                                           ressources, conflit));
  EXPECT_TRUE(conflit);
  EXPECT_EQ(ressources.size(), 2u);
  EXPECT_FALSE(R->RessourcesDEleveDansCoursSansConflit(cours, FEleve, 0, DomaineSemaines(10, 10),
                                                       ressources, conflit));
  EXPECT_TRUE(conflit);
  EXPECT_TRUE(ressources.empty());

  EXPECT_TRUE(R->RessourcesDEleveDansCoursSansConflit(cours, autre, 0, DomaineSemaines(10, 10),
                                                      ressources, conflit));
  EXPECT_FALSE(conflit);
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
  EXPECT_EQ(ressources[0].Domaine, DomaineSemaines(12, 12));
  TypeEnsemblesRessources ensembles;
  EXPECT_TRUE(R->RessourcesDEleveSurCours(cours, autre, 0, DomaineSemaines(5, 12), ensembles));
  EXPECT_TRUE(ensembles[PartieDivision].IsEqual({B.FA1, B.FA2}));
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
  const TCas cas[] = {
      {"two subjects: the course's own", francais, maths, physique},
      {"one subject through both", maths, maths, maths},
      {"links without a subject: the course's", 0, 0, physique},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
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
  EXPECT_TRUE(R->ElevesDeCoursEntreDates(cours, 0, LundiDeSemaineCoursDEleve(5),
                                         LundiDeSemaineCoursDEleve(6))
                  .IsEqual({FEleve}));
  EXPECT_TRUE(R->ElevesDeCoursEntreDates(cours, 0, LundiDeSemaineCoursDEleve(2),
                                         LundiDeSemaineCoursDEleve(6))
                  .IsEqual({FEleve, autre}));
}

}  // namespace
}  // namespace calvane
