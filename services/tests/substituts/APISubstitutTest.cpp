// The substitute facade over a record-level service that notes its calls: which calls are
// framed by the publisher's blocking, the room argument turned into the service's pair, the
// validity check of the course argument.

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzBase.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/substituts/ImplServiceMrv_Substitut.h"
#include "services/tests/substituts/ServiceSubstitutDirectEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

using TTraceSubstitut = std::vector<std::string>;

// The "MONO" events of the base.
class TAbonneMonoEssai {
 public:
  // Subscribes to every event of the base and leaves the sorting to Recevoir. Both arguments are
  // kept by reference and must outlive the subscriber.
  TAbonneMonoEssai(TBaseXi& ABase, TTraceSubstitut& ATrace) : FBase(ABase), FTrace(ATrace) {
    FBase.Publisher().AbonnerATout(Rappel());
  }
  // The subscription ends with the object, so no event can reach a trace through a subscriber that
  // is gone. Rappel() rebuilds the same callback, same method on same object, for the publisher to
  // find the one to remove.
  ~TAbonneMonoEssai() { FBase.Publisher().Desabonner({}, Rappel()); }
  // Copying is forbidden because the callback holds this object's address: a copy would never have
  // been subscribed, yet its destructor would try to unsubscribe.
  TAbonneMonoEssai(const TAbonneMonoEssai&) = delete;
  TAbonneMonoEssai& operator=(const TAbonneMonoEssai&) = delete;

 private:
  TypeCallbackNotification Rappel() {
    return TypeCallbackNotification::Methode<&TAbonneMonoEssai::Recevoir>(this);
  }
  void Recevoir(TPublisher&, const TypeSegments& AEvenement, std::any&) {
    // Only two-part events whose first part is MONO are noted, so {"MONO", "ON"} becomes "MONO
    // ON". Other events arrive too, since the subscription takes everything, and are dropped here.
    if (AEvenement.size() == 2 && AEvenement[0] == "MONO")
      FTrace.push_back("MONO " + AEvenement[1]);
  }
  TBaseXi& FBase;
  TTraceSubstitut& FTrace;
};

// Stands in for the record-level service below the facade. It writes to the same trace as the
// event subscriber, so one vector shows whether a call fell between "MONO ON" and "MONO OFF".
class TSubstitutDirectTraceEssai final : public TObjetInterfacable,
                                         public virtual essai::TServiceSubstitutDirectNeutre {
  CALVANE_CLASSE(TSubstitutDirectTraceEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitutDirect)

 public:
  explicit TSubstitutDirectTraceEssai(TTraceSubstitut& ATrace) : FTrace(ATrace) {}

  // Notes the resource and the weeks only; the remaining arguments are not checked by the tests
  // that read this trace.
  void FairePlaceRessource(TypeGenreRessource, uint32_t ARessource, const TypeDomaine& ADomaine,
                           uint32_t, uint32_t, uint32_t, TypeForcageSubstitut) override {
    FTrace.push_back("FairePlaceRessource " + std::to_string(ARessource) + " " +
                     ADomaine.ToString());
  }
  uint32_t ModifierRessourceSubstitut(uint32_t ACours, TypeGenreRessource AGenre,
                                      uint32_t ARemplacee, uint32_t ARemplacante,
                                      bool ARemplacerSalles, uint32_t ASalle, const TypeDomaine&,
                                      const TypeDomaine&, uint32_t, uint32_t, TypeForcageSubstitut,
                                      TypeOptionsModifRessourceSubstitut) override {
    // The kind is written as its number and the room pair as a word and a number, so a call
    // replacing the rooms by room 12 ends in "true 12". The weeks, places and options are left out
    // of the text.
    FTrace.push_back("ModifierRessource " + std::to_string(ACours) + " " + std::to_string(AGenre) +
                     " " + std::to_string(ARemplacee) + " " + std::to_string(ARemplacante) + " " +
                     (ARemplacerSalles ? "true" : "false") + " " + std::to_string(ASalle));
    // A value unrelated to the arguments, so a test can tell that the facade hands back the
    // service's own answer.
    return 77;
  }
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t ACours, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours AOptions, TypeDomaine&,
                    std::vector<uint32_t>&) override {
    std::string appel = "AnnulerCours " + std::to_string(ACours);
    // The options are tried in this fixed order and written as numbers, so the text does not
    // depend on the order in which a test lists them. Absence substitutes plus forced locked weeks
    // gives " 0 3".
    for (TypeOptionAnnulationCours option :
         {cCreerSubstitutsAutomatiquesSiAbsence, cInterdireAnnulationSousJoursFeries,
          cAutoriserAnnulerCoursPere, cForcerSemainesVerrouillees})
      if (AOptions.Contient(option)) appel += " " + std::to_string(option);
    FTrace.push_back(appel);
  }
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    return {};
  }
  void VerrouillerMajAnnulationsPourFairePlace() override {}
  void DeverrouillerMajAnnulationsPourFairePlace() override {}

 private:
  TTraceSubstitut& FTrace;
};

