/*
 * Checks, on a full test base, in which weeks a course cancellation takes effect and when an
 * absence cancels a course. The fixture creates classes, a part, teachers, a room and a subject
 * once per test, then helpers add absences, cancellations and courses that refer to them by
 * number. The query objects come from the base through Requetes, so the last test also covers how
 * the base connects the absence queries to its own grid.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/absences/Requetes_AnnulationsCours.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using essai::kLundiBaseXiMrv;
using essai::SemainesBaseXiMrv;

// Classes 3A (with part 3A-1) and 3B, two teachers and a room, in a base made
// as the server makes it: the query objects are the base's own.
class RequetesAnnulationsCours : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // The base class has built the tables by now, and the motive must exist before Absence uses its
  // number.
  RequetesAnnulationsCours() {
    TypeMotifAbsenceRessource motif;
    motif.Libelle = "Sortie";
    FMotif = Table<TXiMotifAbsenceRessource>().Creer(motif);
  }
  // A teacher row written without the checks of its many references.
  uint32_t NouveauProfesseur(std::string ANom) {
    // The qualified call to TCustomXi::Creer runs the base class version instead of the teacher
    // table's own. Ident is set by hand here, 301 for the first teacher and 302 for the second.
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 300 + ++FProfesseurs;
    professeur.Nom = std::move(ANom);
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
  // Absent on the Monday of each week from APremiere to ADerniere, all day.
  uint32_t Absence(TypeGenreRessource AGenre, uint32_t ARessource, int32_t APremiere,
                   int32_t ADerniere) {
    // Writes one row with one unbroken span, from slot 0 of the first Monday to slot 9 of the
    // last. When the two weeks differ, the days between these Mondays belong to the absence as
    // well.
    auto& places = Requetes<TRequetesPlaces>();
    const uint32_t debut = places.PlaceAnnee(0, APremiere);
    const uint32_t fin = places.PlaceAnnee(9, ADerniere);
    return Table<TXiAbsenceRessource>().Creer(
        TypeAbsenceRessource{0, debut, fin, FMotif, AGenre, ARessource, ""});
  }
  // ANumeroCause is an absence number when the cause is an absence, and the tests pass 0 for the
  // other causes.
  uint32_t Annulation(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumeroCause,
                      const TypeDomaine& ASemaines) {
    return Table<TXiAnnulationCours>().Creer(
        TypeAnnulationCours{0, ACours, ACause, ANumeroCause, ASemaines});
  }
  uint32_t CoursDe(std::initializer_list<TypeGenreRessourceEtNumero> ARessources) {
    // Each course starts on Monday and runs in weeks 1..30, so an absence of Monday of week 3
    // meets it. The resources are linked after the course exists, since a link needs its number.
    const uint32_t cours = NouveauCours(kLundiBaseXiMrv, SemainesBaseXiMrv(1, 30), FMaths);
    for (const TypeGenreRessourceEtNumero& ressource : ARessources)
      Lien(cours, ressource.Genre, ressource.Numero);
    return cours;
  }

  // Has to stay above FP1 and FP2: their initialisers call NouveauProfesseur, which increments
  // this counter, and members are initialised in the order declared.
  uint32_t FProfesseurs = 0;
  uint32_t FMotif = 0;
  const uint32_t F3A = NouvelleClasse("3A");
  // Needs F3A, so it comes after it.
  const uint32_t F3A1 = NouvellePartie(F3A, "3A-1");
  const uint32_t F3B = NouvelleClasse("3B");
  const uint32_t FP1 = NouveauProfesseur("P1");
  const uint32_t FP2 = NouveauProfesseur("P2");
  const uint32_t FSalle = NouvelleSalle("S1");
  const uint32_t FMaths = NouvelleMatiere("Maths");
};

// The weeks of a cancellation are cut down to those it can act on, which depend on the cause. A
// manual one is limited to the course's current weeks: 5..40 with 1..10 gives 5..10. A historical
// one is limited to the potential weeks: 5..40 with 1..30 gives 5..30. One due to an absence is
// limited to the absence's weeks, 3..4.
TEST_F(RequetesAnnulationsCours, TheEffectiveWeeksAreTheCoursesAndTheAbsencesOnes) {
  auto& requetes = Requetes<TRequetesAnnulationsCours>();
  const uint32_t cours = CoursDe({{Classe, F3A}});
  // A course moved away from weeks 11..30: its potential weeks stay 1..30.
  TypeCours ligne = Table<TXiCours>().Donnees(cours);
  ligne.DomaineCours = SemainesBaseXiMrv(1, 10);
  Table<TXiCours>().Modifier(cours, ligne);
  const uint32_t absence = Absence(Classe, F3A, 3, 4);
  const struct {
    const char* Nom;
    TypeCauseAnnulationCours Cause;
    uint32_t NumeroCause;
    TypeDomaine Annulees;
    TypeDomaine Effectives;
  } cas[] = {
      {"manual, past the course's weeks", cacManuelle, 0, SemainesBaseXiMrv(5, 40),
       SemainesBaseXiMrv(5, 10)},
      {"history, over the potential weeks", cacHistorique, 0, SemainesBaseXiMrv(5, 40),
       SemainesBaseXiMrv(5, 30)},
      {"absence, only its weeks", cacAbsence, absence, SemainesBaseXiMrv(1, 30),
       SemainesBaseXiMrv(3, 4)},
      {"absence, weeks it does not cancel", cacAbsence, absence, SemainesBaseXiMrv(6, 30), {}},
  };
  for (const auto& un : cas) {
    const uint32_t annulation = Annulation(cours, un.Cause, un.NumeroCause, un.Annulees);
    EXPECT_EQ(requetes.DomaineEffectifAnnulation(annulation), un.Effectives) << un.Nom;
    // Removed before the next case, so that the course carries one cancellation at a time.
    Table<TXiAnnulationCours>().Supprimer(annulation);
  }
  // A number with no cancellation gives an empty set of weeks.
  EXPECT_TRUE(requetes.DomaineEffectifAnnulation(999).EstVide());
}

// An absence cancels a course when it takes away the last resource of its kind. With one of two
// classes or teachers away, the course goes on; a kind the course never had cannot be lost, so a
// room's absence does nothing to a course without a room. Being absent works downwards from class
// to part, not upwards.
TEST_F(RequetesAnnulationsCours, AnAbsenceCancelsACourseItLeavesWithoutItsKind) {
  auto& requetes = Requetes<TRequetesAnnulationsCours>();
  const uint32_t classe3A = Absence(Classe, F3A, 3, 3);
  const uint32_t partie = Absence(PartieDivision, F3A1, 3, 3);
  const uint32_t p1 = Absence(Professeur, FP1, 3, 3);
  const uint32_t salle = Absence(Salle, FSalle, 3, 3);
  // The courses are created while this table is initialised, so they exist together during the
  // loop. Each one has its own number, and the query looks at the resources linked to that number.
  const struct {
    const char* Nom;
    uint32_t Cours;
    uint32_t Absence;
    TypeDomaine Semaines;
    bool Annule;
  } cas[] = {
      {"the class's only class", CoursDe({{Classe, F3A}, {Professeur, FP1}}), classe3A,
       SemainesBaseXiMrv(3, 3), true},
      {"one of two classes", CoursDe({{Classe, F3A}, {Classe, F3B}}), classe3A,
       SemainesBaseXiMrv(3, 3), false},
      // The class takes its parts with it.
      {"a part of the absent class", CoursDe({{PartieDivision, F3A1}}), classe3A,
       SemainesBaseXiMrv(3, 3), true},
      // A part's absence leaves its whole class in the course.
      {"the part, while the class stays", CoursDe({{Classe, F3A}}), partie, SemainesBaseXiMrv(3, 3),
       false},
      {"the part of a part's course", CoursDe({{PartieDivision, F3A1}, {Professeur, FP1}}), partie,
       SemainesBaseXiMrv(3, 3), true},
      {"the only teacher", CoursDe({{Classe, F3A}, {Professeur, FP1}}), p1, SemainesBaseXiMrv(3, 3),
       true},
      {"one of two teachers", CoursDe({{Professeur, FP1}, {Professeur, FP2}}), p1,
       SemainesBaseXiMrv(3, 3), false},
      {"a room of a course without room", CoursDe({{Classe, F3A}}), salle, SemainesBaseXiMrv(3, 3),
       false},
      {"the course's room", CoursDe({{Classe, F3A}, {Salle, FSalle}}), salle,
       SemainesBaseXiMrv(3, 3), true},
      {"weeks the course does not run", CoursDe({{Classe, F3A}}), classe3A,
       SemainesBaseXiMrv(31, 40), false},
      {"missing absence", CoursDe({{Classe, F3A}}), 999, SemainesBaseXiMrv(3, 3), false},
  };
  for (const auto& un : cas)
    EXPECT_EQ(requetes.AbsenceAnnuleCours(un.Cours, un.Absence, un.Semaines), un.Annule) << un.Nom;
  // An unknown course is answered with false, like the unknown absence in the last case.
  EXPECT_FALSE(requetes.AbsenceAnnuleCours(999, classe3A, SemainesBaseXiMrv(3, 3)));
}

// The base gives the absence queries its own grid: a class absent all of
// Monday of week 3 is absent that day, not the next.
TEST_F(RequetesAnnulationsCours, TheBasesAbsenceQueriesReadItsGrid) {
  // A reference to the object owned by the base, not a new one built by the test. The Monday must
  // be found full with the base's own number of slots per day, and class 3B, which has no absence,
  // must not be affected.
  auto& absences = Requetes<TRequetesAbsenceRessource>();
  Absence(Classe, F3A, 3, 3);
  EXPECT_TRUE(absences.EstAbsenteLeJour(Classe, F3A, essai::LundiBaseXiMrv(3)));
  EXPECT_FALSE(absences.EstAbsenteLeJour(Classe, F3A, essai::LundiBaseXiMrv(3) + 1));
  EXPECT_FALSE(absences.EstAbsenteLeJour(Classe, F3B, essai::LundiBaseXiMrv(3)));
}

}  // namespace
}  // namespace calvane
