/*
 * Checks that emptying a tracked table of week sets clears what was written to it and leaves it
 * ready for use again. Each case gives two batches of writes; Ecrire applies one, and
 * AttendreEcrit rebuilds the expected union at each place and compares the full table. The test
 * runs write, empty, write, empty on the same object, so leftovers of the first round would show
 * in the second.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "timetable/domaines/TableauDomaineSuivi.h"
#include "timetable/tests/valeurs/GrilleCalculEssai.h"

namespace calvane {
namespace {

using essai::DomaineDe;

constexpr size_t kPlacesSuivies = 12;

// A write: a place and its weeks.
using TypeEcriture = std::pair<size_t, TypeDomaine>;

struct CasSuivi {
  const char* Nom;
  // Written, then emptied, then written again.
  std::vector<TypeEcriture> Avant;
  std::vector<TypeEcriture> Apres;
};

// One-week sets go through the overload that takes a week number, the others through the one that
// takes a set, so MemePlaceDeuxFois writes place 6 both ways and expects {1, 2, 3}.
void Ecrire(TTableauDomaineSuivi& ATableau, const std::vector<TypeEcriture>& AEcritures) {
  for (const auto& [place, semaines] : AEcritures) {
    if (semaines.NombreSemaines() == 1)
      ATableau.Ajouter(semaines.PremiereSemaine(), place);
    else
      ATableau.Ajouter(semaines, place);
  }
}

// Each place holds the union of what was written there.
void AttendreEcrit(const TTableauDomaineSuivi& ATableau,
                   const std::vector<TypeEcriture>& AEcritures) {
  // Reading unwritten places too is what reveals a stray or leftover week; with no writes, all
  // twelve must be empty.
  for (size_t place = 0; place < kPlacesSuivies; ++place) {
    TypeDomaine attendu;
    for (const auto& [ecrite, semaines] : AEcritures)
      if (ecrite == place) attendu.AjouterDomaine(semaines);
    EXPECT_EQ(ATableau.GetDomaine(place), attendu) << "place " << place;
  }
}

class TableauDomaineSuivi : public ::testing::TestWithParam<CasSuivi> {};

// An emptying leaves no week at any place, however scattered the writes were, and what is
// written after it reads as written.
TEST_P(TableauDomaineSuivi, UnVidageNeLaisseRienDesPlacesEcrites) {
  TTableauDomaineSuivi tableau(kPlacesSuivies);
  ASSERT_EQ(tableau.GetCount(), kPlacesSuivies);
  Ecrire(tableau, GetParam().Avant);
  AttendreEcrit(tableau, GetParam().Avant);
  tableau.Vider();
  AttendreEcrit(tableau, {});
  Ecrire(tableau, GetParam().Apres);
  AttendreEcrit(tableau, GetParam().Apres);
  // The second emptying must cover the places written since the first, such as 3 and 10 after 9, 4
  // and 2.
  tableau.Vider();
  AttendreEcrit(tableau, {});
}

INSTANTIATE_TEST_SUITE_P(
    Ecritures, TableauDomaineSuivi,
    ::testing::Values(CasSuivi{"Rien", {}, {}},
                      CasSuivi{"UnePlace", {{5, DomaineDe({3})}}, {{5, DomaineDe({4})}}},
                      CasSuivi{"PremiereEtDerniere",
                               {{0, DomaineDe({1})}, {kPlacesSuivies - 1, DomaineDe({52})}},
                               {{kPlacesSuivies - 1, DomaineDe({2, 9})}}},
                      CasSuivi{"DescendantesPuisMontantes",
                               {{9, DomaineDe({7, 8})}, {4, DomaineDe({7})}, {2, DomaineDe({1})}},
                               {{3, DomaineDe({5})}, {10, DomaineDe({6, 40})}}},
                      CasSuivi{"MemePlaceDeuxFois",
                               {{6, DomaineDe({1})}, {6, DomaineDe({2, 3})}},
                               {{0, DomaineDe({1})}}},
                      CasSuivi{"RienApres", {{1, DomaineDe({1, 2})}, {8, DomaineDe({30})}}, {}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