class APISubstitut : public testing::Test {
 protected:
  // The tracing service goes behind a proxy in the list, and the facade is then created from that
  // list: its calls go through the same lookup as in normal use. The course is at place 2 on weeks
  // 1 to 30.
  APISubstitut() {
    TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceSubstitutDirect::IID);
    proxy->SetImplementation(Creer<TSubstitutDirectTraceEssai>(FTrace));
    FListe.SetProxy(IServiceSubstitutDirect::IID, proxy);
    FFacade = TServiceInvocable::CreerService<TAPISubstitut>(FListe, 0u, *FImage, *FEssai.FBase);
    FCours = FEssai.NouveauCours(2, essai::SemainesBaseXiMrv(1, 30));
  }
  // FTrace is declared after FListe and so destroyed before it. Emptying the list here lets go of
  // the proxies, and the implementations they hold, while the trace still exists.
  ~APISubstitut() override { FListe.Vider(); }

  essai::TBaseXiMrvEssai FEssai;
  TRef<TRuzBase> FImage = Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0});
  TListeProxiesServicesInvocables FListe;
  TTraceSubstitut FTrace;
  TRef<TAPISubstitut> FFacade;
  uint32_t FCours = 0;
};

TEST_F(APISubstitut, MakingRoomOnNoWeekTouchesNothingAndOtherwiseIsFramed) {
  const TAbonneMonoEssai abonne(*FEssai.FBase, FTrace);
  // With an empty set of weeks the facade returns before blocking the publisher: neither an event
  // nor a service call is noted.
  FFacade->FairePlaceRessource(Salle, 4, TypeDomaine(), 2, 1, 0, cForcerNon);
  EXPECT_TRUE(FTrace.empty());
  FFacade->FairePlaceRessource(Salle, 4, essai::SemainesBaseXiMrv(5, 5), 2, 1, 0, cForcerNon);
  // The order is the point: blocking starts before the service is called and ends after it. "[5]"
  // is the text of the set holding week 5 alone.
  EXPECT_EQ(FTrace, (TTraceSubstitut{"MONO ON", "FairePlaceRessource 4 [5]", "MONO OFF"}));
}

TEST_F(APISubstitut, TheRoomArgumentBecomesTheServicesPair) {
  // Zero leaves the rooms as they are, the largest 32-bit value replaces them by none, and any
  // other number replaces them by that room. So 4294967295 becomes "true 0", and 12 becomes "true
  // 12".
  const struct {
    uint32_t Salle;
    std::string Appel;
  } cas[] = {{0, "false 0"}, {4294967295u, "true 0"}, {12, "true 12"}};
  for (const auto& c : cas) {
    // The trace is emptied on each turn so that the comparison below sees one call only.
    FTrace.clear();
    EXPECT_EQ(FFacade->ModifierRessourceSubstitut(
                  FCours, Professeur, 3, 4, c.Salle, essai::SemainesBaseXiMrv(5, 5),
                  essai::SemainesBaseXiMrv(5, 5), 2, 0, cForcerNon, {}),
              77u);
    EXPECT_EQ(FTrace,
              TTraceSubstitut{"ModifierRessource " + std::to_string(FCours) + " 0 3 4 " + c.Appel});
  }
  // Placing is a change of no resource, rooms kept.
  FTrace.clear();
  // The same service method is reached with 0 for both the replaced and the replacing resource.
  // The room part "false 0" is what keeps the rooms.
  FFacade->PlacerSubstitut(FCours, essai::SemainesBaseXiMrv(5, 5), essai::SemainesBaseXiMrv(6, 6),
                           3, 0, cForcerNon);
  EXPECT_EQ(FTrace,
            TTraceSubstitut{"ModifierRessource " + std::to_string(FCours) + " 1 0 0 false 0"});
}

