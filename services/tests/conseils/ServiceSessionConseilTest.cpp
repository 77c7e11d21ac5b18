// Council sessions on the week of the council fixture (Monday to Friday, ten places a day):
// the row's checks, a later start shifting the participants' unavailabilities, duplication
// onto another day and the school-year change.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "services/conseils/ImplServiceMrv_SessionConseil.h"
#include "services/tests/conseils/ConseilsEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

// Drives the council-session service on the shared council fixture and checks the session rows,
// their unavailabilities and the councils attached to them. FSessions is registered in the list
// owned by FEcole, so FEcole must be declared first. The constructor gives the fixture's session a
// grading period, which the sessions created here name as well. Unavailabilities are ranges of
// places counted from the session's first day, ten a day, so place 12 falls on the second day; the
// shift and duplication tests rest on that count.
class ServiceSessionConseil : public testing::Test {
 protected:
  ServiceSessionConseil()
      : FSessions(TServiceInvocable::CreerService<TServiceSessionConseil>(
            FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base())) {
    // This base has no predefined grading period for a session to name: one of its own.
    auto& periodes = FEcole.Table<TXiPeriodeNotation>();
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Libelle = "Trimestre 1";
    FPeriode = periodes.Creer(periode);
    // A copy of the row is changed and then written back through Modifier, since Ligne gives only
    // a const reference.
    TypeSessionConseil session = Ligne(FEcole.Session);
    session.NumeroPeriodeNotation = FPeriode;
    FEcole.Table<TXiSessionConseil>().Modifier(FEcole.Session, session);
  }
  // Returns a reference into the table, so a test that needs the values from before a service call
  // copies the row first, as the shift test does with avant.
  const TypeSessionConseil& Ligne(uint32_t ASession) {
    return FEcole.Table<TXiSessionConseil>().Donnees(ASession);
  }
  // The unavailabilities of the session as (first place, last place), in increasing order.
  std::vector<std::pair<uint32_t, uint32_t>> Indisponibilites(uint32_t ASession) {
    auto& table = FEcole.Table<TXiIndisponibiliteParticipantConseil>();
    std::vector<std::pair<uint32_t, uint32_t>> plages;
    for (const uint32_t ligne : table.IndisponibilitesDeSession(ASession))
      plages.emplace_back(table.Donnees(ligne).PlaceDebut, table.Donnees(ligne).PlaceFin);
    // Pairs sort by first place, then by last, so the expected lists do not depend on the order in
    // which the rows were created.
    std::sort(plages.begin(), plages.end());
    return plages;
  }

  essai::TConseilsEssai FEcole;
  TRef<TServiceSessionConseil> FSessions;
  uint32_t FPeriode = 0;
  // Numbers the copies so that each duplicate in a test gets a label of its own; it starts again
  // at 0 for each test, as the fixture is rebuilt.
  int32_t FCopies = 0;
};

TEST_F(ServiceSessionConseil, APlacesPerDayOfZeroIsRefusedBeforeTheDates) {
  const TDateTime lundi = essai::LundiBaseXiMrv(5);
  // An empty Refus marks the case that must be accepted. The second case breaks both rules at once
  // and expects the duration's message, which proves that the duration is checked first.
  const struct {
    uint32_t DureeParJour;
    TDateTime Debut;
    TDateTime Fin;
    const char* Refus;
  } cas[] = {
      {1, lundi, lundi, ""},
      {0, lundi + 1, lundi, "La durée par jour ne peut être nulle."},
      {0, lundi, lundi + 1, "La durée par jour ne peut être nulle."},
      {1, lundi + 1, lundi, "La date de fin ne peut être anterieure à la date de début"},
  };
  for (const auto& [duree, debut, fin, refus] : cas) {
    SCOPED_TRACE(refus);
    // Counted again for each case, because the accepted one adds a row.
    const size_t avant = FEcole.Table<TXiSessionConseil>().ListeNumeros().Count();
    std::string message;
    uint32_t cree = 0;
    TypeSessionConseil session = FEcole.Table<TXiSessionConseil>().NouvelArticle();
    session.NumeroPeriodeNotation = FPeriode;
    session.DateDebut = debut;
    session.DateFin = fin;
    session.DureeParJour = duree;
    // Only EArgumentInvalide is turned into a message; another exception type would escape and
    // fail the test.
    try {
      FSessions->CreerSurModele(session, cree);
    } catch (const EArgumentInvalide& e) {
      message = e.what();
    }
    EXPECT_EQ(message, refus);
    EXPECT_EQ(FEcole.Table<TXiSessionConseil>().ListeNumeros().Count(),
              avant + (message.empty() ? 1 : 0));
  }
}

