// Internships take their session's periods, keep the pupil's planned meal absences on their
// school days, are cut and extended by an interruption, and go with their follow-ups when they
// leave their last session.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/stages/TableMrv_DatesSession.h"
#include "schooldata/stages/TableMrv_SessionDeStageHistorique.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "services/stages/ServicesStages.h"
#include "services/tests/viescolaire/EcoleVieScolaireEssai.h"

namespace calvane {
namespace {

using Ecole = essai::TEcoleVieScolaireEssai;
using Periodes = std::vector<std::pair<TDateTime, TDateTime>>;

// Each test starts with Léa on one internship, in the school's own session FEcole.FSession, with a
// single period from Monday to Friday of week 2. The services under test share the school's list
// and base, so their effects are read back directly from the tables.
class ServicesStages : public testing::Test {
 protected:
  ServicesStages() {
    EnregistrerServicesStages();
    FStages = TServiceInvocable::CreerService<TServiceStage>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                             FEcole.Base());
    FSuivis = TServiceInvocable::CreerService<TServiceSuiviStage>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                                  FEcole.Base());
    FSessions = TServiceInvocable::CreerService<TServiceSessionDeStage>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FHistoriques = TServiceInvocable::CreerService<TServiceSessionDeStageHistorique>(
        FEcole.FListe, *FEcole.FImage.Ruz, FEcole.Base());
    FEcole.Stage(FLea, Ecole::Jour(2, essai::Lundi), Ecole::Jour(2, essai::Vendredi));
    // The internship was made by the school helper, so its number is read back from the pupil's
    // internships. Léa must have at least one here, since front() has no meaning on an empty list.
    FStage = FEcole.FEssai.Table<TXiStage>().StagesDEleve(FLea).front();
    // Before every week used here: each meal is still to come.
    FEcole.FMaintenant = Ecole::Jour(1, essai::Lundi) - 2;
  }

  TXiStage& Stages() { return FEcole.FEssai.Table<TXiStage>(); }
  TXiDatesStage& Dates() { return FEcole.FEssai.Table<TXiDatesStage>(); }

