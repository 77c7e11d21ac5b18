// The week pieces of a course, one table of courses and their links: a course without its own
// calendar, links over the whole course, teachers that change during the year, a room, weeks
// no link covers. And the rounding its durations are computed with.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/cours/ArrondiDelphi.h"
#include "services/cours/UtilitaireMrv_ImportExport.h"
#include "services/tests/cours/ProfesseurEssai.h"

namespace calvane {
namespace {

// Builds one week set from pairs whose two ends both count, so {{1, 9}, {16, 20}} is a single set
// of 14 weeks with a hole in it, not two sets.
TypeDomaine Semaines(std::initializer_list<std::pair<int32_t, int32_t>> AIntervalles) {
  TypeDomaine domaine;
  for (const auto& [debut, fin] : AIntervalles) domaine.AjouterIntervalle(debut, fin);
  return domaine;
}

// Genre decides which resource the test creates, a room for Salle and a teacher for anything else;
// Semaines then replaces the weeks of the link.
struct TLienEssai {
  TypeGenreRessource Genre;
  TypeDomaine Semaines;
};

// Nom becomes the end of the test's name, so it must be unique and hold only characters googletest
// accepts there. Attendus is compared in order, piece by piece.
struct TCasMorceaux {
  const char* Nom;
  bool Calendrier;
  TypeDomaine Potentiel;
  std::vector<TLienEssai> Liens;
  std::vector<TypeDomaine> Attendus;
};

// googletest builds a new fixture for each case, so courses, links and calendars from one case
// don't reach the next.
class MorceauxDeCours : public testing::TestWithParam<TCasMorceaux> {
 protected:
  essai::TBaseXiMrvEssai FEssai;
};

TEST_P(MorceauxDeCours, CutsTheYearWhereTheCountedResourcesChange) {
  const TCasMorceaux& cas = GetParam();
  const uint32_t cours = FEssai.NouveauCours(10, cas.Potentiel);
  // The calendar has to exist before the course can carry its number. When this step is skipped
  // the expected result is the full week set, whatever the course's own weeks 1 to 40 or its
  // teacher's weeks 1 to 20.
  if (cas.Calendrier) {
    TypeCalendrier calendrier = FEssai.Table<TXiCalendrier>().NouvelArticle();
    calendrier.Libelle = "Semestres";
    calendrier.Rang = 1;
    TypeCours article = FEssai.Table<TXiCours>().Donnees(cours);
    article.NumeroCalendrier = FEssai.Table<TXiCalendrier>().Creer(calendrier);
    FEssai.Table<TXiCours>().Modifier(cours, article);
  }
  // One counter serves rooms and teachers alike, so a teacher followed by a room gives P1 and S2.
  uint32_t rang = 0;
  for (const TLienEssai& lien : cas.Liens) {
    const uint32_t ressource =
        lien.Genre == Salle ? FEssai.NouvelleSalle("S" + std::to_string(++rang))
                            : essai::NouveauProfesseurCours(FEssai, "P" + std::to_string(++rang));
    const uint32_t numero = FEssai.Lien(cours, lien.Genre, ressource);
    // The link is created without its weeks, so it is read back, given the case's weeks and
    // written again before the pieces are computed.
    TypeRelationCoursRessource relation = FEssai.Table<TXiRelationCoursRessource>().Donnees(numero);
    relation.DomaineRelation = lien.Semaines;
    FEssai.Table<TXiRelationCoursRessource>().Modifier(numero, relation);
  }
  // In the list's own order of week sets.
  TypeListeDomaine morceaux;
  DomainesHomogenesDeCours(*FEssai.FBase, cours, false, morceaux);
  std::vector<TypeDomaine> lus;
  for (int32_t i = 0; i < morceaux.Count(); ++i) lus.push_back(morceaux.GetVal(i));
  EXPECT_EQ(lus, cas.Attendus);
}

// Every week the 40-week cases use, both as the course's potential weeks and, in one case, as a
// teacher's link.
const TypeDomaine k1a40 = Semaines({{1, 40}});

// With three teachers, weeks 10 to 15 have the first and third together, while 1 to 9 and 16 to 20
// have the first alone and so form one piece despite the gap. That piece comes second, so the
// order isn't by first week. A room on weeks 1 to 12 makes no cut, and weeks 21 to 25, without a
// teacher, appear in no piece.
INSTANTIATE_TEST_SUITE_P(
    Cours, MorceauxDeCours,
    testing::Values(
        TCasMorceaux{"SansCalendrier",
                     false,
                     k1a40,
                     {{Professeur, Semaines({{1, 20}})}},
                     {TypeDomaine::Plein()}},
        TCasMorceaux{"LiensSurToutLeCours",
                     true,
                     Semaines({{3, 30}}),
                     {{Professeur, Semaines({{3, 30}})}, {Salle, Semaines({{3, 30}})}},
                     {Semaines({{3, 30}})}},
        TCasMorceaux{"DeuxProfesseurs",
                     true,
                     k1a40,
                     {{Professeur, Semaines({{1, 20}})}, {Professeur, Semaines({{21, 40}})}},
                     {Semaines({{1, 20}}), Semaines({{21, 40}})}},
        TCasMorceaux{"UnTroisiemePourQuelquesSemaines",
                     true,
                     k1a40,
                     {{Professeur, Semaines({{1, 20}})},
                      {Professeur, Semaines({{21, 40}})},
                      {Professeur, Semaines({{10, 15}})}},
                     {Semaines({{10, 15}}), Semaines({{1, 9}, {16, 20}}), Semaines({{21, 40}})}},
        TCasMorceaux{"LaSalleNeCoupePas",
                     true,
                     k1a40,
                     {{Professeur, k1a40}, {Salle, Semaines({{1, 12}})}},
                     {Semaines({{1, 40}})}},
        TCasMorceaux{"SemainesNonCouvertesLaissees",
                     true,
                     k1a40,
                     {{Professeur, Semaines({{1, 20}})}, {Professeur, Semaines({{26, 40}})}},
                     {Semaines({{1, 20}}), Semaines({{26, 40}})}}),
    [](const testing::TestParamInfo<TCasMorceaux>& AInfo) { return AInfo.param.Nom; });

// Only exact ties go to the even side: 2.5 gives 2 and 3.5 gives 4, but 2.5001 gives 3.
TEST(ArrondiDelphi, HalvesGoToTheEvenNeighbour) {
  const std::pair<double, int64_t> cas[] = {{2.5, 2},    {3.5, 4}, {-2.5, -2}, {2.4999, 2},
                                            {2.5001, 3}, {0.5, 0}, {1.5, 2}};
  for (const auto& [valeur, attendu] : cas) EXPECT_EQ(ArrondiDelphi(valeur), attendu) << valeur;
}

// Durations are fractions of a day, so a minute is 1/1440. Half of 55 minutes is 27.5, and the
// expected 27 shows the half minute is dropped, where rounding to even would give 28.
TEST(ArrondiDelphi, AHalvedDurationCountsWholeMinutes) {
  EXPECT_DOUBLE_EQ(MoitieDureeEnMinutes(55.0 / 1440), 27.0 / 1440);
  EXPECT_DOUBLE_EQ(MoitieDureeEnMinutes(60.0 / 1440), 30.0 / 1440);
  // 54.5 minutes round to 54, not 55, before the halving.
  EXPECT_DOUBLE_EQ(MoitieDureeEnMinutes(54.5 / 1440), 27.0 / 1440);
  EXPECT_DOUBLE_EQ(MoitieDureeEnMinutes(0), 0);
}

}  // namespace
}  // namespace calvane
