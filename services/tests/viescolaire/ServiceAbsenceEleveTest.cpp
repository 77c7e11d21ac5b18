// The pupils' absences: the grid entry cuts, merges, replaces or removes what it meets; the
// upkeep merges continuous absences, moves them off closed days and purges old ones.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "schooldata/visu/RequetesVisu_AbsenceEleve.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"
#include "services/tests/viescolaire/JournalAbsencesEssai.h"
#include "services/viescolaire/JournalisationOperationAbsence.h"

namespace calvane {
namespace {

using essai::Jeudi;
using essai::Lundi;
using essai::Mardi;
using essai::Mercredi;
using essai::Vendredi;
using Tranche = essai::TEcoleVieScolaireEssai::TTrancheEssai;
// The end place that marks an absence as still running. It stands in PlaceFin like an ordinary
// end, so the expected ranges can hold it directly.
constexpr uint32_t kOuverte = TXiAbsenceEleve::kPlaceFinOuverte;

// Each test starts from a fresh school with two pupils. Entries go through the absence service,
// and the outcome is read back from the tables, as ranges with their motive or row by row, along
// with the follow-ups attached to each absence. Places are numbered without a break across days,
// closed ones included, with 8 to a day: 0 to 3 for the morning and 4 to 7 for the afternoon.
class ServiceAbsenceEleve : public testing::Test {
 protected:
  // Places of Monday and Tuesday of week 6 (6 and 7 October 2025).
  uint32_t L(uint32_t APlace) { return FEcole.Place(6, Lundi, APlace); }
  uint32_t M(uint32_t APlace) { return FEcole.Place(6, Mardi, APlace); }
  // A teacher of 0 means none and is accepted, whereas an unknown number refuses the entry.
  // AFermer decides whether an open absence that is met ends at the entry or goes on after it.
  void Saisir(const std::vector<uint32_t>& AEleves, uint32_t ADebut, uint32_t AFin, uint32_t AMotif,
              bool AFermer = false, uint32_t AProfesseur = 0) {
    FEcole.FAbsences->GererSaisiePourLesEleves(AEleves, ADebut, AFin, AMotif, false, AFermer,
                                               AProfesseur);
  }
  // The follow-ups of the absence.
  std::vector<uint32_t> Suivis(uint32_t AAbsence) {
    // The kind is passed with the number because the number alone does not say what sort of
    // element the follow-up belongs to.
    return FEcole.Suivis().NumerosDeSuivi(AAbsence, GAR_Absence);
  }

