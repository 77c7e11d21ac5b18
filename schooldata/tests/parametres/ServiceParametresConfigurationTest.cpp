#include <gtest/gtest.h>

#include <limits>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tests/parametres/ParametresBlocsEssai.h"

namespace calvane {
namespace {

// A year from Wednesday 3 September 2025 to Friday 3 July 2026.
constexpr TDateTime kPremiereDate = 45903;
constexpr TDateTime kDerniereDate = 46206;

class ServiceParametresConfiguration : public essai::BlocsEssai {
 protected:
  void SetUp() override {
    BlocsEssai::SetUp();
    Bloc<TParametresAnnee>().SetPremiereDate(kPremiereDate);
    Bloc<TParametresAnnee>().SetDerniereDate(kDerniereDate);
    FConsequences.Aujourdhui = [this] { return FAujourdhui; };
    FConsequences.RetirerECTSDesBulletins = [this] { ++FRetraitsECTS; };
    FConsequences.ApresModificationDateDEffet = [this] { ++FNotificationsDateEffet; };
    FService = Creer<TServiceParametresConfiguration>(Configuration(), Bloc<TParametresAnnee>(),
                                                      FConsequences);
  }
  TParametresConfiguration& Configuration() { return Bloc<TParametresConfiguration>(); }
  TDateTime Debut() { return Bloc<TParametresAnnee>().GetDateDebutPremiereSemaine(); }

  TConsequencesParametresConfiguration FConsequences;
  TDateTime FAujourdhui = 0;
  int FRetraitsECTS = 0;
  int FNotificationsDateEffet = 0;
  TRef<TServiceParametresConfiguration> FService;
};

struct TypeCasCloture {
  const char* Nom;
  TDateTime Aujourdhui;   // days after the first day of week 1
  bool AvantAnnee;        // today before the year's first date
  bool ApresAnnee;        // today after its last date
  int32_t DerniereClose;  // 0: none
};

// The weeks before today's are closed, added to those already locked; nothing in week 1,
// before the year, or with automatic closing off.
TEST_F(ServiceParametresConfiguration, ClosingLocksTheWeeksBeforeTodays) {
  const TypeCasCloture cas[] = {
      {"Semaine1", 3, false, false, 0},   {"AvantAnnee", 0, true, false, 0},
      {"Semaine2", 7, false, false, 1},   {"Semaine5Soir", 4 * 7 + 6.9, false, false, 4},
      {"ApresAnnee", 0, false, true, -1},
  };
  TypeDomaine dejaVerrouillee;
  dejaVerrouillee.AjouterSemaine(20);
  for (const TypeCasCloture& c : cas) {
    SCOPED_TRACE(c.Nom);
    Configuration().SetClotureAutomatiqueVerrouSemaines(false);
    Configuration().SetDomaineVerrouSemaines(dejaVerrouillee);
    FAujourdhui = c.AvantAnnee   ? kPremiereDate - 10
                  : c.ApresAnnee ? kDerniereDate + 30
                                 : Debut() + c.Aujourdhui;
    FService->MAJSemainesClotureesSiClotureAutomatique();
    EXPECT_EQ(Configuration().GetDomaineVerrouSemaines(), dejaVerrouillee);
    FService->ModifierClotureAutomatiqueSemaines(true);
    TypeDomaine attendu = dejaVerrouillee;
    bool valide = false;
    const int32_t derniere =
        c.DerniereClose >= 0
            ? c.DerniereClose
            : Bloc<TParametresAnnee>().NumeroSemaineDeDate(kDerniereDate, valide) - 1;
    if (derniere > 0) attendu.AjouterIntervalle(1, derniere);
    EXPECT_EQ(Configuration().GetDomaineVerrouSemaines(), attendu);
  }
}

// The special values pass outside the year; a date is kept as its day, the year's bounds
// included; another date outside the year, or a value that is no date, is refused, the value
// unchanged.
TEST_F(ServiceParametresConfiguration, MinimumEffectDateStaysInTheYear) {
  FService->ModifierDateEffetMinimum(-2);
  EXPECT_EQ(Configuration().GetDateEffetMinimum(), -2);
  FService->ModifierDateEffetMinimum(Debut() + 10.75);
  EXPECT_EQ(Configuration().GetDateEffetMinimum(), Debut() + 10);
  FService->ModifierDateEffetMinimum(Debut());
  EXPECT_EQ(Configuration().GetDateEffetMinimum(), Debut());
  const TDateTime fin = Bloc<TParametresAnnee>().GetDateFinDerniereSemaine();
  FService->ModifierDateEffetMinimum(fin);
  EXPECT_EQ(Configuration().GetDateEffetMinimum(), fin);
  EXPECT_EQ(FNotificationsDateEffet, 4);
  for (TDateTime dehors : {Debut() - 1, fin + 1, -4.0, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()}) {
    try {
      FService->ModifierDateEffetMinimum(dehors);
      ADD_FAILURE() << dehors;
    } catch (const EErreurDateEffetMinHorsAnneeScolaire& e) {
      EXPECT_EQ(e.Message(), "Date d'effet minimum hors année scolaire");
    }
  }
  EXPECT_EQ(Configuration().GetDateEffetMinimum(), fin);
  EXPECT_EQ(FNotificationsDateEffet, 4);
}

// Only turning ECTS off reaches the report-card templates.
TEST_F(ServiceParametresConfiguration, TurningECTSOffReachesTheTemplates) {
  FService->ModifierGestionECTS(true);
  EXPECT_EQ(FRetraitsECTS, 0);
  FService->ModifierGestionECTS(false);
  EXPECT_FALSE(Configuration().GetGestionECTS());
  EXPECT_EQ(FRetraitsECTS, 1);
}

TEST_F(ServiceParametresConfiguration, TheLetterNumberRisesByOneEachTime) {
  const uint32_t avant = Configuration().GetNumeroCourrier();
  FService->IncrementerNumeroCourrier();
  FService->IncrementerNumeroCourrier();
  EXPECT_EQ(Configuration().GetNumeroCourrier(), avant + 2);
}

TEST(ServiceParametresConfigurationTable, MethodsTakeTheirSlotsInListOrder) {
  const TTableServiceInvocable& table = IServiceParametresConfiguration::Table();
  EXPECT_EQ(table.Guid, TGUID::Depuis("{6863822B-4D95-4C01-A239-280E8EFEE3B2}"));
  ASSERT_EQ(table.Methodes.size(), 32u);
  EXPECT_EQ(table.Methodes[9].Nom, "MAJSemainesClotureesSiClotureAutomatique");
  // The closing carries its special authorisations with each remote call.
  EXPECT_EQ(table.Methodes[9].AutorisationsSpeciales, 12u);
  EXPECT_EQ(table.Methodes[8].AutorisationsSpeciales, 0u);
  EXPECT_EQ(table.Methodes[28].Nom, "ModifierDateEffetMinimum");
  EXPECT_EQ(table.Methodes[31].Nom, "ModifierOptionsMaquetteLivretScolaireOfficiel");
}

}  // namespace
}  // namespace calvane
