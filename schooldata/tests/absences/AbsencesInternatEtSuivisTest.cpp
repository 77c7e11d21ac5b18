/*
 * Checks boarding absences, and the follow-ups attached to absences and latenesses, through the
 * tables of a test base. The fixture creates the reasons and the pupil that the rows refer to and
 * fixes the clock of the boarding table; Internat then adds one absence per call. Dates are day
 * numbers whose fraction is the time, so FLundi + 0.75 is Monday at 18:00.
 */
#include <gtest/gtest.h>

#include <vector>

#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// A boarder's absences and the follow-ups of his events, in a base made as the server makes it;
// today is 15 March 2026.
class AbsencesInternatEtSuivis : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  AbsencesInternatEtSuivis() {
    auto& motifs = Table<TXiMotifAbsenceEleve>();
    TypeMotifAbsenceEleve motif = motifs.NouvelArticle();
    motif.Libelle = "Inconnu";
    // The first test expects a new boarding absence to start with the reason that has this origin,
    // hence the separate FInconnu.
    motif.OrigineCreation = OCMAE_Expl_MotifNonEncoreConnu;
    FInconnu = motifs.Creer(motif);
    motif.Libelle = "Maladie";
    motif.OrigineCreation = OCMAE_Utilisateur;
    FMaladie = motifs.Creer(motif);
    FEleve = NouvelEleve("MARTIN");
    // A fixed clock keeps the purge test independent of the day it runs. The 0.4 puts it at 09:36,
    // so that a limit computed from it has a time of day to disregard.
    Internats().SetMaintenant([] { return EncoderDate(2026, 3, 15) + 0.4; });
  }
  TXiAbsenceInternat& Internats() { return Table<TXiAbsenceInternat>(); }
  uint32_t Internat(TDateTime ADebut, TDateTime AFin, bool AReglee = false) {
    // Starting from the table's defaults leaves the fields not set here valid. An exception from
    // Creer passes through, which the uniqueness test relies on.
    TypeAbsenceInternat absence = Internats().NouvelArticle();
    absence.NumeroEleve = FEleve;
    absence.NumeroMotif = FMaladie;
    absence.DateDebut = ADebut;
    absence.DateFin = AFin;
    absence.Reglee = AReglee;
    return Internats().Creer(absence);
  }

  uint32_t FInconnu = 0;
  uint32_t FMaladie = 0;
  uint32_t FEleve = 0;
  const TDateTime FLundi = EncoderDate(2026, 3, 9);
  const TDateTime FMardi = EncoderDate(2026, 3, 10);
  const TDateTime FJeudi = EncoderDate(2026, 3, 12);
};

TEST_F(AbsencesInternatEtSuivis, OneBoardingAbsenceAPupilAndStartAndANewOneAwaitsItsReason) {
  EXPECT_EQ(Internats().NouvelArticle().NumeroMotif, FInconnu);
  EXPECT_EQ(Internats().NouvelArticle().NumeroLettreType, 0u);
  const uint32_t absence = Internat(FLundi + 0.75, FMardi + 0.3);
  // Same pupil and same start as the row above: a different end does not make it another absence.
  EXPECT_THROW(Internat(FLundi + 0.75, FJeudi), Exception);
  // Another start the same day is another absence.
  EXPECT_NE(Internat(FLundi + 0.8, FJeudi), 0u);
  EXPECT_EQ(Internats().DateDebutAbsence(absence), FLundi + 0.75);
  // No row has the number absence + 99; the readers must answer 0 and false for it rather than
  // throw.
  EXPECT_EQ(Internats().DateFinAbsence(absence + 99), 0);
  EXPECT_FALSE(Internats().EstReglee(absence + 99));
}

TEST_F(AbsencesInternatEtSuivis, AbsencesMeetingAPeriodAndTheFirstAtADate) {
  // The three absences give an overlap and a gap: longue runs from Monday to Thursday 00:00,
  // courte covers Tuesday morning inside it, and tardive starts only on Friday 00:00.
  const uint32_t longue = Internat(FLundi, FJeudi, true);
  const uint32_t courte = Internat(FMardi, FMardi + 0.5);
  const uint32_t tardive = Internat(FJeudi + 1, FJeudi + 2);
  // By last date; the settled ones apart.
  EXPECT_EQ(Internats().AbsencesDEleve(FEleve), (Numeros{courte, longue, tardive}));
  EXPECT_EQ(Internats().AbsencesDEleveSelonReglee(FEleve, true).Count(), 1);
  EXPECT_EQ(Internats().AbsencesDEleveSelonReglee(FEleve, false).Count(), 2);
  // Bounds are inclusive: Thursday 00:00 to Friday 00:00 touches the end of longue and the start
  // of tardive and meets both, while Thursday 12:00 to 21:36 falls in the gap and meets none. Here
  // longue comes before courte, whereas AbsencesDEleve puts courte first.
  const struct {
    TDateTime Debut, Fin;
    Numeros Attendues;
  } cas[] = {
      {FMardi + 0.2, FMardi + 0.3, {longue, courte}},
      {FJeudi, FJeudi + 1, {longue, tardive}},
      {FLundi - 7, FLundi - 1, {}},
      {FJeudi + 0.5, FJeudi + 0.9, {}},
  };
  for (const auto& un : cas)
    EXPECT_EQ(Internats().AbsencesDEleveEntre(FEleve, un.Debut, un.Fin), un.Attendues)
        << un.Debut << " " << un.Fin;
  // Inside two overlapping absences: the one that starts first.
  EXPECT_EQ(Internats().AbsenceDEleveALaDate(FEleve, FMardi + 0.25), longue);
  EXPECT_EQ(Internats().AbsenceDEleveALaDate(FEleve, FJeudi + 0.5), 0u);
  EXPECT_EQ(Internats().AbsenceDEleveALaDate(FEleve + 1, FMardi), 0u);
}