  // Gives the periods as plain pairs, so that one comparison checks their number, their order and
  // both bounds, including any time of day.
  Periodes PeriodesDe(uint32_t AStage) {
    Periodes periodes;
    for (const TypeIntervalDateTime& periode : Dates().IntervallesDeStage(AStage))
      periodes.emplace_back(periode.DateDebut, periode.DateFin);
    return periodes;
  }
  // Writes a session and its periods directly into the tables, without the session service. The
  // rows are made in the order given, which lets a test list them out of date order. The kind is
  // copied from the school's session, so the new one refers to a kind that exists.
  uint32_t Session(const Periodes& APeriodes) {
    TypeSessionDeStage session;
    session.Libelle = "Printemps";
    session.NumeroTypeDeStage =
        FEcole.FEssai.Table<TXiSessionDeStage>().Donnees(FEcole.FSession).NumeroTypeDeStage;
    const uint32_t numero = FEcole.FEssai.Table<TXiSessionDeStage>().Creer(session);
    for (const auto& [debut, fin] : APeriodes)
      FEcole.FEssai.Table<TXiDatesSession>().Creer(TypeDatesSession{0, numero, debut, fin});
    return numero;
  }
  // Lunch only, never on Wednesday in the pupil's week.
  void DemiPensionnaireSansMercredi() {
    // Three things are set up: a lunch-only regime row, the pupil's active schooling and week, and
    // the half-board setting for lunch in the base's configuration. The tests that count missed
    // lunches call this before they change any dates, because the absences are planned during that
    // change.
    auto& regimes = FEcole.FEssai.Table<TXiRegimeEleve>();
    TypeRegimeEleve regime = regimes.NouvelArticle();
    regime.LibelleLong = "Demi-pensionnaire";
    regime.GenreRegime = RepasDe(RepasMidi);
    const uint32_t numero = regimes.Creer(regime);
    auto& eleves = FEcole.FEssai.Table<TXiEleve>();
    // A copy is edited and then written back with Modifier; without that last call the table would
    // keep the old week.
    TypeEleve eleve = eleves.Donnees(FLea);
    eleve.ScolariteActive.NumeroRegimeEleve = numero;
    for (auto& jour : eleve.RegimeHebdomadaire) jour = RepasDe(RepasMidi);
    // Must follow the loop, which gives lunch to every day of the week, Wednesday included.
    eleve.RegimeHebdomadaire[essai::Mercredi] = 0;
    eleves.Modifier(FLea, eleve);
    auto& configuration = ParametresDeBase<TParametresConfiguration>(FEcole.Base());
    configuration.SetActivationGestionDemiPension(RepasMidi, true);
  }
  // The days of the week whose lunch is planned as missed.
  std::vector<int32_t> DejeunersPrevus(int32_t ASemaine) {
    // Looks up the pupil's meal-absence row for each day from Monday to Friday and keeps the days
    // whose lunch holds EAR_Prevue. A row number of 0 means there is no row for that date, and it
    // is tested first so that row 0 is not read. A row that exists without the planned mark counts
    // as no absence. Saturday and Sunday are not examined.
    std::vector<int32_t> jours;
    auto& absences = FEcole.FEssai.Table<TXiAbsenceRepas>();
    for (int32_t jour = essai::Lundi; jour <= essai::Vendredi; ++jour) {
      const uint32_t ligne = absences.AbsenceRepasDEleveALaDate(
          FLea, Ecole::Jour(ASemaine, static_cast<essai::TypeJourEssai>(jour)));
      if (ligne && absences.Donnees(ligne).GenreAbsenceRepas[RepasMidi].Contient(EAR_Prevue))
        jours.push_back(jour);
    }
    return jours;
  }
  // Makes the past session through its service, with the kind of the school's session, and returns
  // the number the service writes into its last argument.
  uint32_t Historique() {
    uint32_t numero = 0;
    FHistoriques->Creer(
        "Ancienne",
        FEcole.FEssai.Table<TXiSessionDeStage>().Donnees(FEcole.FSession).NumeroTypeDeStage, 2024,
        numero);
    return numero;
  }
  // Adds a follow-up to the internship given. Each call makes a contact-kind row of its own first,
  // because a follow-up is refused without one.
  uint32_t Suivi(uint32_t AStage) {
    const uint32_t objet =
        FEcole.FEssai.Table<TXiObjetDossier>().Creer(TypeObjetDossier{0, {}, {}, "Visite"});
    uint32_t suivi = 0;
    FSuivis->Creer(AStage, objet, Ecole::Jour(2, essai::Mardi), GIA_Professeur, FEcole.FProfesseur,
                   suivi);
    return suivi;
  }

  Ecole FEcole;
  TRef<TServiceStage> FStages;
  TRef<TServiceSuiviStage> FSuivis;
  TRef<TServiceSessionDeStage> FSessions;
  TRef<TServiceSessionDeStageHistorique> FHistoriques;
  // Initialised from FEcole, so it must stay declared after it; the number is then ready when the
  // constructor's body gives Léa her internship.
  uint32_t FLea = FEcole.Eleve("Léa");
  uint32_t FStage = 0;
};

