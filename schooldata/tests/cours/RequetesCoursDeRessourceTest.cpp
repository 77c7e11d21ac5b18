/*
 * Checks how courses are found from a resource (on a date, in a week or over a span of weeks) and
 * what a course then means for that resource: its alternation, subject, links and duration. The
 * tests create courses and dated links in the shared test base and query FCoursDeRessource,
 * filtering by course status where the call takes one. Two ideas return throughout: a link counts
 * only if it meets the weeks asked, and classes and parts may reach each other's courses,
 * depending on the method and its flags.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/cours/CoursUtiliseRessource.h"
#include "schooldata/tests/ressources/RessourcesEssai.h"

namespace calvane {
namespace {

using essai::LundiDeSemaineCoursDEleve;

using essai::kJeudiCoursDEleve;
using essai::kLundiCoursDEleve;
using Numeros = std::vector<uint32_t>;

// The status filter used by most queries here; a replacement is seen only by a test that adds its
// status.
const TypeEnsembleStatut kNormaux{EnseignementNormal};

// Sets up neither calendars nor modality queries, so the closed-period and co-teaching checks
// cannot be called from these tests.
struct RequetesCoursDeRessource : testing::Test, essai::TRessourcesEssai {
  // The whole record is written back, so the change must start from the stored copy, as it does
  // here, or other fields would be lost.
  void Modifier(uint32_t ACours, const std::function<void(TypeCours&)>& AChanger) {
    TypeCours cours = FCours.Donnees(ACours);
    AChanger(cours);
    FCours.Modifier(ACours, cours);
  }
  // A predefined alternation must also be registered under its origin, or the queries could not
  // tell which row plays that role; a user's own is only created. The name comes from the origin
  // alone, so rows are told apart by the number returned.
  uint32_t Alternance(TypeOrigineCreationAlternance AOrigine, uint32_t ANumerateur) {
    auto& alternances = B.FBase->Table<TXiAlternance>();
    const uint32_t numero = alternances.Creer(
        TypeAlternance{0, AOrigine, "A" + std::to_string(AOrigine), ANumerateur, {}, {}});
    if (AOrigine != OCA_Utilisateur) alternances.DefinirAlternancePredefinie(AOrigine, numero);
    return numero;
  }
  // Shortens the date query to what varies between cases: normal courses only, with the last
  // argument left empty.
  Numeros ALaDate(TypeGenreRessource AGenre, uint32_t ANumero, TDateTime ADate) {
    return FCoursDeRessource.CoursDeRessourceALaDate(AGenre, ANumero, ADate, kNormaux, {});
  }
};

// Both courses of class A run over weeks 1 to 30, one on Monday and one on Thursday. A date finds
// a course only if its week and its day fit and the day is neither closed nor outside the year.
// Class B's course must never appear.
TEST_F(RequetesCoursDeRessource, CoursesOfAClassOnADateAndClosedDays) {
  const uint32_t lundi = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(lundi, Classe, B.FClasseA);
  const uint32_t jeudi = Cours(kJeudiCoursDEleve, DomaineSemaines(1, 30));
  Lien(jeudi, Classe, B.FClasseA);
  const uint32_t autreClasse = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(autreClasse, Classe, B.FClasseB);
  // The holiday takes the Monday of week 5 only: the Thursday course of that week is still found.
  G.AjouterFerie(Jour(5, 0), Jour(5, 0), "Férié");
  struct {
    TDateTime Date;
    Numeros Cours;
  } cas[] = {
      {Jour(3, 0), {lundi}}, {Jour(3, 0) + 0.4, {lundi}},  // the time of day plays no part
      {Jour(3, 3), {jeudi}}, {Jour(3, 1), {}},
      {Jour(3, 5), {}},                          // Saturday
      {Jour(5, 0), {}},                          // bank holiday
      {Jour(5, 3), {jeudi}}, {Jour(31, 0), {}},  // after the course's weeks
      {Jour(1, 0) - 7, {}},                      // before the year
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Date);
    EXPECT_EQ(ALaDate(Classe, B.FClasseA, c.Date), c.Cours);
  }
  // Only the Thursday place is allowed, so the Monday query comes back empty although a course
  // takes place that day.
  TypeEnsembleCardinal places;
  places.Add(kJeudiCoursDEleve);
  EXPECT_EQ(FCoursDeRessource.CoursDeRessourceALaDateAuxPlaces(Classe, B.FClasseA, Jour(3, 0),
                                                               kNormaux, {}, places),
            Numeros{});
  EXPECT_EQ(FCoursDeRessource.CoursDeRessourceALaDateAuxPlaces(Classe, B.FClasseA, Jour(3, 3),
                                                               kNormaux, {}, places),
            Numeros{jeudi});
}

// Both courses are cancelled in week 3, but only the history cancellation removes its course from
// the results; the manually cancelled one stays. In week 4 both are back.
TEST_F(RequetesCoursDeRessource, AHistoryCancellationHidesTheCourseOfThatWeekOnly) {
  const uint32_t historique = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(historique, Classe, B.FClasseA);
  const uint32_t manuel = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(manuel, Classe, B.FClasseA);
  Annulation(historique, cacHistorique, DomaineSemaines(3, 3));
  Annulation(manuel, cacManuelle, DomaineSemaines(3, 3));
  EXPECT_EQ(ALaDate(Classe, B.FClasseA, Jour(3, 0)), Numeros{manuel});
  EXPECT_EQ(ALaDate(Classe, B.FClasseA, Jour(4, 0)), (Numeros{historique, manuel}));
  // The date given is the Friday of week 3, yet the Monday course is found: this query takes the
  // whole week around the date.
  EXPECT_EQ(FCoursDeRessource.CoursActifsDeRessourceEnSemaine(Classe, B.FClasseA, Jour(3, 4),
                                                              kNormaux, {}),
            Numeros{manuel});
}

// By default a class finds the courses of its parts, and a part those of its class. The two final
// flags cut one direction each: the last one stops the class from reaching its parts' courses, the
// one before it stops the part from reaching its class's.
TEST_F(RequetesCoursDeRessource, AClassSeesItsPartsCoursesAndAPartItsClasss) {
  const uint32_t dePartie = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(dePartie, PartieDivision, B.FA1, DomaineSemaines(1, 30));
  // Three places further on still falls on the Monday, as both courses are found for the same
  // date, but keeps the two courses from sharing a place.
  const uint32_t deClasse = Cours(kLundiCoursDEleve + 3, DomaineSemaines(1, 30));
  Lien(deClasse, Classe, B.FClasseA, DomaineSemaines(1, 30));
  const TDateTime lundi = Jour(3, 0);
  EXPECT_TRUE(
      FCoursDeRessource
          .CoursDeRessourceEtLieesALaDate({}, Classe, B.FClasseA, lundi, kNormaux, {}, false, false)
          .IsEqual({dePartie, deClasse}));
  EXPECT_TRUE(
      FCoursDeRessource
          .CoursDeRessourceEtLieesALaDate({}, Classe, B.FClasseA, lundi, kNormaux, {}, false, true)
          .IsEqual({deClasse}));
  EXPECT_TRUE(FCoursDeRessource
                  .CoursDeRessourceEtLieesALaDate({}, PartieDivision, B.FA1, lundi, kNormaux, {},
                                                  false, false)
                  .IsEqual({dePartie, deClasse}));
  EXPECT_TRUE(FCoursDeRessource
                  .CoursDeRessourceEtLieesALaDate({}, PartieDivision, B.FA1, lundi, kNormaux, {},
                                                  true, false)
                  .IsEqual({dePartie}));
  // Over weeks: part A2 sees the class's course only.
  EXPECT_TRUE(FCoursDeRessource
                  .CoursDeRessource({}, PartieDivision, B.FA2, DomaineSemaines(1, 52), kNormaux, {},
                                    false, false)
                  .IsEqual({deClasse}));
  // Both links end in week 30, so weeks 31 to 52 find nothing.
  EXPECT_TRUE(FCoursDeRessource
                  .CoursDeRessource({}, Classe, B.FClasseA, DomaineSemaines(31, 52), kNormaux, {},
                                    false, false)
                  .IsEqual({}));
  // Only part A1 is linked to this course; its class is worked out from the part.
  EXPECT_TRUE(
      FCoursDeRessource.ClassesDeCours(dePartie, DomaineSemaines(1, 52)).IsEqual({B.FClasseA}));
}

// When asked to simplify, the method returns 0 if the alternation adds nothing to the course's
// period. With h that happens for SemaineAB over the full year, and with q1 for SemaineA. The
// user's own alternation is kept as it is.
TEST_F(RequetesCoursDeRessource, AnAlternationThatRepeatsTheCoursesPeriodSimplifiesToZero) {
  const uint32_t h = Alternance(OCA_Pre_H, 1), q1 = Alternance(OCA_Pre_Q1, 1),
                 perso = Alternance(OCA_Utilisateur, 3);
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 52));
  Lien(cours, Classe, B.FClasseA);
  // In the second case potential weeks 1 to 40 fall short of the 52 asked, so h is kept although
  // the period is the same as in the first.
  struct {
    TypeGenrePeriode Periode;
    uint32_t Alternance;
    TypeDomaine Potentiel;
    uint32_t Simplifiee;
  } cas[] = {
      {SemaineAB, h, DomaineSemaines(1, 52), 0},
      {SemaineAB, h, DomaineSemaines(1, 40), h},
      {SemaineAB, q1, DomaineSemaines(1, 52), q1},
      {SemaineA, q1, DomaineSemaines(1, 52), 0},
      {SemaineB, q1, DomaineSemaines(1, 52), q1},
      {SemaineAB, perso, DomaineSemaines(1, 52), perso},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.Periode) << " " << c.Alternance);
    Modifier(cours, [&](TypeCours& ACours) {
      ACours.Periode = c.Periode;
      ACours.NumeroAlternance = c.Alternance;
      ACours.DomainePotentiel = c.Potentiel;
    });
    EXPECT_EQ(FCoursDeRessource.AlternanceDeCoursPourRessource(
                  {}, cours, true, DomaineSemaines(1, 52), B.FClasseA, Classe),
              c.Simplifiee);
    // Without simplification the alternation stored in the course comes back in each case.
    EXPECT_EQ(FCoursDeRessource.AlternanceDeCoursPourRessource(
                  {}, cours, false, DomaineSemaines(1, 52), B.FClasseA, Classe),
              c.Alternance);
  }
  // A class that is not in the course gets no alternation.
  EXPECT_EQ(FCoursDeRessource.AlternanceDeCoursPourRessource(
                {}, cours, false, DomaineSemaines(1, 52), B.FClasseB, Classe),
            0u);
}

// A teacher's own subject wins only if his links in the weeks asked name exactly one. With two
// different ones, or none, he gets the course's subject, and with no link in those weeks he gets
// 0. Classes and parts get the course's subject.
TEST_F(RequetesCoursDeRessource, TheSubjectACourseCarriesForEachResource) {
  const uint32_t francais = Matiere("Français"), latin = Matiere("Latin"), grec = Matiere("Grec");
  const uint32_t seul = NouveauProfesseur("Seul"), doubleLien = NouveauProfesseur("Double"),
                 sansLien = NouveauProfesseur("SansLien"), absent = NouveauProfesseur("Absent");
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30), francais);
  Lien(cours, Classe, B.FClasseA);
  Lien(cours, Professeur, seul, DomaineSemaines(1, 30), latin);
  Lien(cours, Professeur, doubleLien, DomaineSemaines(1, 30), latin);
  Lien(cours, Professeur, doubleLien, DomaineSemaines(1, 30), grec);
  Lien(cours, Professeur, sansLien);
  const TypeDomaine annee = DomaineSemaines(1, 52);
  // The teacher linked with both Latin and Greek falls back to French, the course's own. Part A1
  // is not linked itself but gets French through class A.
  struct {
    TypeGenreRessource Genre;
    uint32_t Numero;
    uint32_t Matiere;
  } cas[] = {
      {Professeur, seul, latin},        {Professeur, doubleLien, francais},
      {Professeur, sansLien, francais}, {Professeur, absent, 0},
      {Classe, B.FClasseA, francais},   {PartieDivision, B.FA1, francais},
      {Classe, B.FClasseB, 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << int(c.Genre) << "/" << c.Numero);
    EXPECT_EQ(FCoursDeRessource.MatiereDeCoursPourRessource({}, cours, annee, c.Numero, c.Genre),
              c.Matiere);
  }
  // A class collects its teachers' own subjects; when none meets the weeks
  // asked, the course's own.
  std::vector<uint32_t> liste;
  // The teachers' subjects are linked over weeks 1 to 30, so none meets weeks 40 to 45 and the
  // list falls back to the course's subject.
  FCoursDeRessource.MatieresDeCoursPourRessource({}, cours, liste, DomaineSemaines(40, 45), false,
                                                 B.FClasseA, Classe);
  EXPECT_EQ(liste, Numeros{francais});
  liste.clear();
  FCoursDeRessource.MatieresDeCoursPourRessource({}, cours, liste, annee, false, B.FClasseA,
                                                 Classe);
  // One entry for each link that names a subject, duplicates kept: Latin for the first teacher,
  // then Latin and Greek for the second.
  EXPECT_EQ(liste, (Numeros{latin, latin, grec}));
  liste.clear();
  // The flag adds the course's own subject after those of the teachers.
  FCoursDeRessource.MatieresDeCoursPourRessource({}, cours, liste, annee, true, B.FClasseA, Classe);
  EXPECT_EQ(liste, (Numeros{latin, latin, grec, francais}));
  // Here an unknown course raises, where other queries, such as DureeDeCoursPourRessource, answer
  // with an empty value.
  EXPECT_THROW(FCoursDeRessource.MatieresDeCoursPourRessource({}, 999, liste, annee, false, seul,
                                                              Professeur),
               EExceptionArticleInexistant);
  EXPECT_TRUE(FCoursDeRessource.MatieresDeRessource({}, Professeur, doubleLien, kNormaux, annee)
                  .IsEqual({francais}));
  // A teacher counts on the weeks asked alone: none of his links meets them, no subject; one
  // of two does, its subject.
  const uint32_t parPeriodes = NouveauProfesseur("ParPeriodes");
  Lien(cours, Professeur, parPeriodes, DomaineSemaines(1, 10), latin);
  // The two links leave a gap: weeks 20 to 25 meet the second alone and give Greek, while weeks 12
  // to 18 meet neither and give 0, not the course's subject.
  Lien(cours, Professeur, parPeriodes, DomaineSemaines(20, 30), grec);
  EXPECT_EQ(FCoursDeRessource.MatiereDeCoursPourRessource({}, cours, DomaineSemaines(40, 45), seul,
                                                          Professeur),
            0u);
  EXPECT_EQ(FCoursDeRessource.MatiereDeCoursPourRessource({}, cours, DomaineSemaines(20, 25),
                                                          parPeriodes, Professeur),
            grec);
  EXPECT_EQ(FCoursDeRessource.MatiereDeCoursPourRessource({}, cours, DomaineSemaines(12, 18),
                                                          parPeriodes, Professeur),
            0u);
  // Over his courses, each one's subject for him on the weeks asked.
  const uint32_t autre = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30), francais);
  Lien(autre, Professeur, parPeriodes, DomaineSemaines(1, 30), latin);
  // Over the year the first course meets both links, Latin and Greek, and so gives French; the
  // second gives Latin.
  EXPECT_TRUE(FCoursDeRessource.MatieresDeRessource({}, Professeur, parPeriodes, kNormaux, annee)
                  .IsEqual({francais, latin}));
  // In weeks 20 to 25 the first course has only its Greek link left, so French disappears from the
  // result.
  EXPECT_TRUE(
      FCoursDeRessource
          .MatieresDeRessource({}, Professeur, parPeriodes, kNormaux, DomaineSemaines(20, 25))
          .IsEqual({latin, grec}));
  EXPECT_TRUE(
      FCoursDeRessource
          .MatieresDeRessource({}, Professeur, parPeriodes, kNormaux, DomaineSemaines(40, 45))
          .IsEqual({}));
}

// A teacher's courses give him the subject his links meeting the weeks name when they name one
// alone, else their own; a child its own, whatever his link names; a parent nothing by itself.
TEST_F(RequetesCoursDeRessource, SubjectsOfATeachersCoursesOverWeeksAndStatuses) {
  const uint32_t francais = Matiere("Francais"), latin = Matiere("Latin"), grec = Matiere("Grec"),
                 chant = Matiere("Chant"), danse = Matiere("Danse"), histoire = Matiere("Histoire");
  const uint32_t professeur = NouveauProfesseur("P");
  // Gives Latin while weeks 1 to 10 are met. Later the course is left out altogether, since this
  // teacher has no other link in it.
  const uint32_t nommeTot = Cours(kLundiCoursDEleve, DomaineSemaines(1, 40), francais);
  Lien(nommeTot, Professeur, professeur, DomaineSemaines(1, 10), latin);
  const uint32_t deuxNoms = Cours(kJeudiCoursDEleve, DomaineSemaines(1, 40), francais);
  Lien(deuxNoms, Professeur, professeur, DomaineSemaines(1, 52), latin);
  Lien(deuxNoms, Professeur, professeur, DomaineSemaines(1, 52), grec);
  const uint32_t sansNom = Cours(kLundiCoursDEleve + 2, DomaineSemaines(1, 40), chant);
  Lien(sansNom, Professeur, professeur, DomaineSemaines(1, 52));
  // Greek is the father's subject and also the one its link names, yet it is in none of the
  // expected lists, which shows that a father contributes nothing.
  const uint32_t pere = Cours(kJeudiCoursDEleve + 2, DomaineSemaines(1, 40), grec);
  Modifier(pere, [](TypeCours& ACours) { ACours.Parente = CoursPere; });
  Lien(pere, Professeur, professeur, DomaineSemaines(1, 52), grec);
  const uint32_t fils = Cours(kJeudiCoursDEleve + 2, DomaineSemaines(1, 40), danse);
  Modifier(fils, [&](TypeCours& ACours) {
    ACours.Parente = CoursFils;
    ACours.NumeroCoursPere = pere;
  });
  // The link names Latin but the child keeps its own subject, so Danse is what each case expects.
  Lien(fils, Professeur, professeur, DomaineSemaines(1, 52), latin);
  const uint32_t remplacement = Cours(kLundiCoursDEleve + 4, DomaineSemaines(1, 40), histoire);
  Modifier(remplacement, [](TypeCours& ACours) { ACours.StatutCours = EnseignementRemplacement; });
  // The replacement's link starts in week 30. Allowing its status is therefore not enough: weeks
  // 25 to 35 bring in Histoire, weeks 1 to 5 do not.
  Lien(remplacement, Professeur, professeur, DomaineSemaines(30, 40));
  const TypeEnsembleStatut avecRemplacements{EnseignementNormal, EnseignementRemplacement};
  struct {
    const char* Nom;
    TypeEnsembleStatut Statuts;
    TypeDomaine Semaines;
    Numeros Matieres;
  } cas[] = {
      {"every week", kNormaux, DomaineSemaines(1, 52), {latin, francais, chant, danse}},
      {"after the first link", kNormaux, DomaineSemaines(20, 25), {francais, chant, danse}},
      {"with replacements",
       avecRemplacements,
       DomaineSemaines(25, 35),
       {francais, chant, danse, histoire}},
      {"replacements off their weeks",
       avecRemplacements,
       DomaineSemaines(1, 5),
       {latin, francais, chant, danse}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    Numeros matieres =
        FCoursDeRessource.MatieresDeRessource({}, Professeur, professeur, c.Statuts, c.Semaines)
            .Items();
    // Sorted on both sides because only the content is being checked, not the order in which
    // subjects are collected.
    std::sort(matieres.begin(), matieres.end());
    Numeros attendues = c.Matieres;
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(matieres, attendues);
  }
}

// A class or a part collects the own subject of each of its courses whose link meets the
// weeks asked, a teacher's link subjects set aside.
TEST_F(RequetesCoursDeRessource, SubjectsOfAClassOrAPartOverWeeks) {
  const uint32_t latin = Matiere("Latin"), grec = Matiere("Grec"), chant = Matiere("Chant");
  const uint32_t professeur = NouveauProfesseur("P");
  const uint32_t deLaClasse = Cours(kLundiCoursDEleve, DomaineSemaines(1, 40), latin);
  Lien(deLaClasse, Classe, B.FClasseA, DomaineSemaines(1, 30));
  Lien(deLaClasse, Professeur, professeur, DomaineSemaines(1, 30), chant);
  const uint32_t deLaPartie = Cours(kJeudiCoursDEleve, DomaineSemaines(1, 40), grec);
  // This course reaches class A only through the second link, in weeks 31 to 40. Over weeks 1 to
  // 30 the class does not get Greek, although its part A1 is there in weeks 1 to 10.
  Lien(deLaPartie, PartieDivision, B.FA1, DomaineSemaines(1, 10));
  Lien(deLaPartie, Classe, B.FClasseA, DomaineSemaines(31, 40));
  // Links count here only for the very resource asked about. Part A1 gets Greek but never Latin,
  // the subject of its class's course, and gets nothing after week 10. This differs from
  // CoursDeRessource, which goes from part to class.
  struct {
    TypeGenreRessource Genre;
    uint32_t Numero;
    TypeDomaine Semaines;
    Numeros Matieres;
  } cas[] = {
      {Classe, B.FClasseA, DomaineSemaines(1, 52), {latin, grec}},
      {Classe, B.FClasseA, DomaineSemaines(1, 30), {latin}},
      {Classe, B.FClasseA, DomaineSemaines(31, 40), {grec}},
      {Classe, B.FClasseA, DomaineSemaines(41, 52), {}},
      {PartieDivision, B.FA1, DomaineSemaines(1, 52), {grec}},
      {PartieDivision, B.FA1, DomaineSemaines(11, 52), {}},
      {Classe, B.FClasseB, DomaineSemaines(1, 52), {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message()
                 << int(c.Genre) << "/" << c.Numero << " " << c.Semaines.ToString());
    Numeros matieres =
        FCoursDeRessource.MatieresDeRessource({}, c.Genre, c.Numero, kNormaux, c.Semaines).Items();
    std::sort(matieres.begin(), matieres.end());
    Numeros attendues = c.Matieres;
    std::sort(attendues.begin(), attendues.end());
    EXPECT_EQ(matieres, attendues);
  }
}

// The result is the highest number of links in any one week, not their total. Weeks 5 to 10 carry
// both links of the room and give 2, and from week 11 only the second is left. The other room's
// link is not counted.
TEST_F(RequetesCoursDeRessource, RelationsOfARoomPerWeek) {
  const uint32_t salle = NouvelleSalle("S"), autre = NouvelleSalle("T");
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(cours, Salle, salle, DomaineSemaines(1, 10));
  Lien(cours, Salle, salle, DomaineSemaines(5, 20));
  Lien(cours, Salle, autre, DomaineSemaines(1, 30));
  EXPECT_EQ(FCoursDeRessource.NombreMaxRelationsParSemaine(Salle, salle, false,
                                                           DomaineSemaines(1, 52), cours),
            2);
  EXPECT_EQ(FCoursDeRessource.NombreMaxRelationsParSemaine(Salle, salle, false,
                                                           DomaineSemaines(11, 52), cours),
            1);
  EXPECT_EQ(
      FCoursDeRessource.NombreMaxRelationsParSemaine(Salle, salle, false, TypeDomaine(), cours), 0);
  // The room group counts the relations of its member rooms too.
  const uint32_t groupe = NouvelleSalle("G", 2);
  MembreDeSalles(groupe, salle);
  // The group has no link of its own. With the flag its member's two links count, and without it
  // the result is 0.
  EXPECT_EQ(FCoursDeRessource.NombreMaxRelationsParSemaine(Salle, groupe, true,
                                                           DomaineSemaines(1, 52), cours),
            2);
  EXPECT_EQ(FCoursDeRessource.NombreMaxRelationsParSemaine(Salle, groupe, false,
                                                           DomaineSemaines(1, 52), cours),
            0);
}

// The first half looks for one link of a resource while skipping links already known; the second
// asks whether a resource is in the course at all, directly or through a related one.
TEST_F(RequetesCoursDeRessource, RelationsOfAResourceInACourse) {
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Lien(cours, PartieDivision, B.FA1, DomaineSemaines(1, 10));
  Lien(cours, PartieDivision, B.FA1, DomaineSemaines(11, 20));
  const std::vector<uint32_t> relations =
      FLiens.NumerosDeCoursEtRessource(cours, PartieDivision, B.FA1);
  ASSERT_EQ(relations.size(), 2u);
  // Holds a value no call should return, so that each result can be seen to be written.
  uint32_t relation = 99;
  // Weeks 8 to 15 meet both links and the first is returned. Once that one is excluded, the same
  // weeks give the second.
  EXPECT_TRUE(FCoursDeRessource.RelationDeRessourceDansCours(PartieDivision, B.FA1, relation, {},
                                                             DomaineSemaines(8, 15), cours));
  EXPECT_EQ(relation, relations[0]);
  EXPECT_TRUE(FCoursDeRessource.RelationDeRessourceDansCours(
      PartieDivision, B.FA1, relation, {relations[0]}, DomaineSemaines(8, 15), cours));
  EXPECT_EQ(relation, relations[1]);
  // Weeks 12 to 15 meet only the second link, which is excluded: the call fails and sets the
  // number to 0.
  EXPECT_FALSE(FCoursDeRessource.RelationDeRessourceDansCours(
      PartieDivision, B.FA1, relation, {relations[1]}, DomaineSemaines(12, 15), cours));
  EXPECT_EQ(relation, 0u);
  // The class reaches the course through its part, the part's class does not.
  EXPECT_TRUE(FCoursDeRessource.RessourceLieeDansCours(
      {}, {}, false, false, false, DomaineSemaines(1, 52), cours, B.FClasseA, Classe));
  // This query looks for the class itself and does not count its part, unlike the one before.
  EXPECT_FALSE(FCoursDeRessource.RessourceDansCours(Classe, B.FClasseA, {}, false,
                                                    DomaineSemaines(1, 52), cours));
  EXPECT_FALSE(FCoursDeRessource.RessourceAbsenteDuCours({}, Classe, false, DomaineSemaines(1, 52),
                                                         cours, B.FClasseA));
  // The part's links end in week 20, so from week 21 the class is absent as well.
  EXPECT_TRUE(FCoursDeRessource.RessourceAbsenteDuCours({}, Classe, false, DomaineSemaines(21, 52),
                                                        cours, B.FClasseA));
  EXPECT_TRUE(FCoursDeRessource.RessourceAbsenteDuCours({}, Classe, false, DomaineSemaines(1, 52),
                                                        cours, B.FClasseB));
  EXPECT_TRUE(FCoursDeRessource.RessourceAbsenteDuCours({}, Salle, false, DomaineSemaines(1, 52),
                                                        cours, NouvelleSalle("Multiple", 2)));
}

// A course uses a resource through its own link, through one of its children, or through a related
// resource such as the class of a linked part. In each case the link must meet the weeks asked.
TEST_F(RequetesCoursDeRessource, ACourseUsesAResourceItselfThroughAChildOrATiedResource) {
  // The father receives no link of its own, so a positive answer for it can only come from its
  // child.
  const uint32_t pere = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Modifier(pere, [](TypeCours& ACours) { ACours.Parente = CoursPere; });
  const uint32_t fils = Cours(kLundiCoursDEleve, DomaineSemaines(1, 30));
  Modifier(fils, [&](TypeCours& ACours) {
    ACours.Parente = CoursFils;
    ACours.NumeroCoursPere = pere;
  });
  // Weeks 1 to 10 decide the first two cases: week 5 lies inside them, weeks 11 to 20 do not. The
  // unknown course 9999 gives false, not an exception.
  Lien(fils, PartieDivision, B.FA1, DomaineSemaines(1, 10));
  struct TCas {
    const char* Nom;
    uint32_t Cours;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    TypeDomaine Semaines;
    bool Attendu;
  };
  const TCas cas[] = {
      {"the child's own part", fils, PartieDivision, B.FA1, DomaineSemaines(5, 5), true},
      {"outside the link's weeks", fils, PartieDivision, B.FA1, DomaineSemaines(11, 20), false},
      {"the parent through its child", pere, PartieDivision, B.FA1, DomaineSemaines(1, 30), true},
      {"the class of the part", fils, Classe, B.FClasseA, DomaineSemaines(1, 10), true},
      {"another class", fils, Classe, B.FClasseB, DomaineSemaines(1, 10), false},
      {"a missing course", 9999, PartieDivision, B.FA1, DomaineSemaines(1, 30), false},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(
        CoursUtiliseRessource(FCoursDeRessource, {}, c.Genre, c.Ressource, c.Semaines, c.Cours),
        c.Attendu)
        << c.Nom;
}

// An alternation with a numerator of 0 gives no share to work with, so the base duration is spread
// according to the course's open weeks, here 1 to 10.
TEST_F(RequetesCoursDeRessource, DurationForAResourceFallsBackToOpenWeeksWithoutNumerator) {
  const uint32_t sansNumerateur = Alternance(OCA_Utilisateur, 0);
  const uint32_t cours = Cours(kLundiCoursDEleve, DomaineSemaines(1, 10));
  Modifier(cours, [&](TypeCours& ACours) {
    ACours.DomainePotentiel = DomaineSemaines(1, 10);
    ACours.NumeroAlternance = sansNumerateur;
    ACours.Periode = SemaineAB;
  });
  Lien(cours, Classe, B.FClasseA);
  const TypeDuree base = TypeDuree::Heures(2);
  // With a base of two hours, equal spans of 1 to 5 keep both hours. Five open weeks in the first
  // span against ten in the second give 2 x 5 / 10 = 1 hour. A second span of 11 to 20 contains no
  // week of the course and gives 0.
  struct {
    TypeDomaine D1, D2;
    double Heures;
  } cas[] = {
      {DomaineSemaines(1, 5), DomaineSemaines(1, 5), 2},
      {DomaineSemaines(1, 5), DomaineSemaines(1, 10), 1},
      {DomaineSemaines(1, 10), DomaineSemaines(11, 20), 0},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Heures);
    const TypeDuree duree = FCoursDeRessource.DureeDeCoursPourRessource({}, cours, -1, c.D1, c.D2,
                                                                        base, B.FClasseA, Classe);
    // A duration converts to a fraction of a day, so two hours are 2 / 24; the tolerance absorbs
    // rounding in the division.
    EXPECT_NEAR(static_cast<double>(duree), c.Heures / 24, 1e-9);
  }
  // An unknown course lasts exactly 0, without an exception.
  EXPECT_EQ(static_cast<double>(FCoursDeRessource.DureeDeCoursPourRessource(
                {}, 999, -1, DomaineSemaines(1, 5), DomaineSemaines(1, 5), base, 1, Classe)),
            0.0);
}

}  // namespace
}  // namespace calvane