TEST_F(AbsencesInternatEtSuivis, AbsencesBeforeADateAndTheOldOnesToPurge) {
  const uint32_t ancienne = Internat(EncoderDate(2025, 3, 13) + 0.9, EncoderDate(2025, 3, 14));
  // Starts at 12:00 on the limit day, later than the 09:36 of the clock, so it is among the old
  // ones only if the limit is compared by whole days. The next absence starts on the following day
  // and must stay out.
  const uint32_t limite = Internat(EncoderDate(2025, 3, 14) + 0.5, EncoderDate(2025, 3, 15));
  Internat(EncoderDate(2025, 3, 15), EncoderDate(2025, 3, 16));
  const uint32_t aLaDate = Internat(FMardi, FJeudi);
  Internat(FJeudi, FJeudi + 1);
  // Without the inclusive flag, an absence starting exactly on the date is left out and only the
  // three of 2025 count. With it, aLaDate joins them as the last; the one starting on Thursday is
  // in neither list.
  EXPECT_EQ(Internats().AbsencesAvantDate(false, FMardi).size(), 3u);
  const Numeros inclusives = Internats().AbsencesAvantDate(true, FMardi);
  ASSERT_EQ(inclusives.size(), 4u);
  EXPECT_EQ(inclusives.back(), aLaDate);
  // A year and a day before 15 March 2026 is 14 March 2025, whatever the hour.
  const TypeEnsembleCardinal anciennes = Internats().AbsencesAnciennes();
  ASSERT_EQ(anciennes.Count(), 2);
  EXPECT_TRUE(anciennes.Contains(ancienne));
  EXPECT_TRUE(anciennes.Contains(limite));
}

TEST_F(AbsencesInternatEtSuivis, FollowUpsOfAnEventAreUniqueAndPointIntoTheTableOfTheirKind) {
  TypeAbsenceEleve absence = Table<TXiAbsenceEleve>().NouvelArticle();
  absence.NumeroEleve = FEleve;
  absence.NumeroMotif = FMaladie;
  absence.PlaceDebut = 1;
  absence.PlaceFin = 2;
  const uint32_t numeroAbsence = Table<TXiAbsenceEleve>().Creer(absence);
  const uint32_t internat = Internat(FLundi, FMardi);
  auto& suivis = Table<TXiSuiviAbsenceRetard>();
  TypeSuiviAbsenceRetard suivi = suivis.NouvelArticle();
  suivi.GenreAbsenceRetard = GAR_Absence;
  suivi.NumeroElement = numeroAbsence;
  // Only the event is filled in, and that is what makes a follow-up empty for EstSuiviVide and
  // SuiviVide.
  const uint32_t vide = suivis.Creer(suivi);
  EXPECT_TRUE(TXiSuiviAbsenceRetard::EstSuiviVide(suivis.Donnees(vide)));
  EXPECT_EQ(suivis.SuiviVide(numeroAbsence, GAR_Absence), vide);
  EXPECT_TRUE(suivis.ExisteSuiviSansMediaEnvoi(numeroAbsence, GAR_Absence));
  // Identical exchanges cannot coexist; a comment tells them apart.
  EXPECT_THROW(suivis.Creer(suivi), Exception);
  suivi.Commentaire = "Appel du père";
  const uint32_t commente = suivis.Creer(suivi);
  EXPECT_EQ(suivis.NumerosDeSuivi(numeroAbsence, GAR_Absence), (Numeros{vide, commente}));
  // The lookup goes by number and kind together: both follow-ups made so far belong to
  // GAR_Absence, so none may be found here even if the two absences have the same number in their
  // own tables.
  EXPECT_EQ(suivis.SuiviVide(internat, GAR_AbsenceInternat), 0u);
  EXPECT_FALSE(suivis.ExisteSuiviSansMediaEnvoi(internat, GAR_AbsenceInternat));
  // The same number is a boarding absence in the table of that kind.
  suivi.GenreAbsenceRetard = GAR_AbsenceInternat;
  suivi.NumeroElement = internat;
  const uint32_t suiviInternat = suivis.Creer(suivi);
  EXPECT_EQ(suivis.NumerosDeSuivi(internat, GAR_AbsenceInternat), Numeros{suiviInternat});
  // A lateness named as an absence fails the reference of the pupil-absence table.
  TypeMotifRetard motifRetard = Table<TXiMotifRetard>().NouvelArticle();
  motifRetard.Libelle = "Inconnu";
  motifRetard.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu;
  Table<TXiMotifRetard>().Creer(motifRetard);
  TypeRetard retard = Table<TXiRetard>().NouvelArticle();
  retard.NumeroEleve = FEleve;
  retard.Place = 3;
  Table<TXiRetard>().Creer(retard);
  retard.Place = 4;
  // The second lateness is there to get a number that no pupil absence has, which the assertion
  // below confirms. Otherwise the reference could reach an unrelated absence and the refusal would
  // go untested.
  const uint32_t numeroRetard = Table<TXiRetard>().Creer(retard);
  ASSERT_FALSE(Table<TXiAbsenceEleve>().ArticleExiste(numeroRetard));
  suivi.GenreAbsenceRetard = GAR_Absence;
  suivi.NumeroElement = numeroRetard;
  EXPECT_THROW(suivis.Creer(suivi), EExceptionReferencementInvalide);
  // The same number under its own kind is accepted, which shows that the refusal above came from
  // the kind alone.
  suivi.GenreAbsenceRetard = GAR_Retard;
  EXPECT_NE(suivis.Creer(suivi), 0u);
}

}  // namespace
}  // namespace calvane
