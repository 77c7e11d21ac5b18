// The colour of a period split off a calendar's period, over calendars built in code: the least
// used of palette entries 7 to 16, the lower entry among equals, never a neighbour's colour.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/notation/CouleurNouvellePeriode.h"

namespace calvane {
namespace {

// Palette entry N, from 1.
constexpr TColor Entree(int32_t ANumero) {
  // Entries are counted from 1 and the array from 0, so Entree(7) reads index 6. ANumero must be
  // at least 1: 0 would ask for index -1.
  return CouleursPeriodesCalendrier[ANumero - 1];
}

// A period as a case writes it down. Both weeks go unchanged to SemainesBaseXiMrv, and the periods
// of a case need not be in week order.
struct PeriodeEssai {
  int32_t Premiere;
  int32_t Derniere;
  TColor Couleur;
};

// One case: the periods already in the calendar, the weeks to be split off, and the colour
// expected for them. Exclue is 0 in every case but CouleurExclue, which rules out entry 7 and so
// expects entry 8.
struct CasCouleur {
  const char* Nom;
  std::vector<PeriodeEssai> Periodes;
  int32_t Premiere;  // the new period's weeks
  int32_t Derniere;
  TColor Exclue;
  TColor Attendue;
};

class CouleurNouvellePeriodeTest : public ::testing::TestWithParam<CasCouleur> {
 protected:
  // Writes a calendar, one alternance, and for each period a row plus the relation that ties it to
  // both. The relations hold the numbers that Creer returned, so the calendar and the alternance
  // have to be created before the loop. Returns the calendar's number, which is what the function
  // under test is given.
  uint32_t Calendrier(const std::vector<PeriodeEssai>& APeriodes) {
    auto& calendriers = FEssai.Table<TXiCalendrier>();
    TypeCalendrier calendrier = calendriers.NouvelArticle();
    calendrier.Libelle = "Essai";
    calendrier.ModeleCalendrier = Personnalise;
    calendrier.Rang = 99;
    const uint32_t numero = calendriers.Creer(calendrier);
    auto& alternances = FEssai.Table<TXiAlternance>();
    TypeAlternance ligne = alternances.NouvelArticle();
    ligne.Code = "ESSAI";
    ligne.OrigineCreation = OCA_Expl_Hebdo;
    const uint32_t alternance = alternances.Creer(ligne);
    for (size_t rang = 0; rang < APeriodes.size(); ++rang) {
      auto& periodes = FEssai.Table<TXiPeriodeCalendrier>();
      TypePeriodeCalendrier periode = periodes.NouvelArticle();
      periode.Libelle = "Période " + std::to_string(rang + 1);
      periode.DomainePeriode =
          essai::SemainesBaseXiMrv(APeriodes[rang].Premiere, APeriodes[rang].Derniere);
      periode.Couleur = static_cast<uint32_t>(APeriodes[rang].Couleur);
      auto& relations = FEssai.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
      TypeRelationAlternancePeriodeCalendrierCalendrier relation = relations.NouvelArticle();
      relation.NumeroAlternance = alternance;
      relation.NumeroCalendrier = numero;
      // The period is created in the middle of filling the relation because its number exists only
      // from then on; its label, weeks and colour must be set before this line.
      relation.NumeroPeriodeCalendrier = periodes.Creer(periode);
      relations.Creer(relation);
    }
    return numero;
  }

  essai::TBaseXiMrvEssai FEssai;
};

TEST_P(CouleurNouvellePeriodeTest, ChoosesTheLeastUsedColourNoNeighbourHolds) {
  const CasCouleur& c = GetParam();
  const uint32_t calendrier = Calendrier(c.Periodes);
  // The new period is not written to the base. Only its weeks are passed, so the colours counted
  // are those of the periods that Calendrier made.
  EXPECT_EQ(CouleurNouvellePeriode(*FEssai.FBase, calendrier, c.Exclue,
                                   essai::SemainesBaseXiMrv(c.Premiere, c.Derniere)),
            c.Attendue);
}

// In MoinsUtiliseeGagne entries 7 to 15 are each used twice and weeks 14 and 17 are in no period,
// so entry 16 wins by its count alone. In EgaliteEntreeBasse entries 9 to 16 are all unused and 9
// is the lowest. In PeriodeScindeeLaisseSaCouleurDeCote weeks 9 and 13 still hold entry 7, entry 8
// is used once, and 9 is the first unused. The lambda makes Nom the end of the test's name, so
// each Nom must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    CouleurNouvellePeriode, CouleurNouvellePeriodeTest,
    ::testing::Values(
        // Trimester colours are counted for no candidate.
        CasCouleur{"AucuneCandidateUtilisee",
                   {{1, 13, Entree(3)}, {14, 26, Entree(4)}, {27, 40, Entree(5)}},
                   20,
                   22,
                   0,
                   Entree(7)},
        CasCouleur{"VoisinAvantTientLaSept",
                   {{1, 10, Entree(7)}, {14, 40, Entree(3)}},
                   11,
                   13,
                   0,
                   Entree(8)},
        CasCouleur{"VoisinApresTientLaSept",
                   {{1, 10, Entree(3)}, {14, 40, Entree(7)}},
                   11,
                   13,
                   0,
                   Entree(8)},
        CasCouleur{"MoinsUtiliseeGagne",
                   {{1, 5, Entree(7)},
                    {6, 8, Entree(8)},
                    {9, 10, Entree(9)},
                    {30, 31, Entree(10)},
                    {32, 33, Entree(11)},
                    {34, 35, Entree(12)},
                    {36, 37, Entree(13)},
                    {38, 39, Entree(14)},
                    {40, 41, Entree(15)},
                    {42, 43, Entree(7)},
                    {44, 45, Entree(8)},
                    {46, 47, Entree(9)},
                    {48, 49, Entree(10)},
                    {50, 51, Entree(11)},
                    {52, 53, Entree(12)},
                    {20, 21, Entree(13)},
                    {22, 23, Entree(14)},
                    {24, 25, Entree(15)}},
                   15,
                   16,
                   0,
                   Entree(16)},
        CasCouleur{
            "EgaliteEntreeBasse", {{1, 5, Entree(7)}, {20, 25, Entree(8)}}, 10, 12, 0, Entree(9)},
        // Week 1's neighbour before is week 0, in no period.
        CasCouleur{"SemaineUnSansVoisinAvant",
                   {{1, 3, Entree(7)}, {6, 40, Entree(8)}},
                   1,
                   5,
                   0,
                   Entree(9)},
        CasCouleur{"CouleurExclue", {{1, 40, Entree(3)}}, 10, 12, Entree(7), Entree(8)},
        CasCouleur{"PeriodeScindeeVoisine", {{1, 40, Entree(9)}}, 10, 12, 0, Entree(7)},
        CasCouleur{"PeriodeScindeeLaisseSaCouleurDeCote",
                   {{1, 40, Entree(7)}, {41, 50, Entree(8)}},
                   10,
                   12,
                   0,
                   Entree(9)}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
