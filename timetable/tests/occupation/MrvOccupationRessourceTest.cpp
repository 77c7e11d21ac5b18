/*
 * Checks how TOccupationRessource sums up courses, wishes and unavailable places into one record
 * per week and day. Each test builds an occupation over weeks 1 and 2, adds ranges of places
 * counted from the start of the week, then reads the record of a day, where places are counted
 * from the start of that day. The half-board settings made in the fixture decide which places are
 * lunch and on which day the lunch rules apply.
 */
#include <gtest/gtest.h>

#include "schooldata/grille/ParametresGrille.h"
#include "timetable/occupation/MrvOccupationRessource.h"
#include "timetable/tests/BaseCalculEssai.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"

namespace calvane {
namespace {

using essai::DomaineDe;

// Ten one-place sequences a day, lunch over places 4 and 5 on Monday only.
class OccupationRessource : public ::testing::Test {
 protected:
  OccupationRessource() {
    TypeGrilleParDefaut grille;
    grille.SequencesParJour = 10;
    // Ten sequences of one place give ten places a day, so place 11 of the week is place 1 of day
    // 1.
    grille.PlacesParSequence = 1;
    auto& parametres = ParametresDeBase<TParametresGrille>(*FEssai.Base);
    parametres.InitialiserDepuis(grille);
    parametres.SetActivationDemiPension(true);
    parametres.SetDebutDemiPension(4);
    // The end is exclusive: 4 and 6 make places 4 and 5 the lunch.
    parametres.SetFinDemiPension(6);
    for (int32_t jour = 0; jour < 7; ++jour)
      parametres.SetJoursConcernesDemiPension(jour, jour == 0);
  }
  TOccupationRessource Occupation() {
    return TOccupationRessource(*FEssai.Base, 60, DomaineDe({1, 2}), Professeur, 0, false);
  }

  essai::TBaseCalculEssai FEssai;
};

TEST_F(OccupationRessource, UnCoursDuDejeunerSeulEffaceLesDeuxCoursIsoles) {
  TOccupationRessource occupation = Occupation();
  occupation.AjouterOccupation(1, 1, 10, DomaineDe({1}), false);
  // Place 1 is before lunch and place 7 after it, so each half-day has one course and both are
  // isolated.
  occupation.AjouterOccupation(7, 7, 11, DomaineDe({1}), false);
  EXPECT_TRUE(occupation.Occupation(1, 0).CoursIsole[ZMatin]);
  EXPECT_TRUE(occupation.Occupation(1, 0).CoursIsole[ZApresMidi]);
  occupation.AjouterOccupation(4, 5, 12, DomaineDe({1}), false);
  const TypeOccupationParJour& lundi = occupation.Occupation(1, 0);
  // One course over two lunch places counts once, and it is not added to the morning's count.
  EXPECT_EQ(lundi.NBCours[ZDemiPension], 1);
  EXPECT_EQ(lundi.NBCours[ZMatin], 1);
  EXPECT_FALSE(lundi.CoursIsole[ZMatin]);
  EXPECT_FALSE(lundi.CoursIsole[ZApresMidi]);
}

TEST_F(OccupationRessource, UnSecondCoursDuMatinEffaceLeCoursIsole) {
  TOccupationRessource occupation = Occupation();
  occupation.AjouterOccupation(11, 11, 10, DomaineDe({2}), false);
  EXPECT_TRUE(occupation.Occupation(2, 1).CoursIsole[ZMatin]);
  occupation.AjouterOccupation(12, 12, 11, DomaineDe({2}), false);
  EXPECT_FALSE(occupation.Occupation(2, 1).CoursIsole[ZMatin]);
  // Place 12 of the week is stored as place 2 of day 1.
  EXPECT_TRUE(occupation.Occupation(2, 1).PlacesOccupees.Contient(2));
}

TEST_F(OccupationRessource, OccupeMatinEtSoirUnJourDeDemiPensionLeDejeunerDevientIndisponible) {
  TOccupationRessource occupation = Occupation();
  // The wish covers both weeks, but only week 1 gets courses, so week 2 shows what is left alone.
  occupation.AjouterVoeu(4, 5, DomaineDe({1, 2}));
  occupation.AjouterOccupation(1, 2, 10, DomaineDe({1}), false);
  occupation.AjouterOccupation(7, 8, 11, DomaineDe({1}), false);
  const TypeOccupationParJour& lundi = occupation.Occupation(1, 0);
  // With courses on both sides of lunch, places 4 and 5 turn unavailable and lose their wish.
  EXPECT_TRUE(lundi.Indisponible.Contient(4));
  EXPECT_TRUE(lundi.Indisponible.Contient(5));
  EXPECT_FALSE(lundi.Voeu.Contient(4));
  EXPECT_TRUE(occupation.Occupation(2, 0).Voeu.Contient(4));
  // Tuesday is no half-board day.
  occupation.AjouterOccupation(11, 11, 12, DomaineDe({1}), false);
  // Places 11 and 17 are places 1 and 7 of day 1, the same layout as on Monday.
  occupation.AjouterOccupation(17, 17, 13, DomaineDe({1}), false);
  EXPECT_FALSE(occupation.Occupation(1, 1).Indisponible.Contient(4));
}

TEST_F(OccupationRessource, LesSemainesHorsEvaluationNeSontJamaisTouchees) {
  TOccupationRessource occupation = Occupation();
  // Week 3 is not among the evaluated weeks 1 and 2: additions to it are dropped, and reading it
  // gives an empty record.
  occupation.AjouterOccupation(1, 1, 10, DomaineDe({3}), false);
  occupation.AjouterIndisponibilite(0, 9, DomaineDe({3}));
  EXPECT_EQ(occupation.Occupation(3, 0).NBCours[ZMatin], 0);
  EXPECT_FALSE(occupation.Occupation(3, 0).Indisponible.Contient(0));
  // A range whose start is after its end adds nothing, even on an evaluated week.
  occupation.AjouterIndisponibilite(5, 4, DomaineDe({1}));
  EXPECT_FALSE(occupation.Occupation(1, 0).Indisponible.Contient(4));
}

}  // namespace
}  // namespace calvane
