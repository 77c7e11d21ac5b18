// Shifting week sets into a moved school year: what is lost, gained and capped.

#include <gtest/gtest.h>

#include <string>

#include "services/annee/UtilitaireMrv_AnneeScolaire.h"

namespace calvane {
namespace {

// EXPECT is used because GoogleTest's ASSERT macros return without a value and cannot be used in a
// function that returns one. A malformed text therefore fails the test but still yields a domain.
TypeDomaine Domaine(const std::string& ATexte) {
  TypeDomaine domaine;
  EXPECT_TRUE(domaine.FromString(ATexte));
  return domaine;
}

struct TCasDecalage {
  const char* Nom;
  bool Decaler;
  int32_t AncienNbSemaines;
  int32_t Decalage;
  // This week is counted in the old year's numbering. In the new one the last week is this value
  // minus Decalage: 38 - 2 = 36, or 34 + 2 = 36.
  int32_t NouvelleDerniereSemaine;
  const char* Avant;
  bool Completer;
  bool AnneeComplete;
  const char* Apres;
  bool Possible;
};

class DecalerDomaine : public testing::TestWithParam<TCasDecalage> {};

TEST_P(DecalerDomaine, ShiftsTheWeekSetIntoTheNewYear) {
  const TCasDecalage& cas = GetParam();
  const TUtilitaireAnneeScolaire utilitaire(cas.Decaler, cas.AncienNbSemaines, cas.Decalage,
                                            cas.NouvelleDerniereSemaine);
  TypeDomaine domaine = Domaine(cas.Avant);
  // The domain is changed in place, and the result is false in the cases where no week is left.
  EXPECT_EQ(utilitaire.DecalerDomaineSiPossible(domaine, cas.Completer, cas.AnneeComplete),
            cas.Possible);
  // The expected text goes through the same parser and formatter, so differences in notation do
  // not count.
  EXPECT_EQ(domaine.ToString(), Domaine(cas.Apres).ToString());
  // The shift is reported as given, even when Decaler is false and no week moves.
  EXPECT_EQ(utilitaire.Decalage(), cas.Decalage);
}

// A week becomes its number minus Decalage, and is lost below 1, past the new last week or past
// 52. With a shift of 2, [1..4] keeps weeks 3 and 4 as [1..2]. With -2, [1,5] becomes [3,7], and
// completion adds 1 and 2 because the old first week was in the set. At the other end, completion
// needs the old last week: [30..36] grows to 40, [30..35] does not.
const TCasDecalage kCasDecalage[] = {
    {"SansDecalageRienNeBouge", true, 36, 0, 36, "[5,7..9]", true, true, "[5,7..9]", true},
    {"DecalageEteint", false, 36, 2, 38, "[3..5]", true, true, "[3..5]", true},
    {"AnneeEntiereJamaisDecalee", true, 36, 2, 38, "[1..52]", false, false, "[1..52]", true},
    {"DeuxSemainesPlusTardSemaine3DevientSemaine1", true, 36, 2, 38, "[3,10]", false, false,
     "[1,8]", true},
    {"DeuxSemainesPlusTardSemaines1Et2Perdues", true, 36, 2, 38, "[1..2]", true, true, "[]", false},
    {"DeuxSemainesPlusTardLeDebutPerdu", true, 36, 2, 38, "[1..4]", false, false, "[1..2]", true},
    {"DeuxSemainesPlusTotAvecCompletion", true, 36, -2, 34, "[1,5]", true, false, "[1..3,7]", true},
    {"DeuxSemainesPlusTotSansCompletion", true, 36, -2, 34, "[1,5]", false, false, "[3,7]", true},
    {"AnneeQuiGranditCompleteeALaFin", true, 36, 0, 40, "[30..36]", true, false, "[30..40]", true},
    {"AnneeQuiGranditSansCompletion", true, 36, 0, 40, "[30..36]", false, false, "[30..36]", true},
    {"AnneeQuiGranditNeCompletePasSansLaDerniere", true, 36, 0, 40, "[30..35]", true, false,
     "[30..35]", true},
    {"AncienneAnneeEntiereDevientLaNouvelle", true, 36, 2, 38, "[1..36]", false, false, "[1..36]",
     true},
    {"AncienneAnneeEntiereDevient1A52", true, 36, 2, 38, "[1..36]", false, true, "[1..52]", true},
    {"AncienneAnneeEntierePlafonneeA52", true, 40, -14, 40, "[1..40]", false, false, "[1..52]",
     true},
    {"SemainesAuDelaDe52Abandonnees", true, 52, -5, 47, "[40,50]", false, false, "[45]", true},
    {"ToutAuDelaDe52", true, 52, -5, 47, "[48..50]", false, false, "[]", false},
    {"ApresLaNouvelleAnnee", true, 36, -4, 30, "[31..36]", false, false, "[]", false},
    {"ResultatCouvrantLAnneeDevient1A52", true, 36, -1, 35, "[1..35]", true, true, "[1..52]", true},
    {"ResultatCouvrantLAnneeResteSansLaRegle", true, 36, -1, 35, "[1..35]", true, false, "[1..36]",
     true},
};

INSTANTIATE_TEST_SUITE_P(Cas, DecalerDomaine, testing::ValuesIn(kCasDecalage),
                         [](const testing::TestParamInfo<TCasDecalage>& AInfo) {
                           return std::string(AInfo.param.Nom);
                         });

}  // namespace
}  // namespace calvane
