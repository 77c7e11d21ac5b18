#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "timetable/domaines/TableauDomaineSuivi.h"

namespace calvane {
namespace {

constexpr size_t kPlacesSuivies = 12;

TypeDomaine SemainesSuivies(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine domaine;
  for (int32_t semaine : ASemaines) domaine.AjouterSemaine(semaine);
  return domaine;
}

// A write: a place and its weeks.
using TypeEcriture = std::pair<size_t, TypeDomaine>;

struct CasSuivi {
  const char* Nom;
  // Written, then emptied, then written again.
  std::vector<TypeEcriture> Avant;
  std::vector<TypeEcriture> Apres;
};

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
  tableau.Vider();
  AttendreEcrit(tableau, {});
}

INSTANTIATE_TEST_SUITE_P(
    Ecritures, TableauDomaineSuivi,
    ::testing::Values(
        CasSuivi{"Rien", {}, {}},
        CasSuivi{"UnePlace", {{5, SemainesSuivies({3})}}, {{5, SemainesSuivies({4})}}},
        CasSuivi{"PremiereEtDerniere",
                 {{0, SemainesSuivies({1})}, {kPlacesSuivies - 1, SemainesSuivies({52})}},
                 {{kPlacesSuivies - 1, SemainesSuivies({2, 9})}}},
        CasSuivi{
            "DescendantesPuisMontantes",
            {{9, SemainesSuivies({7, 8})}, {4, SemainesSuivies({7})}, {2, SemainesSuivies({1})}},
            {{3, SemainesSuivies({5})}, {10, SemainesSuivies({6, 40})}}},
        CasSuivi{"MemePlaceDeuxFois",
                 {{6, SemainesSuivies({1})}, {6, SemainesSuivies({2, 3})}},
                 {{0, SemainesSuivies({1})}}},
        CasSuivi{"RienApres", {{1, SemainesSuivies({1, 2})}, {8, SemainesSuivies({30})}}, {}}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
