// The course occurrences under one resource absence, read from a base built in code: one per
// week of a weekly course, none outside the course's weeks or on a bank holiday, the places a
// teacher keeps when his classes are away with priority, and one occurrence naming every
// absent resource that shares it.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "services/ressources/Aux_InfosAbsence.h"
#include "services/tests/ressources/AbsenceRessourceEssai.h"

namespace calvane {
namespace {

// The tests write absences straight into the table and question TInfosAbsences about them, so what
// they check is the reading of the base and not the effects of adding an absence. Expected values
// follow from the places and weeks given to Normal and Stocker.
class InfosAbsence : public essai::TAbsenceRessourceEssai {
 protected:
  // A row of the table only: the walk reads the base and changes nothing.
  uint32_t Stocker(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ADebut, uint32_t AFin) {
    // The motive is the same for every row, so differences between results come from the resource
    // and the places alone.
    return Absences().Creer(Absence(AGenre, ARessource, FMotifPersonnel, ADebut, AFin));
  }
  std::vector<TypeInfoCoursSousAbsence> Infos(uint32_t AAbsence, bool APriorite,
                                              TypeOptionsParcoursAbsenceRessource AOptions = {}) {
    // A new object for each call means that it sees the rows as they are now and carries nothing
    // over from an earlier walk. The two zeros at the end of the call below leave the places
    // unbounded.
    TInfosAbsences infos(*FEssai.FBase, AAbsence, APriorite, AOptions);
    return infos.InfosCoursSousAbsence(
        {EnseignementNormal, EnseignementRemplacement, EnseignementAnnule}, false, 0, 0);
  }
};

TEST_F(InfosAbsence, ATwoWeekAbsenceGivesOneOccurrencePerWeekOfAWeeklyCourse) {
  const uint32_t cours = Normal(12, 2, {{Professeur, FProf}, {Classe, FClasse}});
  // Another teacher's course at the same place and in the same weeks, which must not be reported.
  Normal(12, 2, {{Professeur, FAutreProf}});
  const uint32_t absence = Stocker(Professeur, FProf, Annee(0, 3), Annee(49, 4));
  const std::vector<TypeInfoCoursSousAbsence> infos = Infos(absence, false);
  ASSERT_EQ(infos.size(), 2u);
  for (size_t indice = 0; indice < infos.size(); ++indice) {
    EXPECT_EQ(infos[indice].NumeroCours, cours);
    EXPECT_EQ(infos[indice].Place, 12u);
    EXPECT_EQ(infos[indice].Duree, 2u);
    // The absence covers weeks 3 and 4, so index 0 must give week 3 and index 1 week 4.
    EXPECT_EQ(infos[indice].Semaine, 3 + indice);
    // ASSERT stops the test here when the set is empty, before the next line reads its first
    // element.
    ASSERT_EQ(infos[indice].RessourcesAbs.Count(), 1);
    EXPECT_EQ(infos[indice].RessourcesAbs[0].Numero, FProf);
  }
}

TEST_F(InfosAbsence, AnAbsenceCoveringPartOfACourseGivesOnlyThePlacesItCovers) {
  const uint32_t cours = Normal(12, 4, {{Professeur, FProf}});
  // The course holds places 12 to 15 and the absence 14 to 20. They share 14 and 15, hence one
  // occurrence at place 14 of length 2, not the course's own 12 and 4.
  const uint32_t absence = Stocker(Professeur, FProf, Annee(14, 3), Annee(20, 3));
  const std::vector<TypeInfoCoursSousAbsence> infos = Infos(absence, false);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].NumeroCours, cours);
  EXPECT_EQ(infos[0].Place, 14u);
  EXPECT_EQ(infos[0].Duree, 2u);
}