TEST_F(APISubstitut, AFatherOrAMissingCourseIsInvalid) {
  TypeCours pere = FEssai.Table<TXiCours>().Donnees(FCours);
  // The existing course is turned into a father, so the loop below covers a course of the wrong
  // kind and then 999, a number no course has.
  pere.Parente = CoursPere;
  FEssai.Table<TXiCours>().Modifier(FCours, pere);
  for (uint32_t cours : {FCours, 999u}) {
    try {
      FFacade->AnnulerCours(cours, essai::SemainesBaseXiMrv(5, 5), cacManuelle, 0, {});
      ADD_FAILURE();
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(e.Message(), "Le cours est invalide");
    }
  }
  // The check comes before anything else: the service was not called, and the publisher is not
  // left blocked by the exception.
  EXPECT_TRUE(FTrace.empty());
  EXPECT_FALSE(FEssai.FBase->Publisher().BlocageApi());
}

TEST_F(APISubstitut, ACancellationPassesItsOptionsAndAFatherOnlyWhenTheyAllowIt) {
  const TAbonneMonoEssai abonne(*FEssai.FBase, FTrace);
  // The cause and its number are not traced; the two options come out as 0 and 3, between the two
  // blocking events.
  FFacade->AnnulerCours(FCours, essai::SemainesBaseXiMrv(5, 5), cacAbsence, 3,
                        {cCreerSubstitutsAutomatiquesSiAbsence, cForcerSemainesVerrouillees});
  EXPECT_EQ(FTrace, (TTraceSubstitut{"MONO ON", "AnnulerCours " + std::to_string(FCours) + " 0 3",
                                     "MONO OFF"}));
  TypeCours pere = FEssai.Table<TXiCours>().Donnees(FCours);
  pere.Parente = CoursPere;
  FEssai.Table<TXiCours>().Modifier(FCours, pere);
  FTrace.clear();
  // A father is refused whatever other options are given, unless cAutoriserAnnulerCoursPere is
  // among them. The empty trace shows that the refusal comes before the blocking.
  EXPECT_THROW(FFacade->AnnulerCours(FCours, essai::SemainesBaseXiMrv(5, 5), cacAbsence, 3,
                                     {cInterdireAnnulationSousJoursFeries}),
               EArgumentInvalide);
  EXPECT_TRUE(FTrace.empty());
  FFacade->AnnulerCours(FCours, essai::SemainesBaseXiMrv(5, 5), cacAbsence, 3,
                        {cInterdireAnnulationSousJoursFeries, cAutoriserAnnulerCoursPere});
  EXPECT_EQ(FTrace, (TTraceSubstitut{"MONO ON", "AnnulerCours " + std::to_string(FCours) + " 1 2",
                                     "MONO OFF"}));
}

// A day of 10 places, lunch over places 4 to 6, one service at each of them, a fourth
// service inactive.
class RemplissageServicesDemiPension : public APISubstitut {
 protected:
  // Ten sequences of one place make a ten-place day, so place p of day d, both counted from 0, is
  // 10 * d + p. The tests rely on this to put courses on a chosen day.
  RemplissageServicesDemiPension() {
    auto& grille = ParametresDeBase<TParametresGrille>(*FEssai.FBase);
    for (int32_t jour = 0; jour < 5; ++jour) grille.SetJoursOuvres(jour, true);
    grille.SetPlacesParSequence(1);
    grille.SetSequencesParJour(10);
    grille.SetDebutDemiPension(4);
    // The end is exclusive: lunch from 4 to 7 covers places 4, 5 and 6.
    grille.SetFinDemiPension(7);
    // Service s runs from place 4 + s to 5 + s, end excluded, so each service matches exactly one
    // place and a course's places tell directly which services it takes.
    for (int32_t service = 0; service < 3; ++service) {
      grille.SetDebutServiceDemiPension(service, 4 + service);
      grille.SetFinServiceDemiPension(service, 5 + service);
      grille.SetServiceDemiPensionActif(service, true);
    }
    grille.SetActivationDemiPension(true);
    // Distribution is switched on in the grid here; the calculator has its own switch, and the
    // last but one test tries both.
    grille.SetActivationRepartitionDemiPension(true);
  }
  // A class's course of ADuree places at APlace on weeks 1 to 30.
  uint32_t CoursDe(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t APlace,
                   uint32_t ADuree) {
    const uint32_t cours = FEssai.NouveauCours(APlace, essai::SemainesBaseXiMrv(1, 30));
    TypeCours article = FEssai.Table<TXiCours>().Donnees(cours);
    // The course is created first and given its length through a modification, after which it is
    // linked to its class or part.
    article.Duree = ADuree;
    FEssai.Table<TXiCours>().Modifier(cours, article);
    FEssai.Lien(cours, AGenre, ARessource);
    return cours;
  }
  // The table is indexed by service, then week, then day. Summing all of it lets a test show that
  // nothing was counted outside the cells it names.
  static int32_t Total(const TypeTableauRemplissage& ARemplissage) {
    int32_t total = 0;
    for (const auto& service : ARemplissage)
      for (const auto& semaine : service)
        for (int32_t compte : semaine) total += compte;
    return total;
  }
};