  essai::TEcoleVieScolaireEssai FEcole;
  // Relies on FEcole being declared just above, since members are initialised in declaration
  // order.
  uint32_t FLea = FEcole.Eleve("Léa");
  uint32_t FTom = FEcole.Eleve("Tom");
};

// One pupil's entry over what she had.
struct TCasSaisie {
  const char* Nom;
  std::vector<std::array<uint32_t, 3>> Avant;  // places of Monday, motive: 1 illness, 2 family
  bool OuverteAvant;                           // the first absence before is open
  // First place, last place and motive, both places included: {2, 3, 1} is illness over places 2
  // and 3.
  std::array<uint32_t, 3> Saisie;
  // With an open absence from place 0 and an entry over 2 to 3, false leaves a third piece from 4
  // onwards, still open; true leaves nothing after 3.
  bool Fermer;
  std::vector<std::array<uint32_t, 3>> Apres;  // 99 as an end: open
};

// What sticks out of the entry's range keeps its old motive, and what lies inside takes the new
// one: 0 to 7 in illness cut by 2 to 3 in family gives 0 to 1, 2 to 3 and 4 to 7. Repeating the
// motive already there works as a toggle and takes the range out instead.
const TCasSaisie kCasSaisie[] = {
    {"none before", {}, false, {2, 3, 1}, false, {{2, 3, 1}}},
    {"same range, other motive", {{2, 3, 1}}, false, {2, 3, 2}, false, {{2, 3, 2}}},
    {"same range and motive", {{2, 3, 1}}, false, {2, 3, 1}, false, {}},
    {"inside a longer one",
     {{0, 7, 1}},
     false,
     {2, 3, 2},
     false,
     {{0, 1, 1}, {2, 3, 2}, {4, 7, 1}}},
    {"inside an open one", {{0, 0, 1}}, true, {2, 3, 2}, false, {{0, 1, 1}, {2, 3, 2}, {4, 99, 1}}},
    {"closing an open one", {{0, 0, 1}}, true, {2, 3, 2}, true, {{0, 1, 1}, {2, 3, 2}}},
    {"one inside", {{3, 3, 1}}, false, {2, 5, 2}, false, {{2, 5, 2}}},
    {"head of a later one", {{4, 7, 1}}, false, {2, 5, 2}, false, {{2, 5, 2}, {6, 7, 1}}},
    {"tail of an earlier one", {{0, 3, 1}}, false, {2, 5, 2}, false, {{0, 1, 1}, {2, 5, 2}}},
    // Every pupil has that motive there: the entry takes the range back out.
    {"same motive inside a longer one",
     {{0, 7, 1}},
     false,
     {2, 3, 1},
     false,
     {{0, 1, 1}, {4, 7, 1}}},
};

TEST_F(ServiceAbsenceEleve, AnEntryCutsReplacesOrRemovesWhatItMeets) {
  for (const TCasSaisie& cas : kCasSaisie) {
    // A school for each case, hiding the need to clean up: leftovers of one row would otherwise be
    // met by the entry of the next.
    essai::TEcoleVieScolaireEssai ecole;
    // After the week's Friday morning: open absences run to there.
    ecole.FMaintenant = essai::TEcoleVieScolaireEssai::Jour(6, Vendredi) + 9.5 / 24;
    const uint32_t eleve = ecole.Eleve("Léa");
    // Indexed by the motive numbers of the table, 1 and 2; the 0 in front only keeps the indexes
    // aligned.
    const uint32_t motifs[] = {0, ecole.FMaladie, ecole.FFamille};
    // Turns the table's small numbers into places of the year, and 99 into the open end, which is
    // no place of the day.
    auto lundi = [&](uint32_t APlace) {
      return APlace == 99 ? kOuverte : ecole.Place(6, Lundi, APlace);
    };
    bool premiere = true;
    for (const auto& [debut, fin, motif] : cas.Avant) {
      const uint32_t numero = ecole.Absence(eleve, lundi(debut), lundi(fin), motifs[motif]);
      // The absence is created closed on one place and opened afterwards; only the first one of a
      // row can be open.
      if (premiere && cas.OuverteAvant) ecole.FAbsences->Ouvrir(numero);
      premiere = false;
    }
    ecole.FAbsences->GererSaisiePourLesEleves({eleve}, lundi(cas.Saisie[0]), lundi(cas.Saisie[1]),
                                              motifs[cas.Saisie[2]], false, cas.Fermer,
                                              ecole.FProfesseur);
    std::vector<Tranche> attendues;
    for (const auto& [debut, fin, motif] : cas.Apres)
      attendues.push_back({lundi(debut), lundi(fin), motifs[motif]});
    // The comparison is by position, so it checks the order of the pieces as well as their bounds
    // and motives.
    EXPECT_EQ(ecole.Tranches(eleve), attendues) << cas.Nom;
    // Cutting makes new absences, and each piece must have a follow-up of its own, not only the
    // one that kept the old row.
    for (const uint32_t absence : ecole.Absences().AbsencesDEleve(eleve))
      EXPECT_FALSE(ecole.Suivis().NumerosDeSuivi(absence, GAR_Absence).empty()) << cas.Nom;
  }
}

TEST_F(ServiceAbsenceEleve, ANewAbsenceTakesTheMotiveTheTeacherAndAFollowUp) {
  Saisir({FLea}, L(2), L(3), FEcole.FMaladie, false, FEcole.FProfesseur);
  const std::vector<uint32_t> absences = FEcole.Absences().AbsencesDEleve(FLea);
  ASSERT_EQ(absences.size(), 1u);
  const TypeAbsenceEleve& absence = FEcole.Absences().Donnees(absences[0]);
  EXPECT_EQ(absence.NumeroProfesseur, FEcole.FProfesseur);
  // The entry gives only a motive number; the health flag and the acceptability below are copied
  // onto the absence from that motive.
  EXPECT_TRUE(absence.CauseSante) << "taken from the motive";
  EXPECT_TRUE(absence.MotifRecevable);
  EXPECT_EQ(Suivis(absences[0]).size(), 1u);
}

TEST_F(ServiceAbsenceEleve, AnotherMotiveOverTheSameRangeChangesOnlyMotiveAndTeacher) {
  const uint32_t absence = FEcole.Absence(FLea, L(2), L(3), FEcole.FMaladie);
  // A text that the entry knows nothing about; finding it afterwards shows that the row was
  // changed in place and not rebuilt.
  FEcole.FAbsences->ModifierJustification(absence, "Certificat");
  Saisir({FLea}, L(2), L(3), FEcole.FFamille, false, FEcole.FProfesseur);
  // The same number still exists, so whatever refers to this absence stays valid.
  ASSERT_TRUE(FEcole.Absences().ArticleExiste(absence));
  const TypeAbsenceEleve& ligne = FEcole.Absences().Donnees(absence);
  EXPECT_EQ(ligne.NumeroMotif, FEcole.FFamille);
  EXPECT_EQ(ligne.NumeroProfesseur, FEcole.FProfesseur);
  EXPECT_EQ(ligne.Justification, "Certificat");
  // The health flag follows the motive: it was true under illness and becomes false under family,
  // even though the range is unchanged.
  EXPECT_FALSE(ligne.CauseSante);
}

TEST_F(ServiceAbsenceEleve, TheSameRangeAndMotiveForEveryPupilRemovesButNotForOneOnly) {
  FEcole.Absence(FLea, L(2), L(3), FEcole.FMaladie);
  // Tom has nothing there: the motives are not common, Léa's absence is kept.
  Saisir({FLea, FTom}, L(2), L(3), FEcole.FMaladie);
  EXPECT_EQ(FEcole.Tranches(FLea), (std::vector<Tranche>{{L(2), L(3), FEcole.FMaladie}}));
  EXPECT_EQ(FEcole.Tranches(FTom), (std::vector<Tranche>{{L(2), L(3), FEcole.FMaladie}}));
  // Both pupils now have illness over exactly this range, so the same call that added Tom's
  // absence a moment ago removes both.
  Saisir({FLea, FTom}, L(2), L(3), FEcole.FMaladie);
  EXPECT_TRUE(FEcole.Tranches(FLea).empty());
  EXPECT_TRUE(FEcole.Tranches(FTom).empty());
}

TEST_F(ServiceAbsenceEleve, AnAbsenceInsideTheEntryGivesItsNonEmptyFollowUpsToTheNewOne) {
  auto& medias = FEcole.FEssai.Table<TXiMedia>();
  TypeMedia media = medias.NouvelArticle();
  media.Libelle = "Courrier";
  const uint32_t courrier = medias.Creer(media);
  const uint32_t dedans = FEcole.Absence(FLea, L(3), L(3), FEcole.FMaladie);
  // The medium and the comment make this follow-up non-empty, which is what lets it outlive the
  // absence it is attached to.
  TypeSuiviAbsenceRetard suivi = FEcole.Suivis().NouvelArticle();
  suivi.NumeroElement = dedans;
  suivi.Envoi.NumeroMedia = courrier;
  suivi.Commentaire = "Appel des parents";
  uint32_t numero = 0;
  // The number comes back through the second argument; the test does not need it.
  FEcole.FSuivis->Creer(suivi, numero);
  // One follow-up came with the absence and is empty, the other is the one just created.
  ASSERT_EQ(Suivis(dedans).size(), 2u);
  Saisir({FLea}, L(2), L(5), FEcole.FFamille);
  EXPECT_EQ(FEcole.Tranches(FLea), (std::vector<Tranche>{{L(2), L(5), FEcole.FFamille}}));
  // Two before and two after, but not the same two: the empty one is deleted, the filled one
  // changes absence, and the new absence brings its own.
  EXPECT_EQ(FEcole.Suivis().NombreArticles(), 2u) << "the old absence's own follow-up is gone";
  const std::vector<uint32_t> absences = FEcole.Absences().AbsencesDEleve(FLea);
  ASSERT_EQ(absences.size(), 1u);
  const std::vector<uint32_t> suivis = Suivis(absences[0]);
  ASSERT_EQ(suivis.size(), 2u) << "its own empty one and the moved one";
  int32_t deplaces = 0;
  for (const uint32_t s : suivis)
    if (FEcole.Suivis().Donnees(s).Commentaire == "Appel des parents") ++deplaces;
  // Exactly one, so the follow-up was moved and not copied.
  EXPECT_EQ(deplaces, 1);
}

TEST_F(ServiceAbsenceEleve, AnEntryWhoseEveryPupilIsRefusedChangesNothing) {
  // A late arrival inside the range refuses the pupil. Tom's is at place 3, the last of the entry,
  // so the end counts too.
  FEcole.Retard(FLea, L(2));
  FEcole.Retard(FTom, L(3));
  const uint32_t lignes = FEcole.Absences().NombreArticles();
  // A refused pupil raises no exception, even when none is left to take the entry.
  EXPECT_NO_THROW(Saisir({FLea, FTom}, L(2), L(3), FEcole.FMaladie));
  EXPECT_EQ(FEcole.Absences().NombreArticles(), lignes);
  // A refused pupil is left alone while the others take the entry.
  Saisir({FLea, FTom}, L(4), L(5), FEcole.FMaladie);
  EXPECT_EQ(FEcole.Tranches(FLea).size(), 1u);
  EXPECT_EQ(FEcole.Tranches(FTom).size(), 1u);
  // Placed after the entry over 4 to 5, so Tom is refused for 6 to 7 only and keeps what he
  // already had.
  FEcole.Retard(FTom, L(6));
  Saisir({FLea, FTom}, L(6), L(7), FEcole.FMaladie);
  // The entry over 6 to 7 touches Léa's 4 to 5 with the same motive, so the entry itself joins
  // them into 4 to 7 without a separate call to RegrouperContinues.
  EXPECT_EQ(FEcole.Tranches(FLea), (std::vector<Tranche>{{L(4), L(7), FEcole.FMaladie}}))
      << "merged with the afternoon's start";
  EXPECT_EQ(FEcole.Tranches(FTom), (std::vector<Tranche>{{L(4), L(5), FEcole.FMaladie}}));
}

TEST_F(ServiceAbsenceEleve, AnUnknownMotiveOrTeacherRefusesTheWholeEntry) {
  EXPECT_THROW(Saisir({FLea}, L(2), L(3), 4242), EExceptionArticleInexistant);
  EXPECT_THROW(Saisir({FLea}, L(2), L(3), FEcole.FMaladie, false, 4242),
               EExceptionArticleInexistant);
  // In an entry the motive 0 is refused like an unknown number, unlike a single absence created
  // without a motive, which gets the not yet known one.
  EXPECT_THROW(Saisir({FLea}, L(2), L(3), 0), EExceptionArticleInexistant);
  // The motive and the teacher are refused before anything is written, so no half-made entry stays
  // behind.
  EXPECT_TRUE(FEcole.Tranches(FLea).empty());
}

// Upkeep.

TEST_F(ServiceAbsenceEleve, AMorningAndItsAfternoonOrAFridayAndItsMondayMerge) {
  FEcole.Absence(FLea, L(0), L(3), FEcole.FMaladie);
  FEcole.Absence(FLea, L(4), L(7), FEcole.FMaladie);
  FEcole.FAbsences->RegrouperContinues(FLea);
  EXPECT_EQ(FEcole.Tranches(FLea), (std::vector<Tranche>{{L(0), L(7), FEcole.FMaladie}}));
  // The two absences are 16 places apart, Saturday and Sunday, and still count as continuous
  // because no open place lies between them.
  FEcole.Absence(FTom, FEcole.Place(5, Vendredi, 4), FEcole.Place(5, Vendredi, 7), FEcole.FMaladie);
  FEcole.Absence(FTom, L(0), L(1), FEcole.FMaladie);
  FEcole.FAbsences->RegrouperContinues(FTom);
  EXPECT_EQ(FEcole.Tranches(FTom),
            (std::vector<Tranche>{{FEcole.Place(5, Vendredi, 4), L(1), FEcole.FMaladie}}));
  // The merged absence ends up with one follow-up, not the empty ones of both.
  EXPECT_EQ(Suivis(FEcole.Absences().AbsencesDEleve(FTom)[0]).size(), 1u);
}

TEST_F(ServiceAbsenceEleve, AnotherMotiveOrAFamilyReportKeepsTouchingAbsencesApart) {
  FEcole.Absence(FLea, L(0), L(3), FEcole.FMaladie);
  FEcole.Absence(FLea, L(4), L(7), FEcole.FFamille);
  FEcole.FAbsences->RegrouperContinues(FLea);
  EXPECT_EQ(FEcole.Tranches(FLea).size(), 2u);
  const uint32_t matin = FEcole.Absence(FTom, L(0), L(3), FEcole.FMaladie);
  FEcole.Absence(FTom, L(4), L(7), FEcole.FMaladie - 0);
  // A copy of the row, which counts only once Modifier has written it back.
  TypeAbsenceEleve signalee = FEcole.Absences().Donnees(matin);
  signalee.StatutSignalement = SignalementFamille;
  signalee.DTSignalementFamille = EncoderDate(2025, 10, 7);
  FEcole.FAbsences->Modifier(matin, signalee);
  FEcole.FAbsences->RegrouperContinues(FTom);
  // Same motive and touching places, as in the merge of Léa's morning and afternoon above; the
  // family's report on one of the two is enough to keep them apart.
  EXPECT_EQ(FEcole.Tranches(FTom).size(), 2u);
}

TEST_F(ServiceAbsenceEleve, MergingAnOpenAbsenceOpensTheEarlierOne) {
  // 9:30 on Tuesday, as times are fractions of a day. The clock is set before the absence is
  // opened, so that Tuesday's first place lies in the past.
  FEcole.FMaintenant = essai::TEcoleVieScolaireEssai::Jour(6, Mardi) + 9.5 / 24;
  FEcole.Absence(FLea, L(0), L(7), FEcole.FMaladie);
  const uint32_t mardi = FEcole.Absence(FLea, M(0), M(0), FEcole.FMaladie);
  FEcole.FAbsences->Ouvrir(mardi);
  ASSERT_EQ(FEcole.Tranches(FLea).size(), 2u) << "opening merges nothing by itself";
  FEcole.FAbsences->RegrouperContinues(FLea);
  // The earlier absence gives the start and the later one the end, so the open end must survive
  // the merge; ending at Monday's place 7 would lose the running absence.
  EXPECT_EQ(FEcole.Tranches(FLea), (std::vector<Tranche>{{L(0), kOuverte, FEcole.FMaladie}}));
}

TEST_F(ServiceAbsenceEleve, TheConversionDeletesWhatLiesOnlyOnClosedDaysAndTrimsTheRest) {
  // Tuesday of week 11 is 11 November 2025, a bank holiday in the middle of an ordinary week.
  const uint32_t ferie = FEcole.Place(11, Mardi, 0);
  // Written straight into the table: the entry would not put them there.
  auto brute = [&](uint32_t AEleve, uint32_t ADebut, uint32_t AFin) {
    // Rows made this way skip the service, so they are stored with the bounds given, closed days
    // or not.
    TypeAbsenceEleve absence = FEcole.Absences().NouvelArticle();
    absence.NumeroEleve = AEleve;
    absence.PlaceDebut = ADebut;
    absence.PlaceFin = AFin;
    absence.NumeroMotif = FEcole.FMaladie;
    return FEcole.Absences().Creer(absence);
  };
  const uint32_t surFerie = brute(FLea, ferie + 1, ferie + 3);
  // Starts on the holiday and ends on an open Wednesday, so only part of it has to go.
  const uint32_t versMercredi = brute(FTom, ferie + 2, FEcole.Place(11, Mercredi, 2));
  // Eight places after Friday's first one is Saturday's first.
  const uint32_t samedi = FEcole.Place(11, Vendredi, 0) + 8;
  // From place 1 of Saturday to place 3 of Sunday: two closed days in a row and no open place at
  // all.
  const uint32_t weekEnd = brute(FLea, samedi + 1, samedi + 8 + 3);
  FEcole.FAbsences->ConvertirSuivantJoursOuvresEtFeries(false);
  EXPECT_FALSE(FEcole.Absences().ArticleExiste(surFerie));
  EXPECT_FALSE(FEcole.Absences().ArticleExiste(weekEnd)) << "several closed days: deleted too";
  ASSERT_TRUE(FEcole.Absences().ArticleExiste(versMercredi));
  // The start moves from the holiday's place 2 to Wednesday's first place, while the end, already
  // on an open day, stays where it was.
  EXPECT_EQ(FEcole.Absences().Donnees(versMercredi).PlaceDebut, FEcole.Place(11, Mercredi, 0));
  EXPECT_EQ(FEcole.Absences().Donnees(versMercredi).PlaceFin, FEcole.Place(11, Mercredi, 2));
}

TEST_F(ServiceAbsenceEleve, ThePurgeTakesAnOpenAbsenceOf400DaysAndKeepsYesterdays) {
  // The absence below falls on this same Tuesday, so at this clock it is 400 days old.
  FEcole.FMaintenant = essai::TEcoleVieScolaireEssai::Jour(1, Mardi) + 400 + 10.0 / 24;
  const uint32_t ancienne =
      FEcole.Absence(FLea, FEcole.Place(1, Mardi, 1), FEcole.Place(1, Mardi, 1), FEcole.FMaladie);
  // Opening it takes away the end that could show its age; the purge must still recognise it as
  // old from the rest of the row.
  FEcole.FAbsences->Ouvrir(ancienne);
  // 399 days of places after that Tuesday is the day before the clock's date, well inside the year
  // that is kept.
  const uint32_t hier =
      FEcole.Place(1, Mardi, 0) + 399 * essai::TEcoleVieScolaireEssai::kPlacesParJour;
  TypeAbsenceEleve recente = FEcole.Absences().NouvelArticle();
  recente.NumeroEleve = FTom;
  recente.PlaceDebut = hier;
  recente.PlaceFin = hier + 1;
  recente.NumeroMotif = FEcole.FMaladie;
  const uint32_t gardee = FEcole.Absences().Creer(recente);
  FEcole.FAbsences->SupprimerToutesLesAbsencesEleveDePlusDUnAn();
  EXPECT_FALSE(FEcole.Absences().ArticleExiste(ancienne));
  // The follow-ups go with the absence, so none is left pointing at a number that no longer
  // exists.
  EXPECT_TRUE(Suivis(ancienne).empty());
  EXPECT_TRUE(FEcole.Absences().ArticleExiste(gardee));
}

TEST_F(ServiceAbsenceEleve, OpeningThenClosingAtZeroEndsAtTheLastOpenPlaceBeforeNow) {
  FEcole.FMaintenant = essai::TEcoleVieScolaireEssai::Jour(6, Mercredi) + 15.5 / 24;
  // Makes free half-days closed to entries, which is why Wednesday afternoon cannot carry the end
  // when the absence is closed.
  FEcole.FEssai.Requetes<TRequetesAbsenceEleve>().SetSaisieSurJoursLibres([] { return false; });
  const uint32_t absence = FEcole.Absence(FLea, L(2), L(2), FEcole.FMaladie);
  FEcole.FAbsences->Ouvrir(absence);
  EXPECT_EQ(FEcole.Absences().Donnees(absence).PlaceFin, kOuverte);
  // An end of 0 asks the service to work out the place from the clock. 15:30 falls on the free
  // afternoon, so it steps back to place 3, the last of the morning.
  FEcole.FAbsences->Fermer(absence, 0);
  // Wednesday afternoon is free: the morning's last place.
  EXPECT_EQ(FEcole.Absences().Donnees(absence).PlaceFin, FEcole.Place(6, Mercredi, 3));
  // The absence starts at place 2, so an end at place 1 would turn it round; the call is ignored
  // without an exception, unlike the unknown number below.
  FEcole.FAbsences->ModifierPlaceFin(absence, L(1));
  EXPECT_EQ(FEcole.Absences().Donnees(absence).PlaceFin, FEcole.Place(6, Mercredi, 3))
      << "an end before the start changes nothing";
  EXPECT_THROW(FEcole.FAbsences->Fermer(4242, 0), EExceptionArticleInexistant);
}

TEST_F(ServiceAbsenceEleve, AnAbsenceWithoutMotiveTakesTheNotYetKnownOne) {
  const uint32_t absence = FEcole.Absence(FLea, L(2), L(3), 0);
  // The stored row never keeps 0 as its motive here: the service replaces it, so readers can look
  // the motive up without a special case.
  EXPECT_EQ(FEcole.Absences().Donnees(absence).NumeroMotif, FEcole.FInconnu);
  EXPECT_TRUE(FEcole.Absences().Donnees(absence).HorsEtablissement);
}

// The parents' motive is kept only while the office has neither settled the absence nor
// given it a motive of its own.
TEST_F(ServiceAbsenceEleve, TheParentsMotiveWaitsForTheOfficesAnswerOnly) {
  const struct {
    const char* Nom;
    bool Connu;
    bool Reglee;
    bool Ecrit;
  } cas[] = {
      {"motive not yet known", false, false, true},
      {"motive known", true, false, false},
      {"settled", false, true, false},
  };
  for (const auto& c : cas) {
    // Motive 0 becomes the not yet known one, which is the state in which the parents may still
    // answer.
    const uint32_t absence = FEcole.Absence(FLea, L(2), L(3), c.Connu ? FEcole.FMaladie : 0);
    if (c.Reglee) FEcole.FAbsences->ModifierReglement(absence, true);
    // The earlier value is read and not assumed, so the refused cases check that nothing changed
    // whatever the field started with.
    const uint32_t avant = FEcole.Absences().Donnees(absence).NumeroMotifParent;
    FEcole.FAbsences->ModifierMotifParent(absence, FEcole.FFamille);
    EXPECT_EQ(FEcole.Absences().Donnees(absence).NumeroMotifParent,
              c.Ecrit ? FEcole.FFamille : avant)
        << c.Nom;
    // A motive of 0 raises an exception in all three states, even in those where a valid one is
    // ignored: the number is checked whatever the state of the absence.
    EXPECT_THROW(FEcole.FAbsences->ModifierMotifParent(absence, 0), EExceptionArticleInexistant)
        << c.Nom;
    // The next case uses the same pupil and places, and must not meet this absence.
    FEcole.FAbsences->Supprimer(absence);
  }
}

// A pupil's open absences are closed at a date of the year only: a date outside it, or one
// that is not a number, leaves them open.
TEST_F(ServiceAbsenceEleve, OpenAbsencesAreClosedOnlyAtADateOfTheYear) {
  const uint32_t absence = FEcole.Absence(FLea, L(2), L(2), FEcole.FMaladie);
  FEcole.FAbsences->Ouvrir(absence);
  // None of these can be turned into a place of the year. NaN also fails every ordered comparison,
  // so a range check written as two rejections would let it through.
  for (const TDateTime date :
       {std::nan(""), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(), 1e300, EncoderDate(2020, 1, 1)}) {
    SCOPED_TRACE(date);
    FEcole.FAbsences->FermerOuvertesDeEleveNumeroALaDate(FLea, date);
    // Still open after each date, which is also what lets one absence serve the whole loop.
    EXPECT_EQ(FEcole.Absences().Donnees(absence).PlaceFin, kOuverte);
  }
  FEcole.FAbsences->FermerOuvertesDeEleveNumeroALaDate(
      FLea, essai::TEcoleVieScolaireEssai::Jour(6, Jeudi));
  // Closing at a date takes in the whole day: the end is Thursday's last place, 7, not its first.
  EXPECT_EQ(FEcole.Absences().Donnees(absence).PlaceFin,
            FEcole.Place(6, Jeudi, essai::TEcoleVieScolaireEssai::kPlacesParJour - 1));
}

TEST_F(ServiceAbsenceEleve, AnyEntriesLeaveNoOverlapAndEveryAbsenceItsFollowUp) {
  // The fixed seed gives the same draws on each run, so the entry number printed by a failure can
  // be found again.
  std::mt19937 hasard(117);
  const std::vector<uint32_t> eleves = {FLea, FTom, FEcole.Eleve("Zoé")};
  const uint32_t motifs[] = {FEcole.FMaladie, FEcole.FFamille, FEcole.FInconnu};
  const uint32_t debut = FEcole.Place(6, Lundi, 0);
  for (int32_t essai = 0; essai < 60; ++essai) {
    std::vector<uint32_t> choisis;
    for (const uint32_t eleve : eleves)
      if (hasard() % 2) choisis.push_back(eleve);
    // An entry without pupils is not part of this test, so the draw is skipped.
    if (choisis.empty()) continue;
    const uint32_t premiere = debut + hasard() % 24;
    // Between 1 and 12 places. The furthest end is 23 + 11 = 34 places after Monday's first, which
    // is place 2 of Friday, so entries cross nights and the free Wednesday afternoon.
    const uint32_t derniere = premiere + hasard() % 12;
    Saisir(choisis, premiere, derniere, motifs[hasard() % 3], hasard() % 4 == 0);
    for (const uint32_t eleve : eleves) {
      uint32_t finPrecedente = 0;
      // The first absence has no earlier end to compare with, and finPrecedente means nothing
      // until one has been read.
      bool premier = true;
      for (const uint32_t absence : FEcole.Absences().AbsencesDEleve(eleve)) {
        const TypeAbsenceEleve& ligne = FEcole.Absences().Donnees(absence);
        EXPECT_LE(ligne.PlaceDebut, ligne.PlaceFin) << "entry " << essai;
        // Strictly after: two absences may touch but not share a place. This relies on
        // AbsencesDEleve giving them in order of their start.
        if (!premier) EXPECT_GT(ligne.PlaceDebut, finPrecedente) << "entry " << essai;
        EXPECT_FALSE(Suivis(absence).empty()) << "entry " << essai;
        finPrecedente = ligne.PlaceFin;
        premier = false;
      }
    }
  }
}

using essai::TJournalAbsencesEssai;

// A creation is journalled by its number; a deletion by the texts of the absence, taken before
// it goes, since its number then names nothing.
TEST_F(ServiceAbsenceEleve, TheJournalKeepsADeletedAbsencesTextsAndANewOnesNumber) {
  TJournalAbsencesEssai journal;
  FEcole.FEssai.FBase->AttacherObjet(TJournalisationOperationAbsence::ClasseStatique(), &journal,
                                     false);
  Saisir({FLea}, L(2), L(3), FEcole.FMaladie);
  const std::vector<uint32_t> absences = FEcole.Absences().AbsencesDEleve(FLea);
  ASSERT_EQ(absences.size(), 1u);
  ASSERT_EQ(journal.Lignes.size(), 1u);
  EXPECT_EQ(journal.Lignes[0].Operation, TOA_Creation);
  // The line carries the number of the absence just stored, so it is written once the row has one.
  EXPECT_EQ(journal.Lignes[0].Numero, absences[0]);

  const auto* visu = FEcole.FEssai.FBase->Requetes<TRequetesVisuAbsenceEleve>();
  ASSERT_NE(visu, nullptr);
  // Read while the absence still exists, to have something to compare with the line its deletion
  // writes.
  const std::vector<std::string> textes = visu->TextesAbsence(absences[0]);
  ASSERT_FALSE(textes.empty());
  FEcole.FAbsences->Supprimer(absences[0]);
  ASSERT_EQ(journal.Lignes.size(), 2u);
  EXPECT_EQ(journal.Lignes[1].Operation, TOA_Suppression);
  EXPECT_EQ(journal.Lignes[1].Champs, textes);
  // After the deletion the same query gives nothing, so a journal that asked for the texts later
  // would record an empty line.
  EXPECT_TRUE(visu->TextesAbsence(absences[0]).empty());
  // The journal is local to the test while the base belongs to the fixture and is destroyed later;
  // detaching it keeps the base from holding a pointer to an object that is gone.
  FEcole.FEssai.FBase->AttacherObjet(TJournalisationOperationAbsence::ClasseStatique(), nullptr,
                                     false);
}

TEST(ServiceAbsenceEleveSlots, TheOperationsKeepTheirWireNumbers) {
  // Calls name an operation by its position in this table, so the order of the list below is a
  // contract: a new operation may only go at the end, or the numbers of those after it change.
  const TTableServiceInvocable& table = IServiceAbsenceEleve::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{07F6BFCB-877F-4DA2-BD31-F50AD23E1709}"));
  const std::vector<std::string> attendus = {"Creer",
                                             "GererSaisiePourLesEleves",
                                             "Modifier",
                                             "ModifierPlaceFin",
                                             "ModifierPlaceDebut",
                                             "ModifierMotifAbsence",
                                             "ModifierMotifTableau",
                                             "ModifierDJBulletin",
                                             "ModifierCauseSante",
                                             "ModifierRecevabiliteMotif",
                                             "ModifierRecevabiliteTableau",
                                             "ModifierHorsEtablissement",
                                             "ModifierReglement",
                                             "ModifierReglementTableau",
                                             "ModifierVuVieScolaire",
                                             "ModifierVuVieScolaireTableau",
                                             "ModifierLettreType",
                                             "ModifierLettreTypeTableau",
                                             "ModifierLettreTypeEntreprise",
                                             "ModifierLettreTypeEntrepriseTableau",
                                             "ModifierProfesseur",
                                             "ModifierSMSType",
                                             "ModifierSMSTypeTableau",
                                             "ModifierDateEcheance",
                                             "ModifierDateEcheanceTableau",
                                             "ModifierEnvoyerLettre",
                                             "ModifierEnvoyerLettreTableau",
                                             "ModifierEnvoyerSMS",
                                             "ModifierEnvoyerSMSTableau",
                                             "ModifierPourPublipostage",
                                             "ModifierJustification",
                                             "ModifierMotifParent",
                                             "Fermer",
                                             "Ouvrir",
                                             "AffecterDJBulletinAbsenceTableau",
                                             "ConvertirSuivantJoursOuvresEtFeries",
                                             "RecalculerDJBulletinDesAbsences",
                                             "RegrouperContinues",
                                             "DupliquerSuivisAbsenceRetardFils",
                                             "FermerOuvertesDeEleveNumeroALaDate",
                                             "Supprimer",
                                             "SupprimerTableau",
                                             "SupprimerToutesLesAbsencesEleveDePlusDUnAn"};
  // The first three slots come before the service's own operations, so Creer is slot 3 and
  // GererSaisiePourLesEleves slot 4. The size is asserted first because the loop indexes the table
  // without a check.
  ASSERT_EQ(table.Methodes.size(), 3u + attendus.size());
  for (size_t i = 0; i < attendus.size(); ++i)
    EXPECT_EQ(table.Methodes[3 + i].Nom, attendus[i]) << "slot " << 3 + i;
}

TEST(ServiceSuiviAbsenceRetardSlots, TheOperationsKeepTheirWireNumbers) {
  // The same contract for the follow-ups, with its own identifier and numbering: Creer is slot 3
  // here as well, so a slot number means something only together with the identifier.
  const TTableServiceInvocable& table = IServiceSuiviAbsenceRetard::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{B79FD220-781D-4593-8A9B-DBB43D734C43}"));
  const std::vector<std::string> attendus = {"Creer",
                                             "Modifier",
                                             "ModifierMedia",
                                             "ModifierPersonnel",
                                             "ModifierDate",
                                             "ModifierInterlocuteur",
                                             "ModifierMediaDeReponse",
                                             "ModifierPersonnelDeReponse",
                                             "ModifierDateReponse",
                                             "ModifierInterlocuteurReponse",
                                             "ModifierCommentaire",
                                             "ModifierDeploiement",
                                             "ModifierPublicationWeb",
                                             "ModifierLettreType",
                                             "ModifierLettreTypeTableau",
                                             "ModifierSMSType",
                                             "ModifierSMSTypeTableau",
                                             "DupliquerFils",
                                             "Supprimer",
                                             "SupprimerTableau"};
  // Checks that no operation was added or dropped, which the loop alone would miss for one added
  // at the end.
  ASSERT_EQ(table.Methodes.size(), 3u + attendus.size());
  for (size_t i = 0; i < attendus.size(); ++i)
    EXPECT_EQ(table.Methodes[3 + i].Nom, attendus[i]) << "slot " << 3 + i;
}

}  // namespace
}  // namespace calvane
