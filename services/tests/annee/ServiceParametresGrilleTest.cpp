// The grid parameters: the half-board services fitted into their window, and a new first day
// of the week keeping the year within 52 weeks.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/grille/NotifieurCSGrille.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/parametres/ServiceParametresConfigurationEssai.h"
#include "services/annee/ImplServiceMrv_ParametresAnnee.h"
#include "services/annee/ImplServiceMrv_ParametresGrille.h"
#include "services/annee/NotificationGrille.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// Both services are built over the same base and demo image, so a call on FService shows in the
// parameters that Grille() and Annee() read straight from that base. The tests set up their state
// through these two accessors and act through the service.
class ServiceParametresGrille : public testing::Test {
 protected:
  ServiceParametresGrille() {
    FAnnee = TServiceInvocable::CreerService<TServiceParametresAnnee>(FListe, *FImage.Ruz,
                                                                      *FEssai.FBase);
    FService = TServiceInvocable::CreerService<TServiceParametresGrille>(FListe, *FImage.Ruz,
                                                                         *FEssai.FBase);
    // The year service is registered under its interface as well as held in FAnnee, because a new
    // first weekday on the grid can also move the last date of the year.
    FServices.Ajouter<IServiceParametresAnnee>(FAnnee);
  }
  // The body of a destructor runs before any member is destroyed, so the list lets go of its
  // entries while the base, the image and both service references still exist.
  ~ServiceParametresGrille() override { FListe.Vider(); }

  TParametresGrille& Grille() { return ParametresDeBase<TParametresGrille>(*FEssai.FBase); }
  TParametresAnnee& Annee() { return ParametresDeBase<TParametresAnnee>(*FEssai.FBase); }

  // The order of these members matters: FImage and FServices are initialised from FEssai.FBase, so
  // FEssai must stay declared above them. Destruction runs the other way and takes the base down
  // last.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  essai::TServicesBaseEssai FServices{*FEssai.FBase};
  TRef<TServiceParametresAnnee> FAnnee;
  TRef<TServiceParametresGrille> FService;
};

// Debut and Fin are given to each service before the window is applied; the expected pair is what
// each service must hold afterwards. All values are place numbers, and the window's last place is
// itself allowed as an end.
struct TCasFenetre {
  const char* Nom;
  uint32_t DebutFenetre, FinFenetre;
  uint32_t Debut, Fin;
  uint32_t DebutAttendu, FinAttendue;
};

class FenetreDemiPension : public ServiceParametresGrille,
                           public testing::WithParamInterface<TCasFenetre> {};

TEST_P(FenetreDemiPension, FitsEveryServiceIntoTheWindow) {
  const TCasFenetre& cas = GetParam();
  // The services take their range first, since it is the window call after this loop that fits
  // them. Giving all four the same range lets one expected pair serve for each.
  for (uint32_t service = 0; service < 4; ++service)
    FService->ModifierDemiPensionServiceDebutFin(service, cas.Debut, cas.Fin);
  FService->ModifierDemiPensionDebutFinEtMAJServicesDPInactif(cas.DebutFenetre, cas.FinFenetre);
  for (int32_t service = 0; service < 4; ++service) {
    EXPECT_EQ(Grille().GetDebutServiceDemiPension(service), cas.DebutAttendu) << service;
    EXPECT_EQ(Grille().GetFinServiceDemiPension(service), cas.FinAttendue) << service;
  }
}