TEST_F(RemplissageServicesDemiPension, AClassIsCountedAtTheOneServiceItsCoursesLeaveFree) {
  // The place numbers below assume ten places a day; stop here if the grid says otherwise, since
  // every expected count would then be wrong.
  ASSERT_EQ(ParametresDeBase<TParametresGrille>(*FEssai.FBase).GetPlacesParJour(), 10u);
  // Monday: services 0 and 1 taken, 2 left.
  CoursDe(TypeGenreRessource::Classe, FEssai.NouvelleClasse("A"), 4, 2);
  // Two services left: counted nowhere.
  CoursDe(TypeGenreRessource::Classe, FEssai.NouvelleClasse("B"), 4, 1);
  // Every service taken: counted nowhere.
  CoursDe(TypeGenreRessource::Classe, FEssai.NouvelleClasse("C"), 4, 3);
  // Before lunch: not a half-board course.
  CoursDe(TypeGenreRessource::Classe, FEssai.NouvelleClasse("D"), 1, 3);
  // Tuesday, through a part of its class: services 1 and 2 taken, 0 left.
  const uint32_t classeE = FEssai.NouvelleClasse("E");
  // Place 15 is place 5 of day 1, so two places cover 5 and 6, which are services 1 and 2. The
  // link names the part, yet it is the class that gets counted.
  CoursDe(PartieDivision, FEssai.NouvellePartie(classeE, "E1"), 15, 2);
  // The course left out, on Wednesday.
  const uint32_t ignore = CoursDe(TypeGenreRessource::Classe, FEssai.NouvelleClasse("F"), 24, 2);

  const TypeTableauRemplissage remplissage =
      FFacade->GetRemplissageServices(essai::SemainesBaseXiMrv(1, 10), ignore);
  for (int32_t semaine = 1; semaine <= 10; ++semaine) {
    // Day 0 holds class A at service 2, and day 1 holds class E at service 0, on each of the ten
    // weeks asked for.
    EXPECT_EQ(remplissage[2][semaine][0], 1) << semaine;
    EXPECT_EQ(remplissage[0][semaine][1], 1) << semaine;
  }
  // Nothing else: not the weeks after 10, not the other classes, not the course left out.
  EXPECT_EQ(Total(remplissage), 20);

  // With 0 no course is left out, so class F adds one count a week at service 2 on Wednesday: 20 +
  // 10 = 30.
  const TypeTableauRemplissage avecIgnore =
      FFacade->GetRemplissageServices(essai::SemainesBaseXiMrv(1, 10), 0);
  EXPECT_EQ(avecIgnore[2][1][2], 1);
  EXPECT_EQ(Total(avecIgnore), 30);
}

// A bank holiday takes its day's lessons away: that Monday the class is counted at no service.
TEST_F(RemplissageServicesDemiPension, ABankHolidayTakesItsDaysCoursesOutOfTheCount) {
  CoursDe(TypeGenreRessource::Classe, FEssai.NouvelleClasse("A"), 4, 2);
  auto& places = FEssai.Requetes<TRequetesPlaces>();
  // Place 4 of week 3 falls on a Monday; the whole part of a date-time is its day, so rounding
  // down drops the hour.
  const TDateTime lundi = std::floor(places.DateDePlace(places.PlaceAnnee(4, 3)));
  // The same day is given as start and end, which makes a holiday of one day.
  FEssai.Table<TXiJourFerie>().Creer(TypeJourFerie{0, lundi, lundi, "Férié"});

  const TypeTableauRemplissage remplissage =
      FFacade->GetRemplissageServices(essai::SemainesBaseXiMrv(1, 10), 0);
  for (int32_t semaine = 1; semaine <= 10; ++semaine)
    EXPECT_EQ(remplissage[2][semaine][0], semaine == 3 ? 0 : 1) << semaine;
  // Ten weeks minus the holiday's week leave 9, so the class is not moved to another service that
  // Monday either.
  EXPECT_EQ(Total(remplissage), 9);
}

