/*
 * Checks that a grid of values by week and place keeps no trace of earlier writes after a new
 * start or an emptying. Each write case is crossed with seven starts, and a helper reads the whole
 * grid to compare it with what the start alone should give. InitialiserValeurs replaces the
 * contents rather than adding to them, and Vider brings the values back to 0.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "timetable/domaines/ValeursHebdoParPlace.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"

namespace calvane {
namespace {

using essai::DomaineDe;

constexpr uint32_t kPlacesHebdo = 6;

TypeDomaine DesSemaines(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  for (int32_t semaine = APremiere; semaine <= ADerniere; ++semaine)
    domaine.AjouterSemaine(semaine);
  return domaine;
}

// Every place and week holds AValeur on the weeks of ADomaine and 0 elsewhere.
void AttendrePartout(const TValeursHebdoParPlace& AValeurs, int32_t AValeur,
                     const TypeDomaine& ADomaine) {
  // ASSERT_EQ leaves this helper at the first mismatch, which spares up to 312 messages, but the
  // calling test continues.
  for (uint32_t place = 0; place < kPlacesHebdo; ++place)
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      ASSERT_EQ(AValeurs.GetValeur(semaine, place), ADomaine.Contient(semaine) ? AValeur : 0)
          << "place " << place << ", semaine " << semaine;
}

struct CasEcriture {
  const char* Nom;
  // Runs twice per start, on a grid that already holds values, and may change it in any way,
  // including replacing it by assignment.
  std::function<void(TValeursHebdoParPlace&)> Ecrire;
};

class EcritureAvantDepart : public ::testing::TestWithParam<CasEcriture> {};

// Whatever wrote the values, a start leaves only its own figures, on one week as on many,
// and an emptying leaves none.
TEST_P(EcritureAvantDepart, UnDepartEtUnVidageNeLaissentRienDeLEcriture) {
  struct CasDepart {
    int32_t Valeur;
    TypeDomaine Domaine;
  };
  // The starts vary width and position: one week, a middle range, the full year. Those with value
  // 0 expect a grid of zeros, so a surviving write shows at once.
  const std::vector<CasDepart> departs = {{0, DomaineDe({3})},      {7, DomaineDe({3})},
                                          {7, DomaineDe({40})},     {-2, DesSemaines(1, 52)},
                                          {5, DesSemaines(10, 30)}, {1, DomaineDe({52})},
                                          {0, DesSemaines(1, 52)}};
  for (const CasDepart& depart : departs) {
    TValeursHebdoParPlace valeurs(kPlacesHebdo);
    // A first start on weeks 20 to 24 gives the next one something older to clear beneath the
    // write of the case; 5 on weeks 10 to 30 overlaps it, 7 on week 40 does not.
    valeurs.InitialiserValeurs(9, DesSemaines(20, 24));
    GetParam().Ecrire(valeurs);
    valeurs.InitialiserValeurs(depart.Valeur, depart.Domaine);
    AttendrePartout(valeurs, depart.Valeur, depart.Domaine);
    GetParam().Ecrire(valeurs);
    valeurs.Vider();
    AttendrePartout(valeurs, 0, TypeDomaine::Vide());
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ecritures, EcritureAvantDepart,
    ::testing::Values(
        CasEcriture{"UneSemaine", [](auto& AValeurs) { AValeurs.SetValeur(17, 4, 11); }},
        CasEcriture{"DerniereSemaine", [](auto& AValeurs) { AValeurs.SetValeur(52, 0, -3); }},
        CasEcriture{"SurUnDomaine",
                    [](auto& AValeurs) {
                      AValeurs.SetValeurSurDomaine(DomaineDe({2, 33, 51}), 5, 8);
                    }},
        CasEcriture{"IncrementDUneSemaine",
                    [](auto& AValeurs) { AValeurs.IncrementerValeur(45, 1, 6); }},
        CasEcriture{"IncrementSurUnDomaine",
                    [](auto& AValeurs) {
                      AValeurs.IncrementerValeur(DomaineDe({1, 9, 48}), 2, -4);
                    }},
        CasEcriture{"Infini", [](auto& AValeurs) { AValeurs.SetValeur(30, 3, kValeurInfinie); }},
        CasEcriture{"ToutesLesSemaines",
                    [](auto& AValeurs) {
                      for (uint32_t place = 0; place < kPlacesHebdo; ++place)
                        AValeurs.SetValeurSurDomaine(DesSemaines(1, 52), place, 13);
                    }},
        CasEcriture{"Copie",
                    [](auto& AValeurs) {
                      // The values at weeks 12 and 36 arrive by assignment, with no write call on
                      // AValeurs itself, and must still be cleared.
                      TValeursHebdoParPlace source(kPlacesHebdo);
                      source.SetValeur(12, 2, 21);
                      source.IncrementerValeur(DomaineDe({36}), 4, 5);
                      AValeurs = source;
                    }}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// A start on one week after a start on many still clears the many.
TEST(ValeursHebdoParPlace, UnDepartSurUneSemaineEffaceLeDepartPrecedentSurToutes) {
  TValeursHebdoParPlace valeurs(kPlacesHebdo);
  valeurs.InitialiserValeurs(4, DesSemaines(1, 52));
  valeurs.InitialiserValeurs(1, DomaineDe({3}));
  AttendrePartout(valeurs, 1, DomaineDe({3}));
  // One single week follows another here: week 3 must return to 0 when week 5 is set.
  valeurs.InitialiserValeurs(2, DomaineDe({5}));
  AttendrePartout(valeurs, 2, DomaineDe({5}));
}

}  // namespace
}  // namespace calvane
