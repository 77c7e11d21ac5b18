/*
 * Runs the public-holiday service against a test school base and reads the holiday rows back as
 * sorted pairs of day offsets from the year's first day, both ends included. A test writes its
 * starting rows straight into the table, calls the service on the same base, then compares the
 * ranges and, where it matters, the flags returned. A locked week is set in the base's
 * configuration before the call. To watch the make-room lock, a counting implementation is put
 * behind the substitute service's interface in the proxy list, and the base is tied to that list
 * for that test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/structure/ImplServiceMrv_JourFerie.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/tests/ServiceSubstitutEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// Days are counted from the first day of the school year, a Monday.
using TJours = std::pair<int, int>;

class JourFerie : public testing::Test {
 protected:
  JourFerie() {
    FService =
        TServiceInvocable::CreerService<TServiceJourFerie>(FListe, *FImage.Ruz, *FEssai.FBase);
  }
  // Empties the list while the base and the service still exist; the members go afterwards in
  // reverse order of declaration, the base last.
  ~JourFerie() override { FListe.Vider(); }

  TDateTime Debut() { return ParametresDeBase<TParametresAnnee>(*FEssai.FBase).GetPremiereDate(); }
  TypeIntervalDateTime Intervalle(TJours AJours) {
    return CreerIntervalle(Debut() + AJours.first, Debut() + AJours.second);
  }
  // Writes the row without the service, so no grouping, week lock or year limit applies. That is
  // how a test can start from touching holidays such as {1, 3} and {4, 6}, or from one that lies
  // outside the year.
  uint32_t Ferie(TJours AJours, const std::string& ALibelle = {}) {
    auto& feries = FEssai.Table<TXiJourFerie>();
    TypeJourFerie ferie = feries.NouvelArticle();
    ferie.DateDebut = Debut() + AJours.first;
    ferie.DateFin = Debut() + AJours.second;
    ferie.Libelle = ALibelle;
    return feries.Creer(ferie);
  }
  // The holidays as day ranges, by start.
  std::vector<TJours> Feries() {
    std::vector<TJours> jours;
    auto& feries = FEssai.Table<TXiJourFerie>();
    for (const uint32_t numero : feries) {
      const TypeJourFerie& ferie = feries.Donnees(numero);
      jours.emplace_back(static_cast<int>(ferie.DateDebut - Debut()),
                         static_cast<int>(ferie.DateFin - Debut()));
    }
    std::sort(jours.begin(), jours.end());
    return jours;
  }
  // Weeks count from 1, so week n covers days 7 * (n - 1) to 7 * n - 1: week 2 is days 7 to 13.
  // The domain passed holds this week alone.
  void VerrouillerSemaine(int32_t ASemaine) {
    TypeDomaine verrou;
    verrou.AjouterSemaine(ASemaine);
    ParametresDeBase<TParametresConfiguration>(*FEssai.FBase).SetDomaineVerrouSemaines(verrou);
  }
  struct TEffets {
    bool Partiel = false;
    bool SemainesModifiees = false;
  };
  // Turns the day pairs into intervals and gathers the two flags that the service returns by
  // reference. Forcing is off unless asked for, so by default the days of locked weeks are left
  // alone.
  TEffets Modifier(const std::vector<TJours>& ARetraits, const std::vector<TJours>& AAjouts,
                   bool AForcer = false) {
    std::vector<TypeIntervalDateTime> retraits, ajouts;
    for (const TJours& jours : ARetraits) retraits.push_back(Intervalle(jours));
    for (const TJours& jours : AAjouts) ajouts.push_back(Intervalle(jours));
    TEffets effets;
    FService->ModifierLesDatesFerieesSansRepercutionBase(retraits, ajouts, AForcer, effets.Partiel,
                                                         effets.SemainesModifiees);
    return effets;
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceJourFerie> FService;
};

TEST_F(JourFerie, RemovedAndAddedDaysReshapeTheHolidays) {
  struct TCas {
    const char* Nom;
    std::vector<TJours> Avant, Retraits, Ajouts, Apres;
  };
  // Bounds are inclusive: {8, 15} without {10, 12} leaves 8 to 9 and 13 to 15. Touching means the
  // next day, so {4, 6} and {7, 9} join. An addition wins over a removal of the same days, and
  // days before 0 lie outside the school year.
  const TCas cas[] = {
      {"a removal inside cuts the holiday in two", {{8, 15}}, {{10, 12}}, {}, {{8, 9}, {13, 15}}},
      {"a removal over the start moves it", {{8, 15}}, {{6, 9}}, {}, {{10, 15}}},
      {"a removal over the whole deletes it", {{8, 15}}, {{8, 15}}, {}, {}},
      {"an addition over a holiday makes one", {{4, 6}}, {}, {{1, 10}}, {{1, 10}}},
      {"the same addition again changes nothing", {{4, 6}}, {}, {{4, 6}}, {{4, 6}}},
      {"an addition touching a holiday joins it", {{4, 6}}, {}, {{7, 9}}, {{4, 9}}},
      {"days both removed and added stay", {{4, 6}}, {{4, 6}}, {{4, 6}}, {{4, 6}}},
      {"an addition outside the year is dropped", {}, {}, {{-20, -10}}, {}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The numbers are copied out first, because deleting rows while walking the table would change
    // what the loop walks over.
    std::vector<uint32_t> anciens;
    for (const uint32_t numero : FEssai.Table<TXiJourFerie>()) anciens.push_back(numero);
    for (const uint32_t numero : anciens) FEssai.Table<TXiJourFerie>().Supprimer(numero);
    for (const TJours& jours : c.Avant) Ferie(jours);
    const TEffets effets = Modifier(c.Retraits, c.Ajouts);
    EXPECT_EQ(Feries(), c.Apres);
    EXPECT_FALSE(effets.Partiel);
  }
}

TEST_F(JourFerie, TouchingHolidaysAreGroupedAndTheFirstKeepsALabel) {
  const uint32_t premier = Ferie({1, 3});
  Ferie({4, 6}, "Toussaint");
  Ferie({8, 9});
  FService->Regrouper();
  // Day 7 is not a holiday, so {8, 9} stays apart. The first row grows to {1, 6}, keeps its number
  // and, having no label, takes the one of the row it absorbs.
  EXPECT_EQ(Feries(), (std::vector<TJours>{{1, 6}, {8, 9}}));
  EXPECT_EQ(FEssai.Table<TXiJourFerie>().Donnees(premier).Libelle, "Toussaint");
}

TEST_F(JourFerie, ALockedWeekStopsTheWholeChangeUnlessPartialChangesAreAccepted) {
  VerrouillerSemaine(2);  // days 7 to 13
  Ferie({1, 3});
  // This addition does not accept a partial change: not even days 14 to 16 become holidays.
  FService->AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours(Debut() + 12,
                                                                            Debut() + 16, false);
  EXPECT_EQ(Feries(), (std::vector<TJours>{{1, 3}}));

  // This one accepts it: only the days outside the locked week change, and it says so.
  TEffets effets = Modifier({{1, 3}}, {{12, 16}});
  EXPECT_TRUE(effets.Partiel);
  // Days 12 and 13 fall in the locked week and are dropped; 14 to 16 are added, and the removal of
  // days 1 to 3, in week 1, is done in full.
  EXPECT_EQ(Feries(), (std::vector<TJours>{{14, 16}}));

  // Forcing changes days 8 and 9 in spite of the lock, yet the call still reports a partial
  // change: here the flag tells that a locked week was met, not that days were left out.
  effets = Modifier({}, {{8, 9}}, true);
  EXPECT_TRUE(effets.Partiel);
  EXPECT_EQ(Feries(), (std::vector<TJours>{{8, 9}, {14, 16}}));
  EXPECT_FALSE(Modifier({}, {{20, 21}}).Partiel);
}

TEST_F(JourFerie, OnlyAWholeWeekOffChangesTheHolidayWeeks) {
  // Day 14 is a Monday. A week counts as off once Monday to Friday are holidays, here 14 to 18;
  // the weekend is not needed, and taking day 16 away ends it.
  EXPECT_FALSE(Modifier({}, {{14, 15}}).SemainesModifiees);
  EXPECT_TRUE(Modifier({}, {{16, 18}}).SemainesModifiees);  // with 14 and 15: Monday to Friday
  EXPECT_FALSE(Modifier({}, {{30, 30}}).SemainesModifiees);
  EXPECT_TRUE(Modifier({{16, 16}}, {}).SemainesModifiees);
}

TEST_F(JourFerie, HolidaysAreFittedToTheSchoolYear) {
  const auto& annee = ParametresDeBase<TParametresAnnee>(*FEssai.FBase);
  const int fin = static_cast<int>(annee.GetDerniereDate() - Debut());
  Ferie({-30, -20});
  Ferie({-3, 2});
  Ferie({fin - 1, fin + 5});
  Ferie({fin + 10, fin + 12});
  Ferie({20, 21});
  // Rows wholly outside the year go, those across a bound are cut to it, as {-3, 2} to {0, 2}, and
  // {20, 21} inside is untouched.
  FService->VerifierPourAnnee(false, false, TypeDomaine());
  EXPECT_EQ(Feries(), (std::vector<TJours>{{0, 2}, {20, 21}, {fin - 1, fin}}));
}

// This base lists none of the absence services the repercussion reaches: the change fails
// after the holiday rows moved, and they come back.
TEST_F(JourFerie, AChangeWhoseRepercussionFailsLeavesTheHolidaysAsTheyWere) {
  Ferie({4, 6});
  // Starts true so that the false checked afterwards must have been written by the call, even
  // though it ends in an exception.
  bool deposes = true;
  EXPECT_ANY_THROW(FService->AjouterUnFerie(Debut() + 10, Debut() + 12, true, false, deposes));
  EXPECT_FALSE(deposes);
  EXPECT_ANY_THROW(FService->ModifierLesDatesFeriees({Intervalle({4, 6})}, {}, true, true, false,
                                                     false, {}, deposes));
  EXPECT_EQ(Feries(), (std::vector<TJours>{{4, 6}}));
  // Days 10 to 12 go in by the call that leaves the courses alone, so the failure above came from
  // the repercussion and not from the holiday rows themselves.
  FService->AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours(Debut() + 10,
                                                                            Debut() + 12, false);
  EXPECT_EQ(Feries(), (std::vector<TJours>{{4, 6}, {10, 12}}));
}

TEST_F(JourFerie, ALabelIsSetAndAMissingHolidayRaises) {
  const uint32_t numero = Ferie({4, 6});
  FService->ModifierLibelle(numero, "Noël");
  EXPECT_EQ(FEssai.Table<TXiJourFerie>().Donnees(numero).Libelle, "Noël");
  EXPECT_THROW(FService->ModifierLibelle(4242, "X"), EExceptionArticleInexistant);
}

// Counts the takings and releases of the make-room lock, apart.
class TSubstitutCompteVerrous final : public TObjetInterfacable,
                                      public virtual essai::TServiceSubstitutNeutre {
  CALVANE_CLASSE(TSubstitutCompteVerrous, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitut)

 public:
  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine&) override {}
  void FairePlaceTousSubstituts(const TypeDomaine&) override {}
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours) override {}
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    return {};
  }
  // Two counters instead of a balance: a lock taken and released once and a lock never taken would
  // both balance to zero.
  void VerrouillerMajAnnulationsPourFairePlace() override { ++Pris; }
  void DeverrouillerMajAnnulationsPourFairePlace() override { ++Rendus; }
  int32_t Pris = 0;
  int32_t Rendus = 0;
};

TEST_F(JourFerie, EveryChangeOfTheHolidaysTakesTheMakeRoomLockAndGivesItBack) {
  const TRef<TSubstitutCompteVerrous> substitut = Creer<TSubstitutCompteVerrous>();
  TRef<IProxyServiceInvocable> proxy = Creer<TProxyServiceLocal>(IServiceSubstitut::IID);
  proxy->SetImplementation(substitut);
  FListe.SetProxy(IServiceSubstitut::IID, proxy);
  // Ties the base to the list that holds the proxy. This is undone at the end of the test, because
  // FListe is destroyed before FEssai and the base would otherwise keep a pointer to a list that
  // is gone.
  TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  VerrouillerSemaine(4);  // days 21 to 27
  struct TCas {
    const char* Nom;
    std::vector<TJours> Avant;
    std::function<void()> Changement;
    bool Leve;
    int32_t Pris;
    std::vector<TJours> Apres;
  };
  // In the refused case the exception comes after the lock was taken, so one release is still
  // expected and the rows must be back as they were. In the last case days 25 to 27 lie in locked
  // week 4, and the call stops before taking the lock, hence 0.
  const TCas cas[] = {
      {"a change of the dates",
       {{8, 15}},
       [&] {
         Modifier({{8, 9}}, {{1, 3}});
       },
       false,
       1,
       {{1, 3}, {10, 15}}},
      {"an addition that follows on frequencies",
       {{8, 15}},
       [&] {
         FService->AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours(
             Debut() + 30, Debut() + 31, false);
       },
       false,
       1,
       {{8, 15}, {30, 31}}},
      // The remaining [13, 15] of the cut holiday would start where [13, 20] starts.
      {"a change the holidays table refuses",
       {{8, 15}, {13, 20}},
       [&] {
         Modifier({{10, 12}}, {});
       },
       true,
       1,
       {{8, 15}, {13, 20}}},
      {"an addition stopped by a locked week",
       {{8, 15}},
       [&] {
         FService->AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours(
             Debut() + 25, Debut() + 30, false);
       },
       false,
       0,
       {{8, 15}}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint32_t> anciens;
    for (const uint32_t numero : FEssai.Table<TXiJourFerie>()) anciens.push_back(numero);
    for (const uint32_t numero : anciens) FEssai.Table<TXiJourFerie>().Supprimer(numero);
    for (const TJours& jours : c.Avant) Ferie(jours);
    substitut->Pris = substitut->Rendus = 0;
    if (c.Leve)
      EXPECT_ANY_THROW(c.Changement());
    else
      EXPECT_NO_THROW(c.Changement());
    EXPECT_EQ(substitut->Pris, c.Pris);
    EXPECT_EQ(substitut->Rendus, c.Pris);
    EXPECT_EQ(Feries(), c.Apres);
  }
  TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
}

TEST(ServiceMrvJourFerieTable, SlotsOfTheBankHolidayService) {
  EnregistrerServiceJourFerie();
  essai::VerifierEmplacements(
      IServiceJourFerie::Table(), "{C6ABD3EB-E2B2-4936-8C66-5DD43981D34A}",
      {"ModifierLibelle", "VerifierPourAnnee", "Regrouper", "AjouterUnFerie",
       "AjouterUnFerieAvecModifAlternanceFrequencesSansRepercutionCours", "ModifierLesDatesFeriees",
       "ModifierLesDatesFerieesSansRepercutionBase", "ModifierAnneeScolaireEtFeriesDeLAcademie"});
}

}  // namespace
}  // namespace calvane