TEST_F(ServiceSessionConseil, AStartOneDayLaterShiftsTheUnavailabilitiesByADay) {
  FEcole.Voeu(FEcole.Principal, PC_Professeur, 12, 19);
  FEcole.Voeu(FEcole.Collegue, PC_Professeur, 0, 9);
  FEcole.Voeu(FEcole.Eleve, PC_Eleve, 5, 14);
  // A copy, not a reference: the dates from before the call are needed again after the row has
  // changed.
  const TypeSessionConseil avant = Ligne(FEcole.Session);
  FSessions->TraiterSurModificationPlageDates(FEcole.Session, avant.DateDebut + 1, avant.DateFin,
                                              false);
  EXPECT_EQ(Ligne(FEcole.Session).DateDebut, avant.DateDebut + 1);
  // Monday to Friday less Monday leaves four days, and 4 x 10 gives 40 places.
  EXPECT_EQ(Ligne(FEcole.Session).JoursDansSession, 4u);
  EXPECT_EQ(Ligne(FEcole.Session).PlacesDansSession, 40u);
  // Losing Monday takes 10 from each place. 12 to 19 becomes 2 to 9; 5 to 14 becomes -5 to 4 and
  // is cut to 0 to 4; 0 to 9 lay wholly on Monday and has nothing left.
  const std::vector<std::pair<uint32_t, uint32_t>> attendues{{0, 4}, {2, 9}};
  EXPECT_EQ(Indisponibilites(FEcole.Session), attendues)
      << "the one on the lost Monday alone is deleted";
}

TEST_F(ServiceSessionConseil, ADuplicateKeepsTheUnavailabilitiesOnlyOnTheSameWeekday) {
  FEcole.Voeu(FEcole.Principal, PC_Professeur, 12, 19);
  // The range 12 to 19 lies on Tuesday. A copy starting on a Monday keeps it unless the flag asks
  // for its removal; a copy starting on Tuesday carries none, even with the flag off.
  const struct {
    TDateTime Date;
    bool Supprimer;
    size_t Copiees;
  } cas[] = {
      {essai::LundiBaseXiMrv(6), false, 1},
      {essai::LundiBaseXiMrv(6), true, 0},
      {essai::LundiBaseXiMrv(6) + 1, false, 0},
  };
  for (const auto& [date, supprimer, copiees] : cas) {
    const std::string libelle = "Copie " + std::to_string(++FCopies);
    uint32_t copie = 0;
    FSessions->Dupliquer(FEcole.Session, libelle, date, supprimer, false, copie);
    ASSERT_NE(copie, 0u);
    EXPECT_EQ(Ligne(copie).Libelle, libelle);
    EXPECT_EQ(Ligne(copie).DateDebut, date);
    // The first day counts as one of the five, hence 4 working days added rather than 5. Plain
    // date arithmetic would not do for the Tuesday start, whose span crosses a weekend.
    EXPECT_EQ(Ligne(copie).DateFin,
              ParametresDeBase<TParametresGrille>(FEcole.Base()).AjouterJoursOuvres(4, date))
        << "five working days";
    EXPECT_EQ(Indisponibilites(copie).size(), copiees) << supprimer << " " << date;
  }
  // The source keeps its own range after three duplications, including the one that asked for
  // removal.
  EXPECT_EQ(Indisponibilites(FEcole.Session).size(), 1u);
}

TEST_F(ServiceSessionConseil, AYearChangePastTheLastDateDeletesTheSessionAndItsCouncils) {
  const uint32_t conseil = FEcole.ConseilPlace(FEcole.Classe3A, 12);
  // Read while the council still exists, since the course is found through it.
  const uint32_t cours = FEcole.CoursDe(conseil);
  FEcole.Voeu(FEcole.Principal, PC_Professeur, 12, 19);
  const TDateTime premiere = ParametresDeBase<TParametresAnnee>(FEcole.Base()).GetPremiereDate();
  FSessions->TraiterSurChangementAnneeScolaire(FEcole.Session, true, false, premiere - 400);
  EXPECT_FALSE(FEcole.Table<TXiSessionConseil>().ArticleExiste(FEcole.Session));
  EXPECT_FALSE(FEcole.Table<TXiConseilDeClasse>().ArticleExiste(conseil));
  EXPECT_FALSE(FEcole.Table<TXiCours>().ArticleExiste(cours));
  // The ranges are looked up by session number, so the question can still be asked once the
  // session row is gone.
  EXPECT_TRUE(Indisponibilites(FEcole.Session).empty());
}

// A peer's date far outside the calendar is refused before any day is counted from it, and no
// copy is made.
TEST_F(ServiceSessionConseil, ADuplicateOnADateOutsideTheCalendarIsRefused) {
  const uint32_t sessions = FEcole.Table<TXiSessionConseil>().NombreArticles();
  // Starts at a non-zero value so that the 0 expected below proves the service reset the output
  // before throwing.
  uint32_t copie = 7;
  // The value is a finite double, but far beyond what an integer day count can hold, so the range
  // has to be tested before any conversion.
  EXPECT_THROW(FSessions->Dupliquer(FEcole.Session, "Copie", -5.5e303, false, false, copie),
               ERangeError);
  EXPECT_EQ(copie, 0u);
  EXPECT_EQ(FEcole.Table<TXiSessionConseil>().NombreArticles(), sessions);
}

TEST_F(ServiceSessionConseil, AMissingSessionIsRefused) {
  EXPECT_THROW(FSessions->ModifierLibelle(4242, "x"), EExceptionArticleInexistant);
  EXPECT_THROW(FSessions->Supprimer(4242), EExceptionArticleInexistant);
  uint32_t copie = 7;
  // The date is one that the duplication test accepts, which leaves the missing session as the
  // reason for the refusal.
  EXPECT_THROW(FSessions->Dupliquer(4242, "x", essai::LundiBaseXiMrv(6), false, false, copie),
               EExceptionArticleInexistant);
  EXPECT_EQ(copie, 0u);
}

}  // namespace
}  // namespace calvane