TEST_F(ServicesStages, ASessionChangeTakesExactlyTheSessionsPeriodsAndKeepsOnesBeforeTheYear) {
  const TDateTime premiere = ParametresDeBase<TParametresAnnee>(FEcole.Base()).GetPremiereDate();
  // A period lying wholly before the first day of the year, entered directly in the table so that
  // the internship has something the session change must leave alone.
  FEcole.FEssai.Table<TXiDatesStage>().Creer(
      TypeDatesStage{0, FStage, premiere - 20, premiere - 15});
  const TDateTime mars = EncoderDate(2026, 3, 2), mai = EncoderDate(2026, 5, 20);
  // Listed May first: the periods are made by increasing end.
  const uint32_t session = Session({{mai, mai + 4}, {mars, mars + 4}});
  FStages->ModifierNumeroSessionDeStage(FStage, session, false);
  // The fixture's period of week 2 is gone: periods of the year are replaced by the session's, and
  // only the one before the year is carried over.
  EXPECT_EQ(PeriodesDe(FStage),
            (Periodes{{premiere - 20, premiere - 15}, {mars, mars + 4}, {mai, mai + 4}}));
  // The rows come with the latest end first, so index 0 is May and index 1 is March. March having
  // the smaller number shows that it was created first, although the session lists May first.
  const std::vector<uint32_t> parFin = Dates().DatesDeStage(FStage);
  ASSERT_EQ(parFin.size(), 3u);
  EXPECT_LT(parFin[1], parFin[0]) << "March's row is made before May's";
  EXPECT_EQ(Stages().Donnees(FStage).NumeroSessionDeStage, session);

  // Session 0 detaches the internship: the two periods taken from the session go, the early one
  // stays.
  FStages->ModifierNumeroSessionDeStage(FStage, 0, false);
  EXPECT_EQ(PeriodesDe(FStage), (Periodes{{premiere - 20, premiere - 15}}));
  // An explicit empty list, unlike a change of session, also removes the period from before the
  // year.
  FStages->ModifierDates(FStage, {}, 0);
  EXPECT_TRUE(PeriodesDe(FStage).empty());
}

TEST_F(ServicesStages, NewPeriodsPlanLunchOnEverySchoolDayAndRemovalFollowsThePupilsWeek) {
  DemiPensionnaireSansMercredi();
  // Wednesday is expected among the planned absences although the pupil has no lunch that day:
  // planning looks at school days and not at the pupil's week.
  FStages->ModifierDates(FStage, {{Ecole::Jour(6, essai::Lundi), Ecole::Jour(6, essai::Vendredi)}},
                         0);
  EXPECT_EQ(DejeunersPrevus(6), (std::vector<int32_t>{essai::Lundi, essai::Mardi, essai::Mercredi,
                                                      essai::Jeudi, essai::Vendredi}));
  // Moving the internship from week 6 to the Monday of week 7 withdraws the old absences only on
  // days when the pupil normally has lunch. Monday, Tuesday, Thursday and Friday of week 6 are
  // cleared; Wednesday, with no lunch in her week, keeps its planned absence.
  FStages->ModifierDates(FStage, {{Ecole::Jour(7, essai::Lundi), Ecole::Jour(7, essai::Lundi)}}, 0);
  EXPECT_EQ(DejeunersPrevus(6), (std::vector<int32_t>{essai::Mercredi}));
  EXPECT_EQ(DejeunersPrevus(7), (std::vector<int32_t>{essai::Lundi}));
  // A period that starts and ends on the same date is valid and counts as one day.
  EXPECT_EQ(PeriodesDe(FStage),
            (Periodes{{Ecole::Jour(7, essai::Lundi), Ecole::Jour(7, essai::Lundi)}}));
}

TEST_F(ServicesStages, ABankHolidayInsideAPeriodGetsNoMealAbsence) {
  DemiPensionnaireSansMercredi();
  // The holiday is entered before the dates are changed, since the school days are worked out when
  // the absences are planned. It covers the Thursday alone, which is the one day missing from the
  // expected list.
  const TDateTime ferie = Ecole::Jour(8, essai::Jeudi);
  FEcole.FEssai.Table<TXiJourFerie>().Creer(TypeJourFerie{0, ferie, ferie, "Fête"});
  FStages->ModifierDates(FStage, {{Ecole::Jour(8, essai::Lundi), Ecole::Jour(8, essai::Vendredi)}},
                         0);
  EXPECT_EQ(DejeunersPrevus(8),
            (std::vector<int32_t>{essai::Lundi, essai::Mardi, essai::Mercredi, essai::Vendredi}));
}