TEST_F(RemplissageServicesDemiPension, WithoutTheHalfBoardDistributedEveryCountIsZero) {
  CoursDe(TypeGenreRessource::Classe, FEssai.NouvelleClasse("A"), 4, 2);
  auto& grille = ParametresDeBase<TParametresGrille>(*FEssai.FBase);
  auto& calculateur = ParametresDeBase<TParametresCalculateur>(*FEssai.FBase);
  struct Cas {
    bool DemiPension, RepartitionGrille, RepartitionCalculateur;
    int32_t Total;
  };
  // Counting needs the half-board switched on and at least one of the two distribution switches.
  // The class counts once a week over ten weeks, hence 10; the last case has both distributions on
  // but no half-board, and gives 0.
  for (const Cas& cas : {Cas{true, true, false, 10}, Cas{true, false, true, 10},
                         Cas{true, false, false, 0}, Cas{false, true, true, 0}}) {
    SCOPED_TRACE(std::to_string(cas.DemiPension) + std::to_string(cas.RepartitionGrille) +
                 std::to_string(cas.RepartitionCalculateur));
    // All three switches are set on each turn, so no case inherits a setting from the one before.
    grille.SetActivationDemiPension(cas.DemiPension);
    grille.SetActivationRepartitionDemiPension(cas.RepartitionGrille);
    calculateur.SetRepartitionServicesDP(cas.RepartitionCalculateur);
    EXPECT_EQ(Total(FFacade->GetRemplissageServices(essai::SemainesBaseXiMrv(1, 10), 0)),
              cas.Total);
  }
}

// A free-slot search evaluates a substitute: its lunch services are filled as the
// substitute service counts them, replacements included, not as the occupation cache
// counts normal courses.
TEST_F(RemplissageServicesDemiPension,
       ASubstituteEvaluationFillsTheLunchServicesAsTheServiceCounts) {
  auto& grille = ParametresDeBase<TParametresGrille>(*FEssai.FBase);
  // A capacity of one per service means a single class counted there is enough to fill it.
  for (int32_t service = 0; service < 3; ++service)
    grille.SetEffectifServiceDemiPension(service, 1);
  for (int32_t jour = 0; jour < 5; ++jour) grille.SetJoursConcernesDemiPension(jour, true);
  // Class A's replacement takes services 0 and 1 on Monday: it can eat only at 2.
  const uint32_t remplacement =
      CoursDe(TypeGenreRessource::Classe, FEssai.NouvelleClasse("A"), 4, 2);
  TypeCours article = FEssai.Table<TXiCours>().Donnees(remplacement);
  // The status makes the course a replacement, the kind that a count of normal courses would miss.
  article.StatutCours = EnseignementRemplacement;
  FEssai.Table<TXiCours>().Modifier(remplacement, article);
  // Class G's course is the one evaluated. It takes only place 4 and leaves services 1 and 2 free,
  // so G alone would be counted nowhere.
  const uint32_t evalue = CoursDe(TypeGenreRessource::Classe, FEssai.NouvelleClasse("G"), 4, 1);

  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceSubstitut::IID);
  // The facade becomes the implementation of the substitute interface, and the list is then given
  // to the base, so the constraint code finds the counting under test.
  proxy->SetImplementation(FFacade);
  FListe.SetProxy(IServiceSubstitut::IID, proxy);
  TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  struct TRetrait {
    TBaseXi& Base;
    // The destructor takes the list away from the base however the test ends, and before the
    // fixture empties it.
    ~TRetrait() { TSetupBaseXi::SetServices(Base, nullptr); }
  } retrait{*FEssai.FBase};

  // Declared after the guard above, so the constraint set is destroyed while the services are
  // still in place.
  const auto jeu = CreerJeuDeContraintesCours(*FEssai.FBase, nullptr, true);
  TValeursPlaces valeurs(grille.GetInfoGrilleCalcul());
  jeu->AppliquerContraintesCoursNumero(TypeDateEffet{}, evalue, essai::SemainesBaseXiMrv(1, 10),
                                       meEvaluerCoursPlacesPossibles, nullptr, nullptr, {}, valeurs,
                                       cModeManuel);
  const TypeInfoDP& lundi = jeu->ContexteCours().InfosDP[0][1];
  // Service 2 already holds A: with G it would be over its capacity of one.
  EXPECT_EQ(lundi.ServicesNonPleins, 0b011);
  EXPECT_EQ(lundi.ServicesPrioritaires, 0b011);
}

}  // namespace
}  // namespace calvane