// A service that starts too early or has no length goes to the start of the window and lasts one
// place: 2 to 3, or 6 to 6, in the window 4 to 8 gives 4 to 5. One that starts too late is held
// one place before the end: 9 to 10 gives 7 to 8. An end that overruns is cut alone, so 6 to 10
// gives 6 to 8. Only a window of a single place, 5 to 5, leaves a service with equal ends.
const TCasFenetre kCasFenetre[] = {
    {"DebutEgalFinRepartDuDebut", 4, 8, 6, 6, 4, 5},
    {"FenetreDUnePlace", 5, 5, 2, 9, 5, 5},
    {"AvantLaFenetre", 4, 8, 2, 3, 4, 5},
    {"DepasseLaFin", 4, 8, 6, 10, 6, 8},
    {"ApresLaFenetre", 4, 8, 9, 10, 7, 8},
    {"DejaDedans", 4, 8, 5, 7, 5, 7},
};
// The lambda takes each test's suffix from Nom. GoogleTest wants these names unique within the
// suite and made of letters, digits or underscores, so a new case needs a Nom without spaces or
// accents.
INSTANTIATE_TEST_SUITE_P(Cas, FenetreDemiPension, testing::ValuesIn(kCasFenetre),
                         [](const testing::TestParamInfo<TCasFenetre>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

TEST_F(ServiceParametresGrille, ANewFirstWeekdayLeavesAYearWithinFiftyTwoWeeks) {
  const TDateTime derniere = Annee().GetDerniereDate();
  // The first weekday is numbered with Monday as 2, so 4 is Wednesday. The working days and
  // half-days further down use another numbering that starts at 0; the two must not be mixed.
  FService->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(4);
  EXPECT_EQ(Grille().GetPremierJourSemaine(), 4u);
  EXPECT_EQ(Annee().GetDerniereDate(), derniere);
}

TEST_F(ServiceParametresGrille, ANewFirstWeekdayCutsALongerYearToFiftyTwoWeeks) {
  // Counted from Wednesday 27 August 2025, 52 full weeks are 364 days and end on Tuesday 25 August
  // 2026. A year ending on 30 August runs five days past that, so it has to be cut.
  Annee().SetDerniereDate(EncoderDate(2026, 8, 30));
  FService->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(4);
  // The Wednesday on or before Monday 1 September 2025, plus 363 days.
  EXPECT_EQ(Annee().GetDerniereDate(), EncoderDate(2025, 8, 27) + 363);
  EXPECT_EQ(Grille().GetPremierJourSemaine(), 4u);
}

// A weekday that is none is refused before the year is cut to the weeks it would start.
TEST_F(ServiceParametresGrille, ANewFirstWeekdayOutsideTheWeekIsRefusedBeforeTheYearChanges) {
  // The year is made too long on purpose: with a valid weekday this end date would be cut, so
  // finding it unchanged shows that the refusal came first.
  Annee().SetDerniereDate(EncoderDate(2026, 8, 30));
  const uint32_t premierJour = Grille().GetPremierJourSemaine();
  // 0 and 8 lie just outside the range 1 to 7, and 0x80000000 turns negative if it is ever read as
  // a signed 32-bit number. The three share one fixture, so each refusal must leave the state
  // intact for the next.
  for (uint32_t jour : {0u, 8u, 0x80000000u}) {
    SCOPED_TRACE(jour);
    EXPECT_THROW(FService->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(jour),
                 ERangeError);
    EXPECT_EQ(Annee().GetDerniereDate(), EncoderDate(2026, 8, 30));
    EXPECT_EQ(Grille().GetPremierJourSemaine(), premierJour);
  }
}

// The minimum effect date the grid hands to the configuration service.
class TDateEffetEcrite : public TObjetInterfacable,
                         public TServiceParametresConfigurationSansEffet {
  CALVANE_CLASSE(TDateEffetEcrite, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresConfiguration)

 public:
  // Dates are appended rather than overwritten, so the test sees how many writes took place as
  // well as their values.
  void ModifierDateEffetMinimum(TDateTime ADate) override { FEcrites.push_back(ADate); }
  std::vector<TDateTime> FEcrites;
};

struct TCasDateEffet {
  const char* Nom;
  TDateTime Effet;
  // An empty list means that the service must not write at all, which differs from writing -1.
  std::vector<TDateTime> Attendues;
};

class DateEffetMinimum : public ServiceParametresGrille,
                         public testing::WithParamInterface<TCasDateEffet> {};

// The year starts on Monday 1 September 2025; Wednesdays start the new weeks, the first one on
// 27 August.
TEST_P(DateEffetMinimum, MovesBackToTheNewFirstWeekday) {
  const TCasDateEffet& cas = GetParam();
  auto* base = dynamic_cast<TBaseXiMrv*>(FEssai.FBase.get());
  // The assertion ends the test here if the cast fails or the block is absent, before the next
  // line dereferences either.
  ASSERT_TRUE(base && base->Blocs().Configuration);
  // The starting date goes directly into the block, bypassing the recording service, so FEcrites
  // holds nothing but what the grid service writes.
  base->Blocs().Configuration->SetDateEffetMinimum(cas.Effet);
  const TRef<TDateEffetEcrite> configuration = Creer<TDateEffetEcrite>();
  // The recorder has to be registered before the weekday changes, or the write under test would
  // not reach it.
  FServices.Ajouter<IServiceParametresConfiguration>(configuration);
  FService->ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(4);
  EXPECT_EQ(configuration->FEcrites, cas.Attendues);
}

// Friday 10 October goes back two days to Wednesday the 8th, while a date already on a Wednesday
// is still written once, unchanged. 29 August precedes the first day of the year but belongs to
// the week opening on the 27th, so it is kept and moved there. 26 August falls before that week
// and becomes -1. The negative dates -1, -2 and -3 cause no write.
const TCasDateEffet kCasDateEffet[] = {
    {"VendrediDevientMercredi", EncoderDate(2025, 10, 10), {EncoderDate(2025, 10, 8)}},
    {"DejaUnMercredi", EncoderDate(2025, 10, 8), {EncoderDate(2025, 10, 8)}},
    {"PremiereSemaine", EncoderDate(2025, 8, 29), {EncoderDate(2025, 8, 27)}},
    {"AvantLaPremiereSemaine", EncoderDate(2025, 8, 26), {-1}},
    {"Aucune", -1, {}},
    {"MoinsDeux", -2, {}},
    {"MoinsTrois", -3, {}},
};
INSTANTIATE_TEST_SUITE_P(Cas, DateEffetMinimum, testing::ValuesIn(kCasDateEffet),
                         [](const testing::TestParamInfo<TCasDateEffet>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

struct TCasJourneeContinue {
  const char* Nom;
  // The length of a place is MinutesSequence divided by PlacesParSequence: 60 minutes over 2
  // places gives half-hour places.
  uint32_t PlacesParSequence, SequencesParJour, MinutesSequence;
  // The window once the day is no longer continuous.
  uint32_t Debut, Fin;
};

class JourneeContinue : public ServiceParametresGrille,
                        public testing::WithParamInterface<TCasJourneeContinue> {
 protected:
  // Every service is expected to span one place from ADebut, whatever AFin is. This holds even for
  // the empty window of a continuous day, where ADebut equals AFin.
  void VerifierDemiPensionRemise(uint32_t ADebut, uint32_t AFin) {
    EXPECT_EQ(Grille().GetDebutDemiPension(), ADebut);
    EXPECT_EQ(Grille().GetFinDemiPension(), AFin);
    EXPECT_FALSE(Grille().GetActivationDemiPension());
    EXPECT_FALSE(Grille().GetActivationRepartitionDemiPension());
    for (int32_t service = 0; service < 4; ++service) {
      SCOPED_TRACE(service);
      EXPECT_EQ(Grille().GetDebutServiceDemiPension(service), ADebut);
      EXPECT_EQ(Grille().GetFinServiceDemiPension(service), ADebut + 1);
      EXPECT_EQ(Grille().GetEffectifServiceDemiPension(service), 0u);
      EXPECT_FALSE(Grille().GetServiceDemiPensionActif(service));
    }
  }
};

// On, the window is empty at the end of the day; off again, it opens four hours into the day for
// one sequence; either way the services start over inactive and empty.
TEST_P(JourneeContinue, SwitchingResetsTheHalfBoard) {
  const TCasJourneeContinue& cas = GetParam();
  // The day starts out not continuous, so that the first service call below is a real switch.
  Grille().SetJourneeContinue(false);
  Grille().SetPlacesParSequence(cas.PlacesParSequence);
  Grille().SetSequencesParJour(cas.SequencesParJour);
  // The duration is a fraction of a day, and a day has 1440 minutes: 60 minutes is 60 / 1440,
  // about 0.0417.
  Grille().SetDureeSequence(TypeDuree(cas.MinutesSequence / 1440.0));
  const uint32_t placesParJour = cas.PlacesParSequence * cas.SequencesParJour;
  ASSERT_EQ(Grille().GetPlacesParJour(), placesParJour);
  // Fills the half-board with values the reset must remove: no case expects a service to end at 3,
  // hold 40 or be active. It runs again before the second switch because the first has already
  // cleared everything.
  auto remplir = [&]() {
    Grille().SetActivationDemiPension(true);
    Grille().SetActivationRepartitionDemiPension(true);
    for (int32_t service = 0; service < 4; ++service) {
      Grille().SetDebutServiceDemiPension(service, 1);
      Grille().SetFinServiceDemiPension(service, 3);
      Grille().SetEffectifServiceDemiPension(service, 40);
      Grille().SetServiceDemiPensionActif(service, true);
    }
  };
  remplir();
  FService->ModifierJourneeContinue(true, false, false);
  EXPECT_TRUE(Grille().GetJourneeContinue());
  {
    // The braces end this trace before the second half, so a later failure is labelled
    // "discontinue" alone.
    SCOPED_TRACE("continue");
    VerifierDemiPensionRemise(placesParJour, placesParJour);
  }
  remplir();
  FService->ModifierJourneeContinue(false, false, false);
  EXPECT_FALSE(Grille().GetJourneeContinue());
  SCOPED_TRACE("discontinue");
  VerifierDemiPensionRemise(cas.Debut, cas.Fin);
}

// Four hours are 240 minutes. In the last case a place lasts 120 / 2 = 60 minutes, so the window
// opens at place 240 / 60 = 4 and closes one sequence of 2 places later, at 6, which is also the
// number of places in the day.
const TCasJourneeContinue kCasJourneeContinue[] = {
    // Half-hour places: the eighth place, one hour long.
    {"DemiHeures", 2, 10, 60, 8, 10},
    // Forty-minute places: exactly six places make four hours.
    {"QuaranteMinutes", 1, 12, 40, 6, 7},
    // Three-hour places: the second would start after the day's last, so the last sequence.
    {"JourneeTropCourte", 1, 1, 180, 0, 1},
    {"TroisSequencesDeDeuxHeures", 2, 3, 120, 4, 6},
};
INSTANTIATE_TEST_SUITE_P(Cas, JourneeContinue, testing::ValuesIn(kCasJourneeContinue),
                         [](const testing::TestParamInfo<TCasJourneeContinue>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

// Asked to, a continuous day frees no half-day of any working day; a day that stops being
// continuous keeps them, and so does a continuous day not asked to.
TEST_F(ServiceParametresGrille, AContinuousDayClearsTheFreeHalfDaysOfEveryWorkingDay) {
  // Days 2 and 6 are off, which leaves five working days with a gap in the middle of the week. The
  // loops over half-days run from 0 to 4 to match that count.
  for (int32_t jour = 0; jour < 7; ++jour) Grille().SetJoursOuvres(jour, jour != 2 && jour != 6);
  uint32_t ouvres = 0;
  for (int32_t jour = 0; jour < 7; ++jour) ouvres += Grille().GetJoursOuvres(jour) ? 1 : 0;
  ASSERT_EQ(ouvres, 5u);
  // Frees five mornings and the afternoons 0, 2 and 4, which makes the 8 half-days expected below.
  auto liberer = [&]() {
    for (int32_t jour = 0; jour < 5; ++jour) {
      Grille().SetJoursLibres(Matin, jour, true);
      Grille().SetJoursLibres(ApresMidi, jour, jour % 2 == 0);
    }
  };
  auto libres = [&]() {
    int compte = 0;
    for (int32_t jour = 0; jour < 5; ++jour)
      compte += Grille().GetJoursLibres(Matin, jour) + Grille().GetJoursLibres(ApresMidi, jour);
    return compte;
  };
  Grille().SetJourneeContinue(true);
  liberer();
  // The third argument asks for the half-days to be cleared, but has no effect here because the
  // day stops being continuous.
  FService->ModifierJourneeContinue(false, false, true);
  EXPECT_EQ(libres(), 8);
  FService->ModifierJourneeContinue(true, false, false);
  EXPECT_EQ(libres(), 8);
  // Switches back first, so that the next call turns the day continuous again, this time with the
  // clearing requested.
  FService->ModifierJourneeContinue(false, false, false);
  FService->ModifierJourneeContinue(true, false, true);
  EXPECT_EQ(libres(), 0);
}

// Counts what the grid's listeners are told.
class TEcouteGrilleEssai : public TObjetInterfacable, public virtual INotifieurCSGrille {
  CALVANE_CLASSE(TEcouteGrilleEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSGrille)

 public:
  void ApresChangementDefinitionGrille() override { ++FDefinitions; }
  void ApresChangementPlaceDemiJourneeAbsence() override { ++FPlaces; }
  int FDefinitions = 0;
  int FPlaces = 0;
};

struct TCasNotificationGrille {
  const char* Nom;
  // The operation receives the grid as well as the service so that it can start from the current
  // value: negating it or adding 1 is a change whatever the demo image holds, and passing it back
  // is none.
  std::function<void(TServiceParametresGrille&, TParametresGrille&)> Operation;
  bool DefinitionAttendue;
  bool PlaceAttendue;
};

class NotificationGrille : public ServiceParametresGrille,
                           public testing::WithParamInterface<TCasNotificationGrille> {};

TEST_P(NotificationGrille, TellsTheListenersOnlyOfAChange) {
  const TCasNotificationGrille& cas = GetParam();
  const TRef<TEcouteGrilleEssai> ecoute = Creer<TEcouteGrilleEssai>();
  // The subscription takes an IInterface reference, reached through the listener interface, while
  // ecoute keeps the concrete type whose counters are read at the end.
  const TRef<IInterface> abonne(static_cast<INotifieurCSGrille*>(ecoute.get()));
  const TRef<IInvocateurMultipleInterface> invocateur =
      FEssai.FBase->Invocateurs().InvocateurDe<INotifieurCSGrille>();
  invocateur->Abonner(abonne);
  cas.Operation(*FService, Grille());
  // Unsubscribing right after the operation leaves no reference to this local listener in the
  // invoker, and limits the counts to that one call.
  invocateur->Desabonner(abonne);
  // Only whether a notification came is compared; an operation may send several.
  EXPECT_EQ(ecoute->FDefinitions > 0, cas.DefinitionAttendue);
  EXPECT_EQ(ecoute->FPlaces > 0, cas.PlaceAttendue);
}

const TCasNotificationGrille kCasNotificationGrille[] = {
    {"JourLibreChange",
     [](TServiceParametresGrille& AService, TParametresGrille& AGrille) {
       AService.ModifierJoursLibres(Matin, 0, !AGrille.GetJoursLibres(Matin, 0));
     },
     true, false},
    {"JourLibreInchange",
     [](TServiceParametresGrille& AService, TParametresGrille& AGrille) {
       AService.ModifierJoursLibres(Matin, 0, AGrille.GetJoursLibres(Matin, 0));
     },
     false, false},
    {"HeuresPleinesChangent",
     [](TServiceParametresGrille& AService, TParametresGrille& AGrille) {
       AService.ModifierAvecHeuresPleinesApresMidi(!AGrille.GetAvecHeuresPleinesApresMidi());
     },
     true, false},
    {"HeuresPleinesInchangees",
     [](TServiceParametresGrille& AService, TParametresGrille& AGrille) {
       AService.ModifierAvecHeuresPleinesApresMidi(AGrille.GetAvecHeuresPleinesApresMidi());
     },
     false, false},
    {"FenetreDemiPensionChange",
     [](TServiceParametresGrille& AService, TParametresGrille& AGrille) {
       AService.ModifierDemiPensionDebutFin(AGrille.GetDebutDemiPension() + 1,
                                            AGrille.GetFinDemiPension() + 1);
     },
     true, false},
    {"FenetreDemiPensionInchangee",
     [](TServiceParametresGrille& AService, TParametresGrille& AGrille) {
       AService.ModifierDemiPensionDebutFin(AGrille.GetDebutDemiPension(),
                                            AGrille.GetFinDemiPension());
     },
     false, false},
    {"JourneeContinueChange",
     [](TServiceParametresGrille& AService, TParametresGrille& AGrille) {
       AService.ModifierJourneeContinue(!AGrille.GetJourneeContinue(), false, false);
     },
     true, false},
    {"JourneeContinueInchangee",
     [](TServiceParametresGrille& AService, TParametresGrille& AGrille) {
       AService.ModifierJourneeContinue(AGrille.GetJourneeContinue(), false, false);
     },
     false, false},
    {"PlaceDemiJourneeChange",
     [](TServiceParametresGrille& AService, TParametresGrille& AGrille) {
       // The half-day absence place has its own callback and must not be reported as a change of
       // the grid's definition.
       AService.ModifierPlaceDemiJourneeAbsence(AGrille.GetPlaceDemiJourneeAbsence() + 1);
     },
     false, true},
    {"PlaceDemiJourneeInchangee",
     [](TServiceParametresGrille& AService, TParametresGrille& AGrille) {
       AService.ModifierPlaceDemiJourneeAbsence(AGrille.GetPlaceDemiJourneeAbsence());
     },
     false, false},
    {"GrilleImposee",
     [](TServiceParametresGrille& AService, TParametresGrille& AGrille) {
       // The value does change here, yet neither callback is expected.
       AService.ModifierGrilleImposeeparZAV(!AGrille.GetGrilleImposeeparZAV());
     },
     false, false},
};

INSTANTIATE_TEST_SUITE_P(Operations, NotificationGrille, testing::ValuesIn(kCasNotificationGrille),
                         [](const testing::TestParamInfo<TCasNotificationGrille>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

// The base's domain queries listen to the grid: once told, their closed weeks follow the working
// days the grid now has.
TEST_F(ServiceParametresGrille, TheClosedWeeksFollowTheGridOnceItIsTold) {
  auto* domaines = dynamic_cast<TBaseXiMrv&>(*FEssai.FBase).Requetes<TRequetesDomaines>();
  ASSERT_NE(domaines, nullptr);
  // Monday 1 September to Friday 3 July: week 44 ends on its Friday.
  for (int32_t jour = 0; jour < 7; ++jour) Grille().SetJoursOuvres(jour, jour < 5);
  Grille().SetPremierJourSemaine(2);
  Annee().InitialiserDepuisDates(EncoderDate(2025, 9, 1), EncoderDate(2026, 7, 3), true);
  // The query that follows sets the starting point: with Monday to Friday worked, week 44 runs
  // from 29 June to 3 July 2026 and is open.
  domaines->ConsommerRecalcul();
  TypeDomaine fermees;
  domaines->DomaineSemainesFermees(fermees);
  ASSERT_FALSE(fermees.Contient(44));
  // Saturdays only: week 44's Saturday lies after the year.
  Grille().SetJoursOuvres(5, true);
  for (int32_t jour = 0; jour < 5; ++jour) Grille().SetJoursOuvres(jour, false);
  // The setters above write to the parameters directly, without the service, so the test sends the
  // notification itself.
  NotifierChangementDefinitionGrille(*FEssai.FBase);
  domaines->DomaineSemainesFermees(fermees);
  EXPECT_TRUE(fermees.Contient(44));
  // The Saturday of week 43 is 27 June, still inside the year, so only the last week closes.
  EXPECT_FALSE(fermees.Contient(43));
}

}  // namespace
}  // namespace calvane