TEST_F(ServicesStages, APeriodRunningToTheEndsOfTheCalendarPlansTheYearsSchoolDaysOnly) {
  DemiPensionnaireSansMercredi();
  // Dates a peer may send: one day more is the same date at that size.
  FStages->ModifierDates(FStage, {{-1e300, 1e300}}, 0);
  // At 1e300 adding 1 to a double changes nothing, so a walk from one bound to the other by single
  // days would never end. The planning therefore has to be limited to the school year, and a full
  // week 6 shows that the days inside it are still covered.
  EXPECT_EQ(DejeunersPrevus(6), (std::vector<int32_t>{essai::Lundi, essai::Mardi, essai::Mercredi,
                                                      essai::Jeudi, essai::Vendredi}));
  EXPECT_EQ(PeriodesDe(FStage), (Periodes{{-1e300, 1e300}})) << "the period is kept as sent";
  // Withdrawing the absences goes over the same huge period, so it needs the same limit. Wednesday
  // stays planned, as in any removal that follows the pupil's week.
  FStages->ModifierDates(FStage, {}, 0);
  EXPECT_EQ(DejeunersPrevus(6), (std::vector<int32_t>{essai::Mercredi}));
}

TEST_F(ServicesStages, AnInterruptionCutsThePeriodsAndItsCancellationExtendsToTheSessionsEnd) {
  const TDateTime juin = EncoderDate(2026, 6, 1);
  // The session runs from 1 to 10 June and from 20 to 30 June, leaving a gap that the cancellation
  // below will cover.
  const uint32_t session = Session({{juin, juin + 9}, {juin + 19, juin + 29}});
  FStages->ModifierNumeroSessionDeStage(FStage, session, false);
  // The time of day does not count.
  FStages->ModifierDateInterruption(FStage, juin + 4 + 0.75);
  // The interruption falls on 5 June at 18:00. The first period now ends at exactly that moment,
  // time included, and the second is dropped because it starts after it.
  EXPECT_EQ(PeriodesDe(FStage), (Periodes{{juin, juin + 4 + 0.75}}));
  EXPECT_EQ(Stages().Donnees(FStage).DateInterruption, juin + 4 + 0.75);
  // The date 0 stands for no interruption.
  FStages->ModifierDateInterruption(FStage, 0);
  // The cut does not restore what was there before: the one period left is stretched to the
  // session's last end, 30 June. The result is a single period that includes the former gap, not
  // the two original ones.
  EXPECT_EQ(PeriodesDe(FStage), (Periodes{{juin, juin + 29}}));
  EXPECT_EQ(Stages().Donnees(FStage).DateInterruption, 0);
  // An unknown internship is refused even when the call would only cancel an interruption.
  EXPECT_THROW(FStages->ModifierDateInterruption(999, 0), EExceptionArticleInexistant);
}

TEST_F(ServicesStages, LeavingTheOnlySessionDeletesTheInternshipWithItsPeriodsAndFollowUps) {
  const uint32_t suivi = Suivi(FStage);
  // Checked before the removal, so that its absence afterwards can only come from the removal.
  ASSERT_TRUE(FEcole.FEssai.Table<TXiSuiviStage>().ArticleExiste(suivi));
  // The internship has no past session here, so once this one is taken away nothing holds it and
  // it is deleted with all that depends on it.
  FStages->EnleverSessionDeStage(FStage);
  EXPECT_FALSE(Stages().ArticleExiste(FStage));
  EXPECT_TRUE(Dates().DatesDeStage(FStage).empty());
  EXPECT_FALSE(FEcole.FEssai.Table<TXiSuiviStage>().ArticleExiste(suivi));
}

