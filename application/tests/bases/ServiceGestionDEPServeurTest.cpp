/*
 * Drives the service that keeps closed half-days, on a server-made base whose school year the
 * fixture fixes. Tests add half-days, replace a month's list or drop those outside a range through
 * the service, then read the whole table back with Fermees() and compare it with the exact list
 * expected. Dates are day numbers whose fraction is the time of day, and the service stores only
 * the whole day.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/dep/ParametresDEP.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ServiceMrv_GestionDEP.h"

namespace calvane {
namespace {

// The server's registrations come before the base is made.
struct TUnitesServeurAvantDEP {
  TUnitesServeurAvantDEP() { EnregistrerUnitesServeur(); }
};

class ServiceGestionDEPServeur : public ::testing::Test, private TUnitesServeurAvantDEP {
 protected:
  ServiceGestionDEPServeur()
      : FService(FEssai.FLocale->GetProxyParInterface<IServiceGestionDEP>()),
        FTable(TableDeBase<TXiDemiJourneeFermeeDEP>(*FEssai.FBase)) {
    // A year from Wednesday 3 September 2025 to Friday 3 July 2026.
    TParametresAnnee& annee = *dynamic_cast<TBaseXiMrv&>(*FEssai.FBase).Blocs().Annee;
    // The year must be set before a test adds a half-day, because the service accepts or refuses
    // dates against these bounds: 45903 to 46206, both days included.
    annee.SetPremiereDate(45903);
    annee.SetDerniereDate(46206);
    FPremiere = std::trunc(annee.GetPremiereDate());
    FDerniere = std::trunc(annee.GetDerniereDate());
  }

  // Every closed half-day, as (day, half-day), in date order.
  std::vector<std::pair<TDateTime, TypeDemiJournee>> Fermees() {
    // The range asked for is far wider than the school year, so a row wrongly kept outside the
    // year would show up too.
    std::vector<std::pair<TDateTime, TypeDemiJournee>> fermees;
    for (uint32_t numero : FTable.DemiJourneesFermeesEntre(0, 2958465))
      fermees.emplace_back(FTable.Donnees(numero).Date, FTable.Donnees(numero).DemiJournee);
    std::sort(fermees.begin(), fermees.end());
    return fermees;
  }

  essai::TBaseServeurEssai FEssai;
  TRef<IServiceGestionDEP> FService;
  TXiDemiJourneeFermeeDEP& FTable;
  TDateTime FPremiere = 0;
  TDateTime FDerniere = 0;
};

TEST_F(ServiceGestionDEPServeur, AClosedHalfDayIsKeptOnlyInsideTheYear) {
  ASSERT_TRUE(FService);
  ASSERT_LT(FPremiere, FDerniere);
  struct TypeCas {
    TDateTime Date;
    bool Accepte;
  };
  // The accepted cases sit on the bounds and the refused ones a day beyond. The last day plus 0.75
  // is 46206.75: it is later than the bound as a number, yet it is accepted and stored as 46206,
  // while 46207 is refused.
  const TypeCas cas[] = {
      {FPremiere, true}, {FDerniere + 0.75, true}, {FPremiere - 1, false}, {FDerniere + 1, false}};
  for (const TypeCas& c : cas) {
    SCOPED_TRACE(c.Date);
    uint32_t numero = 0;
    if (c.Accepte) {
      FService->AjouterUneDemiJourneeFermee(c.Date, ApresMidi, numero);
      EXPECT_EQ(FTable.Donnees(numero).Date, std::trunc(c.Date));
      EXPECT_EQ(FTable.Donnees(numero).DemiJournee, ApresMidi);
    } else {
      try {
        FService->AjouterUneDemiJourneeFermee(c.Date, Matin, numero);
        ADD_FAILURE() << "accepted outside the year";
      } catch (const EErreurDEPDateHorsAnneeScolaire& e) {
        EXPECT_EQ(e.Message(), "Date hors année scolaire");
      }
    }
  }
  // Just the two accepted dates left a row; a refused one writes nothing.
  EXPECT_EQ(Fermees().size(), 2u);
}

// A month's list replaces that month's closed half-days; given twice it changes nothing more.
TEST_F(ServiceGestionDEPServeur, AMonthsListReplacesThatMonthsHalfDays) {
  ASSERT_TRUE(FService);
  // Forty days on, 45943 is 13 October 2025, whose month starts inside the year. The first day's
  // own month would not do, since 1 September precedes the year.
  const TDateTime jour = FPremiere + 40;
  int32_t annee = 0, mois = 0, quantieme = 0;
  DecoderDate(jour, annee, mois, quantieme);
  const TDateTime debutMois = EncoderDate(annee, mois, 1);
  uint32_t numero = 0;
  FService->AjouterUneDemiJourneeFermee(debutMois, Matin, numero);
  FService->AjouterUneDemiJourneeFermee(debutMois, ApresMidi, numero);
  // The month starts with both halves of its first day closed. The list keeps the afternoon, given
  // as noon and stored as the whole day, adds a morning two days later, and so drops the first
  // morning by leaving it out.
  const std::vector<TypeDateEtDemiJournee> liste = {{debutMois + 0.5, ApresMidi},
                                                    {debutMois + 2, Matin}};
  for (int fois = 0; fois < 2; ++fois) {
    FService->ModifierDemiJourneesFermeesDuMois(static_cast<uint16_t>(annee),
                                                static_cast<uint16_t>(mois), liste);
    EXPECT_EQ(Fermees(), (std::vector<std::pair<TDateTime, TypeDemiJournee>>{
                             {debutMois, ApresMidi}, {debutMois + 2, Matin}}));
  }
  // An empty list is a valid replacement and clears the month.
  FService->ModifierDemiJourneesFermeesDuMois(static_cast<uint16_t>(annee),
                                              static_cast<uint16_t>(mois), {});
  EXPECT_TRUE(Fermees().empty());
}

TEST_F(ServiceGestionDEPServeur, HalfDaysOutsideARangeGo) {
  ASSERT_TRUE(FService);
  uint32_t numero = 0;
  for (TDateTime jour : {FPremiere, FPremiere + 10, FPremiere + 20})
    FService->AjouterUneDemiJourneeFermee(jour, Matin, numero);
  // The range runs from 45908 to 45918, so 45903 and 45923 go and 45913 stays.
  FService->SupprimerDemiJourneesFermeesHorsDates(FPremiere + 5, FPremiere + 15,
                                                  OOT_ContinuerSiErreur);
  EXPECT_EQ(Fermees(),
            (std::vector<std::pair<TDateTime, TypeDemiJournee>>{{FPremiere + 10, Matin}}));
  FService->ModifierSeuil(12.5);
  // 12.5 is exact in binary floating point, so a strict equality holds.
  EXPECT_EQ(ParametresDeBase<TParametresDEP>(*FEssai.FBase).GetSeuilDEP(), 12.5);
}

}  // namespace
}  // namespace calvane
