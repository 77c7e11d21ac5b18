/*
 * Runs the meal-absence queries and the table beneath them on a small school base with one pupil,
 * one motive and a clock that each test can move. The fixture lays down the timetable first,
 * because dates, places and the closing time of a meal are tied to its slots. Tests then add
 * absences and meal locks through helpers and compare the row numbers returned. States are sets
 * kept separately for lunch and dinner, so a row can be planned at one meal and validated at the
 * other, or both at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/temps/CustomTime.h"
#include "schooldata/absences/Requetes_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// The base's meal-absence queries over its year (Monday 1 September 2025 to
// Friday 3 July 2026), ten slots a day from 8h00, the afternoon from slot 5.
class RequetesAbsenceRepasTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesAbsenceRepasTest() {
    ParametresDeBase<TParametresGrille>(*FBase).SetPlaceDemiJourneeAbsence(5);
    auto& libelles = Table<TXiLibelleHoraire>();
    // Each slot gets two rows, a start on the hour and an end at 55 minutes past: slot 5 runs from
    // 13h00 to 13h55, slot 9 from 17h00 to 17h55.
    for (uint32_t place = 0; place < 10; ++place)
      for (auto [position, minutes] :
           {std::pair{TypePositionPlage::H_Debut, 0}, std::pair{TypePositionPlage::H_Fin, 55}}) {
        TypeLibelleHoraire libelle;
        libelle.PlaceDansJour = place;
        libelle.PositionPlage = position;
        libelle.Horaire = TCustomTime::EncoderHeures(static_cast<uint16_t>(8 + place),
                                                     static_cast<uint16_t>(minutes));
        libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
        libelles.Creer(libelle);
      }
    auto& motifs = Table<TXiMotifAbsenceEleve>();
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Inconnu";
    // This origin makes the row the motive that a new meal absence receives by default, as a later
    // test checks.
    motif.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    FMotif = motifs.Creer(motif);
    FEleve = NouvelEleve("MARTIN");
    // The lambda captures the fixture and reads FMaintenant when it is called, so a test moves the
    // clock by assigning the field, without installing it again.
    Repas().SetMaintenant([this] { return FMaintenant; });
  }

  TRequetesAbsenceRepas& Repas() { return Requetes<TRequetesAbsenceRepas>(); }

  // A meal absence of the pupil; each meal takes its states.
  uint32_t Absence(TDateTime ADate, TypeSetEtatAbsenceRepas AMidi,
                   TypeSetEtatAbsenceRepas ASoir = {}) {
    TypeAbsenceRepas absence = Table<TXiAbsenceRepas>().NouvelArticle();
    absence.NumeroEleve = FEleve;
    absence.DateRepas = ADate;
    absence.NumeroMotif = FMotif;
    absence.GenreAbsenceRepas[RepasMidi] = AMidi;
    absence.GenreAbsenceRepas[RepasSoir] = ASoir;
    return Table<TXiAbsenceRepas>().Creer(absence);
  }
  // Locks one meal of a date by adding a control row; the other meal keeps the value NouvelArticle
  // gave it.
  void Verrouiller(TDateTime ADate, TypeGenreRepasEleve ARepas) {
    auto& controles = Table<TXiControleDemiPension>();
    TypeControleDemiPension controle = controles.NouvelArticle();
    controle.Date = ADate;
    controle.Verrouille[ARepas] = true;
    controles.Creer(controle);
  }
  // Months 9 to 12 are placed in 2025 and the others in 2026, following the school year: Heure(10,
  // 7, 13, 30) is 7 October 2025 at 13h30.
  static TDateTime Heure(int32_t AMois, int32_t AJour, uint16_t AHeures, uint16_t AMinutes = 0) {
    return EncoderDate(AMois >= 9 ? 2025 : 2026, AMois, AJour) +
           TCustomTime::EncoderHeures(AHeures, AMinutes);
  }

  TDateTime FMaintenant = 0;
  uint32_t FMotif = 0;
  uint32_t FEleve = 0;
};

// Tuesday 7 October: lunch is open until the first afternoon slot (13h00),
// dinner until the day is over; a locked meal is never open.
TEST_F(RequetesAbsenceRepasTest, AMealMayBeEnteredUntilItsPartOfTheDayIsOver) {
  const TDateTime mardi = EncoderDate(2025, 10, 7);
  const TDateTime jeudi = EncoderDate(2025, 10, 9);
  // Only Thursday's lunch is locked, so that day's dinner can still serve as the open case of a
  // later day.
  Verrouiller(jeudi, RepasMidi);
  const struct {
    const char* Nom;
    TDateTime Maintenant;
    TDateTime Date;
    TypeGenreRepasEleve Repas;
    bool Attendu;
  } cas[] = {
      {"lunch in the morning", Heure(10, 7, 9), mardi, RepasMidi, true},
      {"lunch during the first afternoon slot", Heure(10, 7, 13, 30), mardi, RepasMidi, true},
      {"lunch once the afternoon's second slot began", Heure(10, 7, 14, 10), mardi, RepasMidi,
       false},
      {"dinner in the afternoon", Heure(10, 7, 17, 30), mardi, RepasSoir, true},
      {"dinner in the next day's second slot", Heure(10, 8, 9, 30), mardi, RepasSoir, false},
      {"a later day", Heure(10, 7, 17), jeudi, RepasSoir, true},
      {"a locked lunch of a later day", Heure(10, 7, 9), jeudi, RepasMidi, false},
      {"after the year", Heure(10, 7, 9), EncoderDate(2026, 7, 6), RepasMidi, false},
      {"before the year", Heure(10, 7, 9), EncoderDate(2025, 8, 29), RepasMidi, true},
      {"now before the year's first place", Heure(8, 29, 9), mardi, RepasMidi, false},
  };
  for (const auto& c : cas) {
    FMaintenant = c.Maintenant;
    EXPECT_EQ(Repas().SaisieRepasPossible(c.Repas, c.Date), c.Attendu) << c.Nom;
  }
  // Lunch on this date, before the year, was open in the cases above. With its dinner locked, the
  // answer for dinner is false, so the lock also counts for dates outside the timetable.
  Verrouiller(EncoderDate(2025, 8, 29), RepasSoir);
  EXPECT_FALSE(Repas().SaisieRepasPossible(RepasSoir, EncoderDate(2025, 8, 29)))
      << "a locked meal before the year";
}

TEST_F(RequetesAbsenceRepasTest, APupilHasOneMealAbsencePerDate) {
  Absence(EncoderDate(2025, 10, 7), {EAR_Prevue});
  // The states differ from the first row's, but pupil and date are the same, and that is enough
  // for creation to throw.
  EXPECT_ANY_THROW(Absence(EncoderDate(2025, 10, 7), {EAR_Validee}));
  EXPECT_NE(Absence(EncoderDate(2025, 10, 8), {EAR_Validee}), 0u);
}

// Rows on 6, 7, 8 and 10 October: lunch validated on the 6th, dinner on the
// 7th, neither on the 8th, both planned on the 10th.
TEST_F(RequetesAbsenceRepasTest, APupilsMealAbsencesOverASpanKeepTheValidatedMealsAsked) {
  const uint32_t lundi = Absence(EncoderDate(2025, 10, 6), {EAR_Validee});
  const uint32_t mardi = Absence(EncoderDate(2025, 10, 7), {}, {EAR_Validee});
  const uint32_t mercredi = Absence(EncoderDate(2025, 10, 8), {EAR_Effective});
  const uint32_t vendredi = Absence(EncoderDate(2025, 10, 10), {EAR_Prevue}, {EAR_Prevue});
  const TDateTime debut = EncoderDate(2025, 10, 6);
  const TDateTime fin = EncoderDate(2025, 10, 8);
  const struct {
    const char* Nom;
    // A mask of meals: 0 keeps rows whatever their states, and a set bit keeps rows validated at
    // that meal. Two bits mean either meal, not both, so Monday's lunch and Tuesday's dinner both
    // match.
    uint32_t Filtre;
    Numeros Attendu;
  } cas[] = {
      {"no filter", 0, {lundi, mardi, mercredi}},
      {"validated lunches", TRequetesAbsenceRepas::kFiltreMidi, {lundi}},
      {"validated dinners", TRequetesAbsenceRepas::kFiltreSoir, {mardi}},
      {"either",
       TRequetesAbsenceRepas::kFiltreMidi | TRequetesAbsenceRepas::kFiltreSoir,
       {lundi, mardi}},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Repas().AbsencesRepasDEleveSurPeriode(FEleve, c.Filtre, debut, fin), c.Attendu)
        << c.Nom;
  // Ten places a day, day 35 is Monday 6 October: from the start of Monday's
  // last slot (17h00) to the end of Thursday's first (9h00).
  EXPECT_EQ(Repas().AbsencesRepasDEleveEntrePlaces(FEleve, 359, 0, 380),
            (Numeros{mardi, mercredi}));
  // Place 349 is Sunday's last slot, so Monday's row is now inside the span, and 399 is Friday's
  // last. The dinner filter still leaves just Tuesday, since Friday's dinner is planned but not
  // validated.
  EXPECT_EQ(
      Repas().AbsencesRepasDEleveEntrePlaces(FEleve, 349, TRequetesAbsenceRepas::kFiltreSoir, 399),
      (Numeros{mardi}));
  EXPECT_EQ(Repas().AbsencesRepasDEleveEntrePlaces(FEleve, 349, 0, 399),
            (Numeros{lundi, mardi, mercredi, vendredi}));
}

TEST_F(RequetesAbsenceRepasTest, PlannedAbsencesOfALockedMealAreNotOffered) {
  Absence(EncoderDate(2025, 10, 6), {EAR_Prevue});
  const uint32_t mardi = Absence(EncoderDate(2025, 10, 7), {EAR_Prevue});
  Absence(EncoderDate(2025, 10, 8), {}, {EAR_Prevue});
  // Being validated as well does not take a planned lunch out of the list. Monday's row is before
  // the start date and Wednesday's is planned for dinner, so neither is expected for lunch.
  const uint32_t jeudi = Absence(EncoderDate(2025, 10, 9), {EAR_Prevue, EAR_Validee});
  const TDateTime depuis = EncoderDate(2025, 10, 7);
  EXPECT_EQ(Repas().AbsencesRepasPrevuesNonVerrouillees(FEleve, RepasMidi, depuis),
            (Numeros{mardi, jeudi}));
  // Locking lunch on the start date empties the whole lunch list, including Thursday's row,
  // although no lock is set on the 9th.
  Verrouiller(depuis, RepasMidi);
  EXPECT_TRUE(Repas().AbsencesRepasPrevuesNonVerrouillees(FEleve, RepasMidi, depuis).empty());
  // The one row left is Wednesday's planned dinner.
  EXPECT_EQ(Repas().AbsencesRepasPrevuesNonVerrouillees(FEleve, RepasSoir, depuis).size(), 1u)
      << "the dinner of that day is not locked";
}

TEST_F(RequetesAbsenceRepasTest, ANewMealAbsenceWaitsForItsReason) {
  EXPECT_EQ(Table<TXiAbsenceRepas>().NouvelArticle().NumeroMotif, FMotif);
}

TEST_F(RequetesAbsenceRepasTest, PlannedAndValidatedMealsOfARow) {
  auto& absences = Table<TXiAbsenceRepas>();
  const TDateTime lundi = EncoderDate(2025, 10, 6);
  const uint32_t midi = Absence(lundi, {EAR_Prevue});
  // Dinner holds two states at once, so it counts as both planned and validated, while lunch is
  // validated without being planned.
  const uint32_t soir = Absence(lundi + 1, {EAR_Validee}, {EAR_Prevue, EAR_Validee});
  const uint32_t aucun = Absence(lundi + 2, {EAR_Effective});
  const struct {
    uint32_t Absence;
    bool PrevueMidi, PrevueSoir, ValideeMidi, ValideeSoir;
  } cas[] = {{midi, true, false, false, false},
             {soir, false, true, true, true},
             {aucun, false, false, false, false},
             {999, false, false, false, false}};
  for (const auto& un : cas) {
    EXPECT_EQ(absences.EstPrevueMidi(un.Absence), un.PrevueMidi) << un.Absence;
    EXPECT_EQ(absences.EstPrevueSoir(un.Absence), un.PrevueSoir) << un.Absence;
    EXPECT_EQ(absences.EstValideeMidi(un.Absence), un.ValideeMidi) << un.Absence;
    EXPECT_EQ(absences.EstValideeSoir(un.Absence), un.ValideeSoir) << un.Absence;
  }
  EXPECT_TRUE(absences.EstAbsencePrevue(FEleve, RepasMidi, lundi));
  EXPECT_FALSE(absences.EstAbsencePrevue(FEleve, RepasSoir, lundi));
  // No row exists on that Saturday, which gives false just as an unplanned meal does.
  EXPECT_FALSE(absences.EstAbsencePrevue(FEleve, RepasMidi, lundi + 5));
  EXPECT_EQ(absences.AbsencesRepasDEleve(FEleve), (Numeros{midi, soir, aucun}));
  // The date is an inclusive lower bound and a plan at either meal is enough: Monday qualifies by
  // lunch, Tuesday by dinner. Wednesday's row is merely effective and drops out.
  EXPECT_EQ(absences.AbsencesRepasPrevuesDEleve(FEleve, lundi), (Numeros{midi, soir}));
  EXPECT_EQ(absences.AbsencesRepasPrevuesDEleve(FEleve, lundi + 1), Numeros{soir});
  EXPECT_EQ(absences.AbsencesRepasDeMotif(FMotif), (Numeros{midi, soir, aucun}));
  EXPECT_EQ(absences.DateRepas(soir), lundi + 1);
  EXPECT_EQ(absences.DateRepas(999), 0);
  // Validated at one meal of the set, once each.
  EXPECT_EQ(absences.AbsencesRepasDEleveSelonEtat(
                EAR_Validee, FEleve, RepasDe(RepasMidi) | RepasDe(RepasSoir), lundi, lundi + 3),
            Numeros{soir});
  EXPECT_EQ(absences.AbsencesRepasDEleveSelonEtat(EAR_Prevue, FEleve, RepasDe(RepasSoir), lundi,
                                                  lundi + 3),
            Numeros{soir});
  // Here an empty set of meals matches nothing, unlike the filter 0 of
  // AbsencesRepasDEleveSurPeriode, which keeps every row of the span.
  EXPECT_TRUE(
      absences.AbsencesRepasDEleveSelonEtat(EAR_Prevue, FEleve, 0, lundi, lundi + 3).empty());
}

TEST_F(RequetesAbsenceRepasTest, TheOldestRowsUpToTheFirstThatIsNotOld) {
  auto& absences = Table<TXiAbsenceRepas>();
  const uint32_t tresAncienne = Absence(EncoderDate(2025, 9, 1), {EAR_Prevue});
  // Noon on the 2nd still counts as the 2nd when rows are compared with a limit day.
  const uint32_t ancienne = Absence(EncoderDate(2025, 9, 2) + 0.5, {EAR_Prevue});
  const uint32_t limite = Absence(EncoderDate(2025, 9, 3), {EAR_Prevue});
  Absence(EncoderDate(2025, 9, 4), {EAR_Prevue});
  // The limit's time of day is ignored: at 3 September plus 0.9, the row dated the 3rd at midnight
  // is still not before it. Passing true, as below, includes the limit day itself.
  EXPECT_EQ(absences.AbsencesRepasAvant(false, EncoderDate(2025, 9, 3) + 0.9),
            (Numeros{tresAncienne, ancienne}));
  EXPECT_EQ(absences.AbsencesRepasAvant(true, EncoderDate(2025, 9, 3)),
            (Numeros{tresAncienne, ancienne, limite}));
  EXPECT_TRUE(absences.AbsencesRepasAvant(false, EncoderDate(2025, 9, 1)).empty());
  // On 3 September of the next year the rows of a day before 3 September are purged.
  absences.SetMaintenant([] { return EncoderDate(2026, 9, 3) + 0.4; });
  // The clock at 3 September 2026 puts the limit at 3 September 2025, itself excluded, so the row
  // of exactly one year ago stays out.
  EXPECT_EQ(absences.AbsencesRepasDePlusDUnAn(), (Numeros{tresAncienne, ancienne}));
}

}  // namespace
}  // namespace calvane
