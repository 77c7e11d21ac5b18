/*
 * Checks how a pupil's absences turn into half-days, report-card values and missed places. The
 * fixture builds one small timetable with its exemption and internship, and hands the queries a
 * clock and an internship option that read fixture fields. The tests add absences through one
 * helper, which works in year places computed from a day and a slot, then ask the query object,
 * the report-card calculation or the absence table. Expected figures come either from tables of
 * named cases or, for the random test, from a second way of computing the same sum. Raw counts are
 * whole half-days, while calculated and report-card values are hundredths of a half-day.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/parametres/ParametresAbsenceEleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/stages/TableMrv_DatesStage.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"

namespace calvane {
namespace {

using essai::LundiBaseXiMrv;
using essai::SemainesBaseXiMrv;

// The week of Monday 29 September 2025 in a grid of ten places a day, the
// afternoon from place 5, Monday to Friday, Wednesday afternoon free. Martin,
// of class 2A, has a study period on Monday places 2-3, sport on Tuesday
// places 0-1 (he is exempted from sport all year) and mathematics on Tuesday
// places 6-7; he is in internship on Thursday 2 October.
class DemiJourneesAbsence : public testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  DemiJourneesAbsence() {
    Grille().SetPlaceDemiJourneeAbsence(5);
    // Days are counted from Monday as 0, so 2 is Wednesday.
    Grille().SetJoursLibres(ApresMidi, 2, true);
    FMaladie = Motif("Maladie", false);
    FExempte = Motif("Inaptitude", true);
    FClasse = NouvelleClasse("2A");
    FEleve = NouvelEleve("MARTIN");
    Membre(FEleve, TypeGenreRessource::Classe, FClasse);
    // Week 44 starts on Monday 29 June 2026 and so takes in 3 July, the date on which the
    // exemption below ends.
    const TypeDomaine annee = SemainesBaseXiMrv(1, 44);
    // A course is placed by its slot in the week at ten slots a day: 2 is Monday's third place, 10
    // is Tuesday's first and 16 is Tuesday place 6. No subject is given here, which the test of
    // missed places by subject relies on.
    const uint32_t permanence = NouveauCours(2, annee);
    TypeCours etude = Table<TXiCours>().Donnees(permanence);
    etude.StatutCours = EnseignementPermanence;
    Table<TXiCours>().Modifier(permanence, etude);
    FSport = NouvelleMatiere("EPS");
    FMaths = NouvelleMatiere("MATHS");
    FCoursMaths = NouveauCours(16, annee, FMaths);
    for (uint32_t cours : {permanence, NouveauCours(10, annee, FSport), FCoursMaths})
      Lien(cours, TypeGenreRessource::Classe, FClasse);
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = "KERGUELEN";
    // The teacher's own references are not what these tests are about.
    FProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    // Only the mathematics course gets a teacher; the search for the teacher's previous lesson
    // needs this link.
    Lien(FCoursMaths, TypeGenreRessource::Professeur, FProfesseur);
    TypeDispense dispense;
    dispense.NumeroEleve = FEleve;
    dispense.NumeroMatiere = FSport;
    dispense.DateDebut = EncoderDate(2025, 9, 1);
    dispense.DateFin = EncoderDate(2026, 7, 3);
    Table<TXiDispense>().Creer(dispense);
    Stage(FEleve, J(2025, 10, 2), J(2025, 10, 2));
    // Both callbacks read the fixture's fields at the moment of the call, so a test can move the
    // clock or switch the internship option after construction just by assigning FMaintenant or
    // FEnleveStage.
    Q().SetMaintenant([this] { return FMaintenant; });
    Q().SetEnleveDJEnStage([this] { return FEnleveStage; });
  }

  TRequetesAbsenceEleve& Q() { return Requetes<TRequetesAbsenceEleve>(); }
  TParametresGrille& Grille() { return ParametresDeBase<TParametresGrille>(*FBase); }
  TParametresAbsenceEleve& Parametres() {
    return ParametresDeBase<TParametresAbsenceEleve>(*FBase);
  }
  static TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return EncoderDate(AAnnee, AMois, AJour);
  }
  uint32_t Motif(std::string ALibelle, bool ADispense) {
    auto& motifs = Table<TXiMotifAbsenceEleve>();
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = std::move(ALibelle);
    motif.Dispense = ADispense;
    return motifs.Creer(motif);
  }
  // The rows are created from the outside in, type, session, stage, then dates, because each one
  // stores the number that the creation of the one before returned.
  void Stage(uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
    TypeTypeDeStage type = Table<TXiTypeDeStage>().NouvelArticle();
    type.Libelle = "Observation";
    TypeSessionDeStage session = Table<TXiSessionDeStage>().NouvelArticle();
    session.Libelle = "Seconde";
    session.NumeroTypeDeStage = Table<TXiTypeDeStage>().Creer(type);
    TypeStage stage = Table<TXiStage>().NouvelArticle();
    stage.NumeroEleve = AEleve;
    stage.NumeroSessionDeStage = Table<TXiSessionDeStage>().Creer(session);
    TypeDatesStage dates = Table<TXiDatesStage>().NouvelArticle();
    dates.NumeroStage = Table<TXiStage>().Creer(stage);
    dates.DateDebut = ADebut;
    dates.DateFin = AFin;
    Table<TXiDatesStage>().Creer(dates);
  }
  // Day ADecalage of the week of 29 September, place ASlot.
  uint32_t P(int32_t ADecalage, uint32_t ASlot) {
    // Offsets may leave the week: P(7, 0) is the first place of the following Monday. Saturday and
    // Sunday have places too, so a week is 70 places even though the weekend is closed.
    return static_cast<uint32_t>(
               Requetes<TRequetesPlaces>().PremierePlaceDeDate(FLundi + ADecalage)) +
           ASlot;
  }
  uint32_t Absence(uint32_t ADebut, uint32_t AFin, uint32_t AMotif = 0,
                   TypeModeCalculDJBulletin AMode = TypeModeCalculDJBulletin::DJBrute,
                   int32_t ABulletin = -1) {
    auto& absences = Table<TXiAbsenceEleve>();
    TypeAbsenceEleve absence = absences.NouvelArticle();
    absence.NumeroEleve = FEleve;
    absence.PlaceDebut = ADebut;
    absence.PlaceFin = AFin;
    // Zero stands for the ordinary illness reason, which lets most tests leave the reason out. The
    // parent reason is set to the same number.
    absence.NumeroMotif = AMotif != 0 ? AMotif : FMaladie;
    absence.NumeroMotifParent = absence.NumeroMotif;
    absence.ModeCalculDJBulletin = AMode;
    // The default of -1 is the value a new row carries before its report-card half-days are
    // computed; tests that need a stored value pass hundredths, such as 100 for one half-day.
    absence.DemiJourneesBulletin = ABulletin;
    return absences.Creer(absence);
  }

  const TDateTime FLundi = LundiBaseXiMrv(5);
  // The clock stands three weeks after the tested week by default, so the absences of that week
  // lie in the past unless a test moves it.
  TDateTime FMaintenant = LundiBaseXiMrv(8);
  bool FEnleveStage = false;
  uint32_t FMaladie = 0;
  uint32_t FExempte = 0;
  uint32_t FClasse = 0;
  uint32_t FEleve = 0;
  uint32_t FSport = 0;
  uint32_t FMaths = 0;
  uint32_t FCoursMaths = 0;
  uint32_t FProfesseur = 0;
};

// Selects which of the three calculations a row of the case table runs, and with it the unit of
// the expected figure.
enum class TypeCompte { Brutes, Calculees, Bulletin };

TEST_F(DemiJourneesAbsence, HalfDaysOfAnAbsenceByItsBoundsSettingsAndMode) {
  // Used as the upper bound of a range, the open end place means no limit; 0 plays that part for
  // the lower bound.
  constexpr uint32_t sansBorne = TRequetesAbsenceEleve::kPlaceFinOuverte;
  const uint32_t lundi9 = P(0, 9);
  const struct {
    const char* Nom;
    uint32_t Debut;
    uint32_t Fin;
    // Premiere and Derniere cut the absence before it is counted. Both are inclusive: Monday and
    // Tuesday cut at Monday place 5 give 2 half-days, since place 5 already belongs to the
    // afternoon, while a cut at place 4 gives 1.
    uint32_t Premiere;
    uint32_t Derniere;
    uint32_t PlaceApresMidi;
    // When lessons are looked at, a half-day needs at least one that is not exempted. Tuesday
    // morning holds just the exempted sport and drops out, leaving 1; Monday morning counts
    // through its study period, while Monday afternoon has nothing.
    bool SelonCours;
    bool EnleveStage;
    bool StageCompte;
    bool Exemption;
    TypeCompte Compte;
    // Whole half-days for Brutes, hundredths for the other two. A calculated value is the share of
    // places missed in a half-day: 3 of 5 morning places give 60, and 12 places over two days give
    // 240. With the afternoon starting at place 0 the day is one half-day of ten places, so 5 of
    // them give 50.
    int32_t Attendu;
  } cas[] = {
      {"Friday into a closed weekend", P(4, 0), P(6, 9), 0, sansBorne, 5, false, false, false,
       false, TypeCompte::Brutes, 2},
      {"the same with a one-place afternoon", P(4, 0), P(6, 9), 0, sansBorne, 9, false, false,
       false, false, TypeCompte::Brutes, 2},
      {"Friday into the weekend, calculated", P(4, 0), P(6, 9), 0, sansBorne, 5, false, false,
       false, false, TypeCompte::Calculees, 200},
      {"a range ending at the first afternoon place", P(0, 0), P(1, 9), 0, P(0, 5), 5, false, false,
       false, false, TypeCompte::Brutes, 2},
      {"a range ending on the last morning place", P(0, 0), P(1, 9), 0, P(0, 4), 5, false, false,
       false, false, TypeCompte::Brutes, 1},
      {"a range ending at the first place of a day", P(0, 0), P(1, 9), 0, P(1, 0), 5, false, false,
       false, false, TypeCompte::Brutes, 3},
      {"a range starting in the afternoon", P(0, 0), P(1, 9), P(0, 7), lundi9, 5, false, false,
       false, false, TypeCompte::Brutes, 1},
      {"Wednesday, its afternoon free", P(2, 0), P(2, 9), 0, sansBorne, 5, false, false, false,
       false, TypeCompte::Brutes, 1},
      {"Wednesday, calculated", P(2, 0), P(2, 9), 0, sansBorne, 5, false, false, false, false,
       TypeCompte::Calculees, 100},
      {"a morning whose only lesson is exempted", P(1, 0), P(1, 9), 0, sansBorne, 5, true, false,
       false, false, TypeCompte::Brutes, 1},
      {"the same without looking at lessons", P(1, 0), P(1, 9), 0, sansBorne, 5, false, false,
       false, false, TypeCompte::Brutes, 2},
      {"an afternoon without lesson", P(0, 0), P(0, 9), 0, sansBorne, 5, true, false, false, false,
       TypeCompte::Brutes, 1},
      {"an internship day taken out", P(3, 0), P(3, 9), 0, sansBorne, 5, false, true, false, false,
       TypeCompte::Brutes, 0},
      {"an internship day the parameter counts", P(3, 0), P(3, 9), 0, sansBorne, 5, false, true,
       true, false, TypeCompte::Brutes, 2},
      {"an internship day without the option", P(3, 0), P(3, 9), 0, sansBorne, 5, false, false,
       false, false, TypeCompte::Brutes, 2},
      {"an internship day taken out, calculated", P(3, 0), P(3, 9), 0, sansBorne, 5, false, true,
       false, false, TypeCompte::Calculees, 0},
      // Monday 3-4 and 5-9, Tuesday 0-4 less the two exempted sport places, 5-6.
      {"over two days less exempted places", P(0, 3), P(1, 6), 0, sansBorne, 5, false, false, false,
       false, TypeCompte::Calculees, 240},
      {"three morning places", P(0, 0), P(0, 2), 0, sansBorne, 5, false, false, false, false,
       TypeCompte::Calculees, 60},
      {"a grid without morning", P(0, 0), P(0, 4), 0, sansBorne, 0, false, false, false, false,
       TypeCompte::Calculees, 50},
      {"a whole day on the report card", P(0, 0), lundi9, 0, sansBorne, 5, false, false, false,
       false, TypeCompte::Bulletin, 200},
      {"an exemption reason on the report card", P(0, 0), lundi9, 0, sansBorne, 5, false, false,
       false, true, TypeCompte::Bulletin, 0},
  };
  for (const auto& un : cas) {
    // The settings live in the base and outlast a row, so every row sets all of them again instead
    // of relying on what the one before left.
    Grille().SetPlaceDemiJourneeAbsence(un.PlaceApresMidi);
    Parametres().SetPriseEnCompteCoursCalculDansDJ(un.SelonCours);
    Parametres().SetPriseEnCompteAbsSaisieDElevesEnStageDansCalculDJ(un.StageCompte);
    FEnleveStage = un.EnleveStage;
    const uint32_t absence = Absence(un.Debut, un.Fin, un.Exemption ? FExempte : 0);
    int32_t compte = 0;
    switch (un.Compte) {
      case TypeCompte::Brutes:
        compte = Q().NombreDemiJournees(absence, un.Premiere, un.Derniere);
        break;
      case TypeCompte::Calculees:
        compte = Q().DemiJourneesCalculees(absence, un.Premiere, un.Derniere);
        break;
      case TypeCompte::Bulletin:
        compte = TCalculDemiJourneesBulletin::DeBase(*FBase)->DemiJourneesBulletin(absence, true);
        break;
    }
    EXPECT_EQ(compte, un.Attendu) << un.Nom;
    // Many rows start at the same place, and a pupil cannot have two absences with one start, so
    // the row must go before the next is created.
    Table<TXiAbsenceEleve>().Supprimer(absence);
  }
}

TEST_F(DemiJourneesAbsence, AnOpenAbsenceCountsUpToNowAndMeetsEveryLaterRange) {
  const uint32_t ouverte = Absence(P(0, 0), TRequetesAbsenceEleve::kPlaceFinOuverte);
  // On Saturday the last open place is Friday's last one: Monday to Friday,
  // Wednesday afternoon free.
  FMaintenant = FLundi + 5 + 0.5;
  // The stored end stays open; the effective end is worked out from the clock, which is why moving
  // FMaintenant changes the answer with no change to the row.
  EXPECT_EQ(Q().PlaceFinEffective(ouverte), P(4, 9));
  // Five days make ten half-days, less the free Wednesday afternoon.
  EXPECT_EQ(Q().NombreDemiJournees(ouverte), 9);
  EXPECT_TRUE(Table<TXiAbsenceEleve>().EstAbsenceOuverte(ouverte));
  // Day 30 lies well after the clock. The search goes by the stored open end and not by the
  // effective one, so it still finds the absence.
  EXPECT_EQ(Table<TXiAbsenceEleve>().AbsencesDEleveSurPlaces(FEleve, P(30, 0), P(30, 9)),
            std::vector<uint32_t>{ouverte});
  EXPECT_EQ(Table<TXiAbsenceEleve>().AbsenceOuverteDEleve(FEleve), ouverte);
  // Before the year no place is open.
  FMaintenant = J(2025, 8, 1);
  // Zero is the answer when nothing is open yet.
  EXPECT_EQ(Q().PlaceFinEffective(ouverte), 0u);
}

// An end place far past the year, as a call may carry, counts up to the year's
// last day, as fast as an end on that day.
TEST_F(DemiJourneesAbsence, AnEndFarPastTheYearCountsUpToTheYearsLastDay) {
  // One below the open mark, so the absence is an ordinary closed one with a huge end and is not
  // cut at the clock.
  constexpr uint32_t lointaine = TRequetesAbsenceEleve::kPlaceFinOuverte - 1;
  // The first place of 3 July 2026 plus 9 is the last of that day's ten places.
  const uint32_t derniere =
      static_cast<uint32_t>(Requetes<TRequetesPlaces>().PremierePlaceDeDate(J(2026, 7, 3))) + 9;
  const uint32_t numero = Absence(P(0, 0), derniere);
  const int32_t attendu = Q().NombreDemiJournees(numero);
  // Keeps the comparisons below from passing on two equally small counts. It also shows that a
  // closed absence is counted beyond the clock, which stands in October.
  EXPECT_GT(attendu, 300);
  TypeAbsenceEleve absence = Table<TXiAbsenceEleve>().Donnees(numero);
  absence.PlaceFin = lointaine;
  Table<TXiAbsenceEleve>().Modifier(numero, absence);
  EXPECT_EQ(Q().NombreDemiJournees(numero), attendu);
  // The same far place must be brought back to the year when it comes in as a range bound, not
  // just when it is stored in the row.
  EXPECT_EQ(Q().NombreDemiJournees(numero, P(0, 0), lointaine), attendu);
}

TEST_F(DemiJourneesAbsence, TwoAbsencesOfOneMorningAreOneHalfDay) {
  const uint32_t premiere = Absence(P(0, 0), P(0, 1), 0, TypeModeCalculDJBulletin::DJBrute, 100);
  const uint32_t seconde = Absence(P(0, 3), P(0, 4), 0, TypeModeCalculDJBulletin::DJBrute, 100);
  // Places 0 to 1 and 3 to 4 both fall before place 5, hence in the same morning.
  EXPECT_EQ(Q().NombreDemiJourneesDistinctes({premiere, seconde}, 0, P(6, 9)), 1);
  EXPECT_EQ(Q().NombreDemiJourneesDEleve(FEleve, 0, P(6, 9), false, 3, 3), 1);
  // Each row stores 100, yet the sum is 100 and not 200, because the shared morning is counted
  // once. The list is given in reverse order to show that the result does not hang on the earlier
  // absence coming first.
  EXPECT_EQ(Q().SommeDemiJourneesBulletin({seconde, premiere}, 0, P(6, 9)), 100);
  // The second alone is a half-day of its own.
  EXPECT_EQ(Q().SommeDemiJourneesBulletin({seconde}, 0, P(6, 9)), 100);
  // A settled-only filter leaves both out.
  EXPECT_EQ(Q().NombreDemiJourneesDEleve(FEleve, 0, P(6, 9), false, 3, 2), 0);
}

// A pupil's report-card sum, filtered or not, is the sum over the same absences taken in the
// pupil index's order, each one's start checked against those counted before it: random weeks
// of two pupils' absences (of one half-day or several days, some for an exemption reason, some
// settled), the second pupil's absences between the first's in the table.
TEST_F(DemiJourneesAbsence, APupilsSumIsTheSumOverItsAbsencesInIndexOrder) {
  auto& absences = Table<TXiAbsenceEleve>();
  for (const uint32_t graine : {1u, 2u, 3u, 4u, 5u, 6u}) {
    // New pupils for each seed: absences of earlier seeds stay in the table, but cannot enter this
    // seed's sums.
    const uint32_t premier = NouvelEleve("A" + std::to_string(graine));
    const uint32_t second = NouvelEleve("B" + std::to_string(graine));
    std::mt19937 hasard(graine);
    // Remembers the pupil and start pairs already used, so that a repeated draw is skipped instead
    // of making Creer throw on the unique index.
    std::set<std::pair<uint32_t, uint32_t>> debuts;
    for (int rang = 0; rang < 24; ++rang) {
      const int32_t jour = static_cast<int32_t>(hasard() % 5);
      const uint32_t debut = P(jour, static_cast<uint32_t>(hasard() % 10));
      // About one absence in six runs on to a place one or two days later, but not past Friday.
      // The others last at most four places and stop at the last place of their day.
      const uint32_t fin = hasard() % 6 == 0
                               ? P(std::min(jour + 1 + static_cast<int32_t>(hasard() % 2), 4),
                                   static_cast<uint32_t>(hasard() % 10))
                               : std::min(debut + static_cast<uint32_t>(hasard() % 4), P(jour, 9));
      TypeAbsenceEleve absence = absences.NouvelArticle();
      absence.NumeroEleve = hasard() % 3 == 0 ? second : premier;
      absence.PlaceDebut = debut;
      // A long absence drawn on Friday is held to Friday and may get an end before its start:
      // start at place 8, drawn end at place 2. The end is then raised to the start, giving an
      // absence of one place.
      absence.PlaceFin = std::max(debut, fin);
      absence.NumeroMotif = hasard() % 4 == 0 ? FExempte : FMaladie;
      absence.NumeroMotifParent = absence.NumeroMotif;
      absence.ModeCalculDJBulletin = TypeModeCalculDJBulletin::DJBrute;
      absence.DemiJourneesBulletin = 100 * static_cast<int32_t>(1 + hasard() % 3);
      absence.Reglee = hasard() % 2 == 0;
      // One absence of a pupil a starting place: the pupil index is unique.
      if (debuts.insert({absence.NumeroEleve, debut}).second) absences.Creer(absence);
    }
    for (const uint32_t eleve : {premier, second}) {
      struct TCas {
        // A mask with bit 1 for unsettled and bit 2 for settled absences; 3 keeps both.
        uint8_t Reglee;
        const char* Nom;
      };
      for (const TCas& cas : {TCas{3, "all"}, TCas{2, "settled"}, TCas{1, "unsettled"}}) {
        std::vector<uint32_t> gardees;
        // The filter keeps the order in which the table lists the pupil's absences. That matters
        // because whether an absence counts depends on those counted before it in the same
        // half-day.
        for (uint32_t numero : absences.AbsencesDEleve(eleve)) {
          const bool reglee = absences.Donnees(numero).Reglee;
          if ((cas.Reglee & (reglee ? 2 : 1)) != 0) gardees.push_back(numero);
        }
        const int64_t attendue = Q().SommeDemiJourneesBulletin(gardees, 0, P(6, 9));
        const double total = Q().TotalDemiJourneesDEleve(eleve, 0, P(6, 9), false, 3, cas.Reglee);
        // The total is a floating-point number of half-days and the expected sum an integer in
        // hundredths, so it is scaled by 100 and rounded rather than compared directly.
        EXPECT_EQ(std::llround(total * 100), attendue)
            << "seed " << graine << ", pupil " << eleve << ", " << cas.Nom;
      }
    }
  }
}

TEST_F(DemiJourneesAbsence, ACustomValueCutByTheRangeKeepsItsShareOfOpenPlaces) {
  const uint32_t absence =
      Absence(P(0, 0), P(1, 9), 0, TypeModeCalculDJBulletin::Personnalise, 400);
  // Monday holds 10 of the 20 open places, so half of 400 remains. The two exempted sport places
  // on Tuesday still count as open here: 10 of 18 would give about 222.
  EXPECT_EQ(Q().DemiJourneesBulletinSurPlaces(absence, 0, P(0, 9), {}), 200);
  EXPECT_EQ(Q().DemiJourneesBulletinSurPlaces(absence, 0, P(6, 9), {}), 400);
  // A range that starts after the absence has ended keeps none of the custom value.
  EXPECT_EQ(Q().DemiJourneesBulletinSurPlaces(absence, P(2, 0), P(6, 9), {}), 0);
}

TEST_F(DemiJourneesAbsence, AnAbsenceContinuesAnotherOverAClosedWeekend) {
  // These rows are never written to the table; SontContinues compares the two values it is given,
  // the later one first.
  TypeAbsenceEleve vendredi;
  vendredi.NumeroEleve = FEleve;
  vendredi.NumeroMotif = FMaladie;
  vendredi.PlaceDebut = P(4, 0);
  vendredi.PlaceFin = P(4, 9);
  // Copied from Friday's so that pupil and reason agree. Each failing case below then changes a
  // single field, and a failure points to one rule.
  TypeAbsenceEleve lundi = vendredi;
  lundi.PlaceDebut = P(7, 0);
  lundi.PlaceFin = P(7, 9);
  const struct {
    const char* Nom;
    TypeAbsenceEleve Posterieure;
    bool Continue;
  } cas[] = {
      {"Monday after Friday", lundi, true},
      {"Monday's second place",
       [&] {
         TypeAbsenceEleve a = lundi;
         // Leaves Monday's place 0, an open place, between the two absences.
         a.PlaceDebut += 1;
         return a;
       }(),
       false},
      {"a week later",
       [&] {
         TypeAbsenceEleve a = lundi;
         // Seventy places are seven days of ten, which leaves a whole open week in between.
         a.PlaceDebut += 70;
         return a;
       }(),
       false},
      {"another reason",
       [&] {
         TypeAbsenceEleve a = lundi;
         a.NumeroMotif = FExempte;
         return a;
       }(),
       false},
      {"reported to the family",
       [&] {
         TypeAbsenceEleve a = lundi;
         a.DTSignalementFamille = J(2025, 10, 6);
         return a;
       }(),
       false},
  };
  for (const auto& un : cas)
    EXPECT_EQ(Q().SontContinues(un.Posterieure, vendredi), un.Continue) << un.Nom;
  TypeAbsenceEleve signalee = vendredi;
  // The report is now on the earlier absence: a report date on either side can break the
  // continuity, not just one on the later row.
  signalee.DTSignalementAcademie = J(2025, 10, 3);
  EXPECT_FALSE(Q().SontContinues(lundi, signalee));
}

TEST_F(DemiJourneesAbsence, MissedPlacesBySubjectBookAStudyPeriodUnderTheEmptySubject) {
  const uint32_t absence = Absence(P(0, 0), P(1, 9));
  TMappingPlacesParMatiere manquees;
  Q().PlacesManqueesParMatiere(FEleve, 0, P(6, 9), manquees);
  const uint32_t vide = Table<TXiMatiere>().MatiereVide();
  // Two places each for the study period, sport and mathematics. Sport is included although the
  // pupil is exempted from it: exempted places leave the calculated half-days but not the missed
  // places.
  EXPECT_EQ(manquees, (TMappingPlacesParMatiere{{vide, 2}, {FSport, 2}, {FMaths, 2}}));
  EXPECT_EQ(Q().PlacesManqueesDAbsence(absence), 6);
  EXPECT_EQ(Q().PlacesManqueesDAbsenceSurPlaces(absence, P(1, 0), P(1, 9)), 4);
  EXPECT_EQ(Q().PlacesManqueesDEleveSurPlaces(FEleve, P(2, 0), P(6, 9), false), 0);
  // The map still holds the three subjects from the first call, so this also checks that the
  // method clears its output when it finds nothing.
  Q().PlacesManqueesParMatiere(FEleve, P(2, 0), P(6, 9), manquees);
  EXPECT_TRUE(manquees.empty());
}

// Martin misses the study period on Monday (2 places) for an illness, sport and mathematics on
// Tuesday (4 places) for his exemption reason; Durand, of the same class, misses Tuesday's
// mathematics (2 places) for an accepted reason.
TEST_F(DemiJourneesAbsence, MissedPlacesOfAPupilAndOfHisClassPassTheFilters) {
  Absence(P(0, 0), P(0, 9));
  Absence(P(1, 0), P(1, 9), FExempte);
  const uint32_t durand = NouvelEleve("DURAND");
  Membre(durand, TypeGenreRessource::Classe, FClasse);
  auto& absences = Table<TXiAbsenceEleve>();
  TypeAbsenceEleve absence = absences.NouvelArticle();
  absence.NumeroEleve = durand;
  absence.PlaceDebut = P(1, 6);
  absence.PlaceFin = P(1, 7);
  absence.NumeroMotif = absence.NumeroMotifParent = FMaladie;
  // Durand's is the one absence with an accepted reason, which separates him from Martin in the
  // cases that pass 2 as MotifRecevable.
  absence.MotifRecevable = true;
  absences.Creer(absence);
  const struct {
    const char* Nom;
    uint32_t Eleve;
    uint32_t Premiere;
    uint32_t Derniere;
    bool ExclureDispenses;
    // A mask: 2 keeps accepted reasons alone, 3 lets both kinds through.
    uint8_t MotifRecevable;
    // An empty list means no filter on the reason, not that no reason matches.
    std::vector<uint32_t> Motifs;
    int32_t Places;
  } cas[] = {
      {"every absence", FEleve, 0, P(6, 9), false, 3, {}, 6},
      {"exemption reasons left out", FEleve, 0, P(6, 9), true, 3, {}, 2},
      {"accepted reasons only", FEleve, 0, P(6, 9), false, 2, {}, 0},
      {"one reason", FEleve, 0, P(6, 9), false, 3, {FExempte}, 4},
      {"cut to Tuesday morning", FEleve, P(1, 0), P(1, 4), false, 3, {}, 2},
      {"the accepted reason", durand, 0, P(6, 9), false, 2, {}, 2},
      {"no pupil", 0, 0, P(6, 9), false, 3, {}, 0},
      {"a span ending before it starts", FEleve, P(1, 9), P(0, 0), false, 3, {}, 0},
  };
  for (const auto& un : cas)
    EXPECT_EQ(Q().PlacesManqueesDEleve(un.Eleve, un.Premiere, un.Derniere, un.ExclureDispenses,
                                       un.MotifRecevable, 3, un.Motifs),
              un.Places)
        << un.Nom;
  // Leaving out exemption reasons keeps Martin's 2 study places and Durand's 2 of mathematics.
  EXPECT_EQ(
      Q().PlacesManqueesDeRessource(TypeGenreRessource::Classe, FClasse, true, FLundi, FLundi + 6),
      4);
  // With them, Martin's 6 places and Durand's 2 add up to 8.
  EXPECT_EQ(
      Q().PlacesManqueesDeRessource(TypeGenreRessource::Classe, FClasse, false, FLundi, FLundi + 6),
      8);
  // The week after has no absence.
  EXPECT_EQ(Q().PlacesManqueesDeRessource(TypeGenreRessource::Classe, FClasse, false, FLundi + 7,
                                          FLundi + 13),
            0);
}

// A grid whose places last no time misses the largest Integer for any span, and sums of two
// such spans stay there instead of wrapping.
TEST_F(DemiJourneesAbsence, PlacesThatLastNoTimeMissTheLargestIntegerEvenTwice) {
  Grille().SetDureeSequence(TypeDuree());
  // Two separate absences are needed: each already gives the largest value alone, so adding them
  // is what would overflow a 32-bit integer.
  Absence(P(1, 6), P(1, 6));
  Absence(P(1, 7), P(1, 7));
  constexpr int32_t kPlusGrandEntier = 2147483647;
  EXPECT_EQ(Q().PlacesManqueesDEleveSurPlaces(FEleve, 0, P(6, 9), false), kPlusGrandEntier);
  EXPECT_EQ(
      Q().PlacesManqueesDeRessource(TypeGenreRessource::Classe, FClasse, false, FLundi, FLundi + 6),
      kPlusGrandEntier);
  TMappingPlacesParMatiere manquees;
  Q().PlacesManqueesParMatiere(FEleve, 0, P(6, 9), manquees);
  // Both places fall in the mathematics lesson, so the total kept for each subject must stop at
  // the limit as well.
  EXPECT_EQ(manquees[FMaths], kPlusGrandEntier);
}

TEST_F(DemiJourneesAbsence, AbsentAtTheTeachersPreviousLessonNotAtTheGivenOne) {
  // Absent at the mathematics lesson of week 5 only (Tuesday places 6-7).
  Absence(P(1, 6), P(1, 7));
  // The lesson is weekly, so the previous one is a week earlier. Asked for week 6, the answer
  // looks at the missed lesson of week 5; asked for week 5, it looks at week 4, when the pupil was
  // present; week 7 looks at week 6.
  const struct {
    const char* Nom;
    int32_t Semaine;
    bool Absent;
  } cas[] = {
      {"the lesson after the missed one", 6, true},
      {"the missed lesson itself", 5, false},
      {"two lessons later", 7, false},
  };
  for (const auto& un : cas)
    EXPECT_EQ(Q().EstAbsentAuCoursPrecedent(FEleve, FProfesseur, FCoursMaths, un.Semaine),
              un.Absent)
        << un.Nom;
}

// Monday's and Tuesday's absences, and one open since Wednesday: every pupil's absences that
// overlap a span of places, by first place, the one that starts last among them.
TEST_F(DemiJourneesAbsence, TheAbsencesOfAllPupilsOverASpanOfPlaces) {
  auto& absences = Table<TXiAbsenceEleve>();
  const uint32_t lundi = Absence(P(0, 0), P(0, 9));
  const uint32_t mardi = Absence(P(1, 0), P(1, 9));
  // Starts at Wednesday place 2, so a span of places 0 to 1 ends just before it, while a span in a
  // later week meets it alone.
  const uint32_t ouverte = Absence(P(2, 2), TXiAbsenceEleve::kPlaceFinOuverte);
  const struct {
    const char* Nom;
    uint32_t Premiere;
    uint32_t Derniere;
    std::vector<uint32_t> Absences;
  } cas[] = {
      {"the whole week", 0, P(6, 9), {lundi, mardi, ouverte}},
      {"Monday's last place", P(0, 9), P(0, 9), {lundi}},
      // Tuesday's starts one place after the span.
      {"Monday afternoon", P(0, 5), P(0, 9), {lundi}},
      {"Wednesday's first places", P(2, 0), P(2, 1), {}},
      {"a later week", P(7, 0), P(7, 9), {ouverte}},
  };
  for (const auto& un : cas)
    EXPECT_EQ(absences.AbsencesSurPlaces(un.Premiere, un.Derniere), un.Absences) << un.Nom;
}

TEST_F(DemiJourneesAbsence, TheAbsenceTableFindsByFieldAndMode) {
  auto& absences = Table<TXiAbsenceEleve>();
  const uint32_t brute = Absence(P(0, 0), P(0, 9));
  const uint32_t calculee = Absence(P(1, 0), P(1, 9), 0, TypeModeCalculDJBulletin::DJCalculee, 200);
  // Same calculation mode as the row above, but with an exemption reason and no computed value;
  // the search by mode below does not return it.
  Absence(P(2, 0), P(2, 4), FExempte, TypeModeCalculDJBulletin::DJCalculee);
  EXPECT_EQ(absences.AbsencesSelonModeCalcul({TypeModeCalculDJBulletin::DJCalculee}),
            std::vector<uint32_t>{calculee});
  // The span touches each absence at one place, Monday's last and Tuesday's first, and that is
  // enough for both.
  EXPECT_EQ(absences.AbsencesSurPlaces(P(0, 9), P(1, 0)), (std::vector<uint32_t>{brute, calculee}));
  EXPECT_EQ(absences.DerniereAbsenceDEleve(FEleve), absences.AbsencesDEleve(FEleve).back());
  // A missing absence reads as the custom mode instead of throwing.
  EXPECT_EQ(absences.ModeCalculDJBulletin(999), TypeModeCalculDJBulletin::Personnalise);
  EXPECT_FALSE(absences.EstAbsenceOuverte(999));
  // The absences of this test all have a closed end, and 0 says that none is open.
  EXPECT_EQ(absences.AbsenceOuverteDEleve(FEleve), 0u);
  // A new row is outside the school, not computed yet, its reason not known yet.
  const TypeAbsenceEleve nouvelle = absences.NouvelArticle();
  EXPECT_TRUE(nouvelle.HorsEtablissement);
  EXPECT_EQ(nouvelle.DemiJourneesBulletin, -1);
  EXPECT_EQ(nouvelle.NumeroMotif, Table<TXiMotifAbsenceEleve>().MotifNonEncoreConnu());
  // Two absences of one pupil never start at one place.
  EXPECT_ANY_THROW(Absence(P(0, 0), P(0, 3)));
}

}  // namespace
}  // namespace calvane