TEST_F(InfosAbsence, NoOccurrenceOutsideTheCoursesWeeksNorOnABankHoliday) {
  // Place 2 is on a Monday, the very day made a holiday below; on another day the course would
  // still be reported in week 5.
  Normal(2, 1, {{Professeur, FProf}});
  // Weeks 1 to 30 only.
  EXPECT_TRUE(Infos(Stocker(Professeur, FProf, Annee(0, 31), Annee(49, 32)), false).empty());
  auto& feries = FEssai.Table<TXiJourFerie>();
  TypeJourFerie ferie = feries.NouvelArticle();
  // Start and end are the same date, so the holiday lasts one day.
  ferie.DateDebut = essai::LundiBaseXiMrv(5);
  ferie.DateFin = essai::LundiBaseXiMrv(5);
  ferie.Libelle = "Férié";
  feries.Creer(ferie);
  const std::vector<TypeInfoCoursSousAbsence> infos =
      Infos(Stocker(Professeur, FProf, Annee(0, 5), Annee(49, 6)), false);
  // The absence covers weeks 5 and 6. Week 5 falls on the holiday, so only week 6 is left.
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].Semaine, 6);
}

TEST_F(InfosAbsence, WithPriorityTheTeacherKeepsOnlyThePlacesWhereHisClassesAreNotAway) {
  // Each case gives the class's absence as inclusive week places, set against a course on places
  // 12 to 14. A class away at 13 alone splits the teacher's share in two: place 12 for one slot
  // and place 14 for one slot.
  const struct {
    const char* Cas;
    uint32_t DebutClasse;
    uint32_t FinClasse;
    std::vector<std::pair<uint32_t, uint32_t>> Attendues;  // place, length
  } cas[] = {
      {"class away at every place", 12, 14, {}},
      {"class away at the first half", 12, 13, {{14, 1}}},
      {"class away in the middle", 13, 13, {{12, 1}, {14, 1}}},
      {"class present", 0, 0, {{12, 3}}},
  };
  const uint32_t cours = Normal(12, 3, {{Professeur, FProf}, {Classe, FClasse}});
  const uint32_t absence = Stocker(Professeur, FProf, Annee(0, 3), Annee(49, 3));
  for (const auto& unCas : cas) {
    SCOPED_TRACE(unCas.Cas);
    uint32_t absenceClasse = 0;
    // An end of 0 means that the class has no absence in this case. That works as a marker because
    // no case ends an absence on place 0.
    if (unCas.FinClasse != 0)
      absenceClasse = Stocker(TypeGenreRessource::Classe, FClasse, Annee(unCas.DebutClasse, 3),
                              Annee(unCas.FinClasse, 3));
    const std::vector<TypeInfoCoursSousAbsence> infos = Infos(absence, true);
    // The sizes must agree before the loop, which indexes the expected list by position in the
    // result.
    ASSERT_EQ(infos.size(), unCas.Attendues.size());
    for (size_t indice = 0; indice < infos.size(); ++indice) {
      EXPECT_EQ(infos[indice].NumeroCours, cours);
      EXPECT_EQ(infos[indice].Place, unCas.Attendues[indice].first);
      EXPECT_EQ(infos[indice].Duree, unCas.Attendues[indice].second);
    }
    // Without priority the whole course is the teacher's.
    ASSERT_EQ(Infos(absence, false).size(), 1u);
    // The course and the teacher's absence serve all the cases, so the class's row has to go or it
    // would also count in the next one.
    if (absenceClasse != 0) Absences().Supprimer(absenceClasse);
  }
}

TEST_F(InfosAbsence, TwoAbsentResourcesOnOneOccurrenceGiveOneOccurrenceWithBoth) {
  const uint32_t cours =
      Normal(2, 1, {{TypeGenreRessource::Classe, FClasse}, {PartieDivision, FPartie}});
  // Only the class has an absence row. The part is reported through opaAvecComposantes, as a
  // component of the class that is also on the course.
  const uint32_t absence = Stocker(TypeGenreRessource::Classe, FClasse, Annee(0, 3), Annee(49, 3));
  std::vector<TypeInfoCoursSousAbsence> infos = Infos(absence, false, {opaAvecComposantes});
  // Two resources match the same course in the same week, and they must be merged into one entry
  // instead of giving one each.
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].NumeroCours, cours);
  ASSERT_EQ(infos[0].RessourcesAbs.Count(), 2);
  EXPECT_TRUE(infos[0].RessourcesAbs.Contient({TypeGenreRessource::Classe, FClasse}));
  EXPECT_TRUE(infos[0].RessourcesAbs.Contient({PartieDivision, FPartie}));
  // Without the components only the class itself is looked at.
  infos = Infos(absence, false);
  ASSERT_EQ(infos.size(), 1u);
  EXPECT_EQ(infos[0].RessourcesAbs.Count(), 1);
}

