/*
 * Compares PourChaqueSemaineDuDomaine, which walks a week set through a callback, with a plain
 * membership test of each week from 1 to 52.
 */
#include <gtest/gtest.h>

#include <vector>

#include "timetable/domaines/SemainesDuDomaine.h"

namespace calvane {
namespace {

// Semaines must list distinct weeks from 1 to 52, because its length is compared with the number
// of weeks walked.
struct CasSemaines {
  const char* Nom;
  std::vector<int32_t> Semaines;
};

class SemainesDuDomaine : public ::testing::TestWithParam<CasSemaines> {};

// The walk gives what asking each of the weeks 1 to 52 gives, in the same order.
TEST_P(SemainesDuDomaine, GivesEachWeekOfTheSetOnceInIncreasingOrder) {
  TypeDomaine domaine;
  for (int32_t semaine : GetParam().Semaines) domaine.AjouterSemaine(semaine);
  std::vector<int32_t> attendues;
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (domaine.Contient(semaine)) attendues.push_back(semaine);
  std::vector<int32_t> parcourues;
  PourChaqueSemaineDuDomaine(domaine, [&](int32_t ASemaine) { parcourues.push_back(ASemaine); });
  // Comparing whole sequences catches a wrong order or a repeated week as well as a missing one.
  // The size check then ties both to the case itself, so an empty walk cannot pass by matching an
  // equally empty reference.
  EXPECT_EQ(parcourues, attendues);
  EXPECT_EQ(parcourues.size(), GetParam().Semaines.size());
}

std::vector<int32_t> Toutes() {
  std::vector<int32_t> semaines;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) semaines.push_back(semaine);
  return semaines;
}

INSTANTIATE_TEST_SUITE_P(Ensembles, SemainesDuDomaine,
                         ::testing::Values(CasSemaines{"Vide", {}}, CasSemaines{"Premiere", {1}},
                                           CasSemaines{"Derniere", {52}},
                                           CasSemaines{"Bornes", {1, 52}},
                                           CasSemaines{"Eparses", {3, 17, 18, 40}},
                                           CasSemaines{"Toutes", Toutes()}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