TEST_F(ServicesStages, AnInternshipOfAPastSessionTooOnlyLeavesTheCurrentOne) {
  const uint32_t historique =
      FEcole.FEssai.Table<TXiSessionDeStageHistorique>().Creer(TypeSessionDeStageHistorique{
          0, "Ancienne",
          FEcole.FEssai.Table<TXiSessionDeStage>().Donnees(FEcole.FSession).NumeroTypeDeStage,
          2024});
  // The internship now belongs to two sessions at once, the current one and a past one; attaching
  // the past one leaves the current one in place.
  FStages->ModifierNumeroSessionStageHistorique(FStage, historique);
  FStages->EnleverSessionDeStage(FStage);
  ASSERT_TRUE(Stages().ArticleExiste(FStage));
  // The past session keeps the internship alive, so only the link to the current session is set to
  // 0. Its periods are kept too, unlike after a change to session 0 through
  // ModifierNumeroSessionDeStage.
  EXPECT_EQ(Stages().Donnees(FStage).NumeroSessionDeStage, 0u);
  EXPECT_EQ(Dates().DatesDeStage(FStage).size(), 1u) << "its periods stay";
  // Now it would belong to no session.
  FStages->EnleverSessionDeStageHistorique(FStage);
  EXPECT_FALSE(Stages().ArticleExiste(FStage));
}

TEST_F(ServicesStages, ADeletedSessionTakesItsPeriodsAndLeavesItsInternshipsOfPastYears) {
  // A second internship in the same session, created directly in its table and then tied to a past
  // session as well. FStage has no such tie, so the deletion of the session must treat the two
  // differently.
  const uint32_t ancien = Stages().Creer(TypeStage{0, FEcole.Eleve("Noé"), FEcole.FSession});
  FStages->ModifierNumeroSessionStageHistorique(ancien, Historique());
  // The session's own periods are given so that their removal can be checked; they are listed with
  // the later week first, and both are stored.
  FSessions->ModifierDates(FEcole.FSession,
                           {{Ecole::Jour(3, essai::Lundi), Ecole::Jour(3, essai::Mardi)},
                            {Ecole::Jour(2, essai::Lundi), Ecole::Jour(2, essai::Lundi)}});
  EXPECT_EQ(FEcole.FEssai.Table<TXiDatesSession>().DatesDeSession(FEcole.FSession).size(), 2u);
  FSessions->Supprimer(FEcole.FSession);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiSessionDeStage>().ArticleExiste(FEcole.FSession));
  EXPECT_TRUE(FEcole.FEssai.Table<TXiDatesSession>().DatesDeSession(FEcole.FSession).empty());
  ASSERT_TRUE(Stages().ArticleExiste(ancien));
  // The surviving internship must not keep the number of a session that no longer exists.
  EXPECT_EQ(Stages().Donnees(ancien).NumeroSessionDeStage, 0u);
  // Of no session any more.
  EXPECT_FALSE(Stages().ArticleExiste(FStage));
}

TEST_F(ServicesStages, TheSessionsPeriodsAreReplacedWholeAndAnArrayDeletionSkipsAMissingOne) {
  FSessions->ModifierDates(FEcole.FSession,
                           {{Ecole::Jour(3, essai::Lundi), Ecole::Jour(3, essai::Mardi)}});
  // The new list takes the place of the old one, so an empty list leaves the session without any
  // period.
  FSessions->ModifierDates(FEcole.FSession, {});
  EXPECT_TRUE(FEcole.FEssai.Table<TXiDatesSession>().DatesDeSession(FEcole.FSession).empty());
  const uint32_t autre = Session({});
  // The unknown number 999 stands between two real sessions. FEcole.FSession comes after it and is
  // still deleted, which shows that the array goes on past the error; deleted singly, the same
  // number raises an exception.
  const TRef<IResultat> resultat =
      FSessions->SupprimerTableau({autre, 999, FEcole.FSession}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiSessionDeStage>().ArticleExiste(autre));
  EXPECT_FALSE(FEcole.FEssai.Table<TXiSessionDeStage>().ArticleExiste(FEcole.FSession));
  EXPECT_THROW(FSessions->Supprimer(999), EExceptionArticleInexistant);
}

