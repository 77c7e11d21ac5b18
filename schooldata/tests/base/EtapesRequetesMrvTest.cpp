#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/tables/EtapesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {
namespace {

// Steps told apart by their function.
void EtapeA(TFabriqueRequetesMrv&) {}
void EtapeB(TFabriqueRequetesMrv&) {}
void EtapeC(TFabriqueRequetesMrv&) {}

using Executer = void (*)(TFabriqueRequetesMrv&);

TEST(EtapesRequetesMrv, RunInRisingRankOfTheirPhaseWhateverTheOrderOfTheDomains) {
  constexpr auto requetes = TPhaseRequetesMrv::Requetes;
  constexpr auto visu = TPhaseRequetesMrv::Visu;
  const struct {
    const char* Nom;
    std::vector<TEtapeRequetesMrv> Etapes;
    TPhaseRequetesMrv Phase;
    std::vector<Executer> Attendues;
  } cas[] = {
      {"listed out of order",
       {{requetes, 30, &EtapeC}, {requetes, 10, &EtapeA}, {requetes, 20, &EtapeB}},
       requetes,
       {&EtapeA, &EtapeB, &EtapeC}},
      {"the other phase left out",
       {{visu, 5, &EtapeA}, {requetes, 20, &EtapeB}, {visu, 1, &EtapeC}},
       requetes,
       {&EtapeB}},
      {"formatters alone",
       {{visu, 5, &EtapeA}, {requetes, 20, &EtapeB}, {visu, 1, &EtapeC}},
       visu,
       {&EtapeC, &EtapeA}},
      {"one rank in each phase", {{requetes, 10, &EtapeA}, {visu, 10, &EtapeB}}, visu, {&EtapeB}},
      {"none", {}, requetes, {}},
  };
  for (const auto& un : cas) {
    std::vector<Executer> faites;
    for (const auto& etape : OrdonnerEtapesRequetesMrv(un.Etapes, un.Phase))
      faites.push_back(etape.Executer);
    EXPECT_EQ(faites, un.Attendues) << un.Nom;
  }
}

// Two steps of one rank would run in the order of the domains' list.
TEST(EtapesRequetesMrv, RefusesTwoStepsOfOneRankInAPhase) {
  const std::vector<TEtapeRequetesMrv> etapes = {{TPhaseRequetesMrv::Requetes, 20, &EtapeA},
                                                 {TPhaseRequetesMrv::Requetes, 10, &EtapeB},
                                                 {TPhaseRequetesMrv::Requetes, 20, &EtapeC}};
  EXPECT_THAT([&] { OrdonnerEtapesRequetesMrv(etapes, TPhaseRequetesMrv::Requetes); },
              testing::ThrowsMessage<Exception>(testing::HasSubstr("20")));
}

// The order of the steps matters because a query object is given those made
// before it: replay every step of the base over a second record of what is
// made, hiding the places as soon as they are made, and the first step given
// them is refused by name instead of being handed nothing.
TEST(EtapesRequetesMrv, AStepGivenAnObjectNoEarlierStepMadeIsRefusedByName) {
  auto base = CreerBaseXi<TBaseXiMrv>();
  TRequetesFaitesMrv faites;
  std::function<uint32_t(uint32_t)> alternance;
  TFabriqueRequetesMrv fabrique(*base, faites, alternance);
  size_t executees = 0;
  std::string message;
  try {
    for (const auto& etape : EtapesRequetesMrv(TPhaseRequetesMrv::Requetes)) {
      etape.Executer(fabrique);
      faites.ParClasse.erase(&TRequetesPlaces::ClasseStatique());
      ++executees;
    }
  } catch (const Exception& e) {
    message = e.what();
  }
  EXPECT_THAT(message, testing::HasSubstr("TRequetesPlaces"));
  // The steps up to the places found what they are given.
  EXPECT_GT(executees, 0u);
  EXPECT_NE(
      std::find(faites.Classes.begin(), faites.Classes.end(), &TRequetesPlaces::ClasseStatique()),
      faites.Classes.end());
}

}  // namespace
}  // namespace calvane
