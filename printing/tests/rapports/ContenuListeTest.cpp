/*
 * Checks the column widths, title cells and traversal of printed lists without laying out a page.
 * The column tests fill a TColonnesImprimableListe under a chosen visible width, then read back
 * widths, offsets and merged title rectangles. The traversal tests step a TListe, then a
 * TSourcesListes that owns several lists, and look at the position between steps. The visible
 * width is set before columns are added, because AjouterColonne measures the room left against it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "printing/rapports/ImpressionContenuListe.h"

namespace calvane {
namespace {

TColonnesImprimableListe& ColonnesDe(TColonnesImprimableListe& AColonnes, int32_t ALargeur) {
  AColonnes.SetLargeurVisible(ALargeur);
  return AColonnes;
}

TEST(ContenuListeTest, LesColonnesAdaptativesRemplissentLaLargeurVisible) {
  TColonnesImprimableListe colonnes;
  ColonnesDe(colonnes, 1000);
  colonnes.AjouterColonne(1, 300, 0);
  colonnes.AjouterColonne(2, 210, impLargeurAdaptative);
  colonnes.AjouterColonne(3, 460, impLargeurAdaptative);
  // The fixed column leaves 1000 - 300 = 700 for the two adaptive ones, which asked for 210 + 460
  // = 670. The first gets trunc(210 x 700 / 670) = 219. The last gets trunc(460 x 700 / 670) = 480
  // plus the 1 pixel lost to truncation, so the sum is exactly 1000.
  EXPECT_TRUE(colonnes.AdapterColonnesSurLargeur());
  EXPECT_EQ(colonnes.GetLargeurColonne(1), 219);
  EXPECT_EQ(colonnes.GetLargeurColonne(2), 481);
  EXPECT_EQ(colonnes.LargeurDesColonnes(), 1000);
}

TEST(ContenuListeTest, SansColonneAdaptativeRienNeChange) {
  TColonnesImprimableListe colonnes;
  ColonnesDe(colonnes, 1000);
  colonnes.AjouterColonne(1, 300, 0);
  // False means that nothing was adapted: the fixed column keeps its 300 and the other 700 pixels
  // stay unused.
  EXPECT_FALSE(colonnes.AdapterColonnesSurLargeur());
  EXPECT_EQ(colonnes.GetLargeurColonne(0), 300);
}

TEST(ContenuListeTest, LaSeuleColonneAdaptativeEnTeteNeRecoitPasLeReste) {
  TColonnesImprimableListe colonnes;
  ColonnesDe(colonnes, 1000);
  colonnes.AjouterColonne(1, 300, impLargeurAdaptative);
  colonnes.AjouterColonne(2, 400, 0);
  colonnes.AjouterColonne(3, 100, 0);
  // The width changes after the columns were added, so the fixed ones keep 400 + 100 and leave
  // 1003 - 500 = 503 to the adaptive one.
  colonnes.SetLargeurVisible(1003);
  EXPECT_TRUE(colonnes.AdapterColonnesSurLargeur());
  // trunc(300 x 503 / 300); no rest given to the first column.
  EXPECT_EQ(colonnes.GetLargeurColonne(0), 503);
}

struct TypeCasAjout {
  int32_t DejaPrise;
  int32_t Demandee;
  TypeOptionsColonne Options;
  int32_t Attendue;
};

TEST(ContenuListeTest, UneColonneTropLargeEstReduiteALaPlaceRestante) {
  // The room left is 1000 - DejaPrise, floored at zero: 900 leaves 100 of the 200 asked for, and
  // 1200 gives 0 rather than -200. impHorsCadreAutorise lifts the limit, so the last case keeps
  // its full 200.
  const TypeCasAjout cas[] = {
      {300, 200, 0, 200},
      {900, 200, 0, 100},
      {1000, 200, 0, 0},
      {1200, 200, 0, 0},
      {900, 200, impHorsCadreAutorise, 200},
  };
  for (const TypeCasAjout& un : cas) {
    TColonnesImprimableListe colonnes;
    ColonnesDe(colonnes, 1000);
    // The first column is allowed outside the frame in all cases; otherwise the 1200 one would be
    // cut to 1000 and the negative room would not be reached.
    colonnes.AjouterColonne(1, un.DejaPrise, impHorsCadreAutorise);
    EXPECT_EQ(colonnes.AjouterColonne(2, un.Demandee, un.Options).FLargeurEnPixels, un.Attendue)
        << un.DejaPrise << " " << un.Demandee;
  }
}

TEST(ContenuListeTest, PositionsEtIdentifiantsDesColonnes) {
  TColonnesImprimableListe colonnes;
  ColonnesDe(colonnes, 1000);
  colonnes.AjouterColonne(7, 100, 0);
  colonnes.AjouterColonne(9, 50, 0);
  // The measuring getters accept positions outside the range: -1 gives offset 0, a position past
  // the end gives the total 100 + 50 = 150, and a missing column has width 0. A lookup by
  // identifier answers -1 or nullptr when nothing matches, whereas GetColonneParNum throws.
  EXPECT_EQ(colonnes.GetOffsetColonne(-1), 0);
  EXPECT_EQ(colonnes.GetOffsetColonne(1), 100);
  EXPECT_EQ(colonnes.GetOffsetColonne(5), 150);
  EXPECT_EQ(colonnes.GetLargeurColonne(2), 0);
  EXPECT_EQ(colonnes.GetNumColonneParIdent(9), 1);
  EXPECT_EQ(colonnes.GetNumColonneParIdent(8), -1);
  EXPECT_EQ(colonnes.GetColonneParIdent(8), nullptr);
  EXPECT_EQ(colonnes.GetListeIdentifiants(), (std::vector<int32_t>{7, 9}));
  EXPECT_THROW(colonnes.GetColonneParNum(2), EInvalidCast);
}

TEST(ContenuListeTest, LaColonneQuiFranchitLeBordCompteParmiLesVisibles) {
  TColonnesImprimableListe colonnes;
  ColonnesDe(colonnes, 100);
  colonnes.AjouterColonne(1, 60, impHorsCadreAutorise);
  colonnes.AjouterColonne(2, 60, impHorsCadreAutorise);
  colonnes.AjouterColonne(3, 60, impHorsCadreAutorise);
  // From column 0, the second column starts at 60, inside the 100 visible, and counts although it
  // ends at 120; the third starts at 120 and does not. From column 2 a single column is left.
  EXPECT_EQ(colonnes.NombreColonnesVisibles(0), 2);
  EXPECT_EQ(colonnes.NombreColonnesVisibles(2), 1);
}

class ContenuListeTitreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Four columns of 100 stand side by side under the identifiers 10 to 40, with title rows 50
    // high. Column 20 therefore spans x 100 to 200, and title row 1 spans y 50 to 100.
    FColonnes.SetLargeurVisible(1000);
    for (int32_t identifiant = 1; identifiant <= 4; ++identifiant)
      FColonnes.AjouterColonne(identifiant * 10, 100, 0);
    FBloc.FRect = {0, 0, 1000, 1000};
    FBloc.FHauteurCellule = 50;
    FBloc.FColonnes = &FColonnes;
  }
  TColonnesImprimableListe FColonnes;
  TBlocImpression FBloc;
};

TEST_F(ContenuListeTitreTest, SansGroupeLaCelluleResteSeule) {
  TRect rect;
  // As long as no group exists, an ungrouped column keeps to the row asked for, even with two
  // title rows. The next test shows that declaring a group elsewhere changes this.
  EXPECT_EQ(FColonnes.CalculerTitreColonnes(FBloc, 20, 2, 1, rect), 0u);
  EXPECT_EQ(rect, (TRect{100, 50, 200, 100}));
}

TEST_F(ContenuListeTitreTest, LesCellulesDUnGroupeSontFusionneesEtLesAutresCouvrentLesLignes) {
  FColonnes.AjouterColonneDansGroupeColonnes(20, 5, 0);
  FColonnes.AjouterColonneDansGroupeColonnes(30, 5, 0);
  TRect rect;
  // Columns 20 and 30 share group 5 on row 0, so asking for either gives the merged cell from x
  // 100 to 300. The result is the group's number, 0 standing for no group.
  EXPECT_EQ(FColonnes.CalculerTitreColonnes(FBloc, 30, 2, 0, rect), 5u);
  EXPECT_EQ(rect, (TRect{100, 0, 300, 50}));
  // Grouped on the first row only: single cells on the other.
  EXPECT_EQ(FColonnes.CalculerTitreColonnes(FBloc, 20, 2, 1, rect), 0u);
  EXPECT_EQ(rect, (TRect{100, 50, 200, 100}));
  // Grouped on no row: both title rows.
  EXPECT_EQ(FColonnes.CalculerTitreColonnes(FBloc, 40, 2, 1, rect), 0u);
  EXPECT_EQ(rect, (TRect{300, 0, 400, 100}));
}

TEST_F(ContenuListeTitreTest, UnGroupeVoisinDifferentArreteLaFusion) {
  FColonnes.AjouterColonneDansGroupeColonnes(10, 4, 0);
  FColonnes.AjouterColonneDansGroupeColonnes(20, 5, 0);
  FColonnes.AjouterColonneDansGroupeColonnes(30, 5, 0);
  FColonnes.AjouterColonneDansGroupeColonnes(40, 6, 0);
  TRect rect;
  // The merge stops at column 10 (group 4) on the left and column 40 (group 6) on the right, so it
  // covers just the two columns of group 5.
  EXPECT_EQ(FColonnes.CalculerTitreColonnes(FBloc, 20, 1, 0, rect), 5u);
  EXPECT_EQ(rect, (TRect{100, 0, 300, 50}));
}

TEST(ContenuListeTest, LeParcoursVerticalCompteLePiedDeListe) {
  // Two rows and a footer make three steps: the first Avancer reaches the last row, the second the
  // footer, and the third exhausts the list. EstDernierVertical(true) counts the footer as a
  // position still to come, hence the opposite answers on the last row.
  TListe liste(2);
  liste.FAvecPiedDeListe = true;
  EXPECT_FALSE(liste.ParcoursEnCours());
  liste.Avancer();
  EXPECT_TRUE(liste.ParcoursEnCours());
  EXPECT_TRUE(liste.EstDernierVertical(false));
  EXPECT_FALSE(liste.EstDernierVertical(true));
  liste.Avancer();
  EXPECT_TRUE(liste.ParcoursSurPiedDeListe());
  EXPECT_FALSE(liste.EstEpuise());
  liste.Avancer();
  EXPECT_TRUE(liste.EstEpuise());
  EXPECT_FALSE(liste.ParcoursEnCours());
  // Vider rewinds the traversal; FIgnorerListe then makes the list count as exhausted whatever its
  // position.
  liste.Vider();
  EXPECT_FALSE(liste.EstEpuise());
  liste.FIgnorerListe = true;
  EXPECT_TRUE(liste.EstEpuise());
}

TEST(ContenuListeTest, LeParcoursHorizontalVoitChaqueTrancheDeColonnes) {
  for (const TypePositionnementBloc mode :
       {impActionSautHorizontalAvantSautVertical, impActionSautVerticalAvantSautHorizontal}) {
    TListe liste(3);
    liste.FPositionnementBloc = mode;
    // Each column is as wide as the visible width, so a horizontal slice holds one column and the
    // horizontal index runs from 0 to 3.
    liste.Colonnes().SetLargeurVisible(100);
    for (int32_t identifiant = 0; identifiant < 4; ++identifiant)
      liste.Colonnes().AjouterColonne(identifiant, 100, impHorsCadreAutorise);
    std::set<std::pair<int32_t, int32_t>> vus;
    // The position is recorded before each step so that the starting one counts. The cap of 100
    // steps, well above the 4 x 3 positions, turns an endless traversal into a failed expectation.
    for (int32_t pas = 0; pas < 100 && !liste.EstEpuise(); ++pas) {
      vus.insert({liste.FIndiceParcoursHorizontal, liste.FIndiceParcoursVertical});
      liste.Avancer();
    }
    EXPECT_TRUE(liste.EstEpuise());
    // Every row of the last slice at least, and every slice.
    for (int32_t tranche = 0; tranche < 4; ++tranche)
      EXPECT_TRUE(vus.contains({tranche, 0})) << static_cast<int>(mode) << " " << tranche;
    for (int32_t ligne = 0; ligne < 3; ++ligne) EXPECT_TRUE(vus.contains({3, ligne}));
  }
}

TEST(ContenuListeTest, UneListeEpuiseeAjouteeAvecSuppressionEstIgnoree) {
  TSourcesListes sources;
  EXPECT_TRUE(sources.EstEpuise());
  // The flag drops a list that is already exhausted: it gets no index and the answer is -1. With
  // false the same empty list is kept and takes index 0.
  EXPECT_EQ(sources.AjouterListe(std::make_unique<TListe>(0), true), -1);
  EXPECT_EQ(sources.AjouterListe(std::make_unique<TListe>(0), false), 0);
  EXPECT_EQ(sources.AjouterListe(std::make_unique<TListe>(1), true), 1);
  EXPECT_EQ(sources.Nombre(), 2);
  sources.InitialiserParcours();
  // InitialiserParcours stands on the first list even when it is exhausted; it is Avancer that
  // moves past exhausted lists, one call at a time here.
  EXPECT_EQ(sources.GetListeCourante(), &sources.Liste(0));
  sources.Avancer();
  EXPECT_EQ(sources.GetListeCourante(), &sources.Liste(1));
  // Not exhausted: stays.
  sources.Avancer();
  EXPECT_EQ(sources.GetListeCourante(), &sources.Liste(1));
  sources.Liste(1).Avancer();
  sources.Avancer();
  EXPECT_TRUE(sources.EstEpuise());
  EXPECT_EQ(sources.GetListeCourante(), nullptr);
}

TEST(ContenuListeTest, UnePagePartageeRevientALaPremiereListe) {
  TSourcesListes sources;
  sources.AjouterListe(std::make_unique<TListe>(5), false);
  sources.AjouterListe(std::make_unique<TListe>(5), false);
  // Called before InitialiserParcours, when no list is current.
  sources.AjouterNumeroPageDansListeCourante(1);
  sources.InitialiserParcours();
  sources.AjouterNumeroPageDansListeCourante(1);
  sources.AjouterNumeroPageDansListeCourante(2);
  sources.AvancerListe();
  sources.AjouterNumeroPageDansListeCourante(2);
  sources.AjouterNumeroPageDansListeCourante(3);
  // Page 2 was recorded in both lists, and the earlier one is returned. Page 3 belongs to the
  // second list alone, and an unknown page gives nullptr.
  EXPECT_EQ(sources.PremiereListePageNumero(2), &sources.Liste(0));
  EXPECT_EQ(sources.PremiereListePageNumero(3), &sources.Liste(1));
  EXPECT_EQ(sources.PremiereListePageNumero(4), nullptr);
  sources.Vider();
  EXPECT_EQ(sources.FIndiceParcours, -1);
}

}  // namespace
}  // namespace calvane