TEST_F(ServicesStages, RemovingTheCompanyOrSubjectClearsOnlyThatField) {
  TypeStage stage = Stages().Donnees(FStage);
  TypeEntreprise garage = FEcole.FEssai.Table<TXiEntreprise>().NouvelArticle();
  garage.RaisonSociale = "Garage";
  stage.NumeroEntreprise = FEcole.FEssai.Table<TXiEntreprise>().Creer(garage);
  stage.NumeroSujetDeStage =
      FEcole.FEssai.Table<TXiSujetDeStage>().Creer(TypeSujetDeStage{0, "Mécanique"});
  stage.Commentaire = "Atelier";
  // The row is filled in one write, so that the company, the subject, the comment and the session
  // are all set before the first field is cleared.
  Stages().Modifier(FStage, stage);
  const uint32_t sujet = stage.NumeroSujetDeStage;
  FStages->EnleverEntrepriseDeStage(FStage);
  EXPECT_EQ(Stages().Donnees(FStage).NumeroEntreprise, 0u);
  // Each removal is followed by a look at the fields it must not touch: the subject after the
  // company goes, then the comment and the session after the subject goes.
  EXPECT_EQ(Stages().Donnees(FStage).NumeroSujetDeStage, sujet);
  FStages->EnleverSujetDeStage(FStage);
  EXPECT_EQ(Stages().Donnees(FStage).NumeroSujetDeStage, 0u);
  EXPECT_EQ(Stages().Donnees(FStage).Commentaire, "Atelier");
  EXPECT_EQ(Stages().Donnees(FStage).NumeroSessionDeStage, FEcole.FSession);
  EXPECT_THROW(FStages->EnleverSujetDeStage(999), Exception);
}

TEST_F(ServicesStages, AFollowUpNeedsItsInternshipAndContactKindAndTakesAnOptionalPlace) {
  const uint32_t objet =
      FEcole.FEssai.Table<TXiObjetDossier>().Creer(TypeObjetDossier{0, {}, {}, "Appel"});
  uint32_t suivi = 0;
  // Both references are required: 0 for the internship and 0 for the contact kind are each
  // refused, and the count of rows below shows that neither attempt left a follow-up behind.
  EXPECT_THROW(FSuivis->Creer(0, objet, 1, GIA_Professeur, FEcole.FProfesseur, suivi),
               EExceptionArticleInexistant);
  EXPECT_THROW(FSuivis->Creer(FStage, 0, 1, GIA_Professeur, FEcole.FProfesseur, suivi),
               EExceptionArticleInexistant);
  EXPECT_EQ(FEcole.FEssai.Table<TXiSuiviStage>().NombreArticles(), 0u);
  FSuivis->Creer(FStage, objet, 1, GIA_Professeur, FEcole.FProfesseur, suivi);
  const TypeSuiviStage& cree = FEcole.FEssai.Table<TXiSuiviStage>().Donnees(suivi);
  EXPECT_EQ(cree.GenreIndividu, GIA_Professeur);
  EXPECT_EQ(cree.NumeroIndividu, FEcole.FProfesseur);
  const uint32_t lieu = FEcole.FEssai.Table<TXiLieuDossier>().Creer(
      TypeLieuDossier{0, OCLD_Utilisateur, LD_Stage, "Atelier"});
  FSuivis->ModifierLieuDossier(suivi, lieu);
  // The place is optional, so 0 takes it away; for the contact kind, 0 is refused after the
  // creation just as it was during it.
  FSuivis->ModifierLieuDossier(suivi, 0);
  EXPECT_EQ(FEcole.FEssai.Table<TXiSuiviStage>().Donnees(suivi).NumeroLieuDossier, 0u);
  EXPECT_THROW(FSuivis->ModifierObjetDossier(suivi, 0), EExceptionArticleInexistant);
  FSuivis->Supprimer(suivi);
  EXPECT_FALSE(FEcole.FEssai.Table<TXiSuiviStage>().ArticleExiste(suivi));
}

}  // namespace
}  // namespace calvane