TEST_F(InfosAbsence, TheWalkStopsAtTheFirstTrueAnswerAndKeepsToThePlaceBounds) {
  Normal(2, 1, {{Professeur, FProf}});
  const uint32_t absence = Stocker(Professeur, FProf, Annee(0, 3), Annee(49, 6));
  TInfosAbsences infos(*FEssai.FBase, absence, false, {});
  int32_t appels = 0;
  EXPECT_TRUE(infos.ParcourirCours(
      [&](void*, const TInfosCoursSurAbsence&, uint32_t ANumero) {
        EXPECT_EQ(ANumero, absence);
        // The counter goes up before the comparison: the first call answers false and the walk
        // goes on, the second answers true and ends it at week 4, leaving weeks 5 and 6 unvisited.
        return ++appels == 2;
      },
      nullptr, {EnseignementNormal}, false, 0, 0));
  EXPECT_EQ(appels, 2);
  // Once the walk is over there is no current course, even though it was cut short.
  EXPECT_EQ(infos.CoursCourant(), 0u);
  // The same object is used again after the interrupted walk, which must leave nothing behind. The
  // bounds cut the absence's weeks 3 to 6 down to 4 and 5.
  const std::vector<TypeInfoCoursSousAbsence> bornees =
      infos.InfosCoursSousAbsence({EnseignementNormal}, false, Annee(0, 4), Annee(49, 5));
  ASSERT_EQ(bornees.size(), 2u);
  EXPECT_EQ(bornees[0].Semaine, 4);
  EXPECT_EQ(bornees[1].Semaine, 5);
  EXPECT_TRUE(infos.InfosCoursSousAbsence({EnseignementAnnule}, false, 0, 0).empty());
}

TEST_F(InfosAbsence, AHistoricalWeekIsSkippedOnlyWhenAskedAndACouncilIsNeverUnderIt) {
  const uint32_t cours = Normal(2, 1, {{Professeur, FProf}});
  // The council has the same teacher and weeks, and its status is in the set asked for below, so
  // its absence from the result cannot come from the status filter.
  Ligne(ConseilDeClasse, 4, 1, essai::SemainesBaseXiMrv(1, 30), {{Professeur, FProf}});
  TypeAnnulationCours historique;
  historique.NumeroCours = cours;
  historique.GenreCauseAnnulation = cacHistorique;
  historique.DomaineAnnulation = essai::SemainesBaseXiMrv(4, 4);
  Annulations().Creer(historique);
  // Copied from the first record to keep the same course; only the cause and the week change, from
  // week 4 to week 5.
  TypeAnnulationCours manuelle = historique;
  manuelle.GenreCauseAnnulation = cacManuelle;
  manuelle.DomaineAnnulation = essai::SemainesBaseXiMrv(5, 5);
  Annulations().Creer(manuelle);
  const uint32_t absence = Stocker(Professeur, FProf, Annee(0, 3), Annee(49, 5));
  const TypeEnsembleStatut tous{EnseignementNormal, ConseilDeClasse};
  const auto semaines = [&](bool AIgnorerHistorises) {
    TInfosAbsences infos(*FEssai.FBase, absence, false, {});
    std::vector<uint32_t> resultat;
    for (const TypeInfoCoursSousAbsence& info :
         infos.InfosCoursSousAbsence(tous, AIgnorerHistorises, 0, 0)) {
      // EXPECT is used because an ASSERT needs a function returning void, and this lambda returns
      // the weeks. The check also proves that no entry is the council.
      EXPECT_EQ(info.NumeroCours, cours);
      resultat.push_back(info.Semaine);
    }
    return resultat;
  };
  // A week handed to a history course is not the teacher's to miss; a manual one still is.
  EXPECT_EQ(semaines(true), (std::vector<uint32_t>{3, 5}));
  EXPECT_EQ(semaines(false), (std::vector<uint32_t>{3, 4, 5}));
}

TEST_F(InfosAbsence, AMissingAbsenceIsRefused) {
  // Building the object on an unknown number must not throw; the refusal is expected only when the
  // courses are asked for.
  TInfosAbsences infos(*FEssai.FBase, 99, false, {});
  EXPECT_THROW(infos.InfosCoursSousAbsence({EnseignementNormal}, false, 0, 0),
               EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
