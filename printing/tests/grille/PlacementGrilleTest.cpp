/*
 * Checks where courses land in a printed timetable grid and what is drawn around them: blocks,
 * lanes and cells, times written inside courses, edge lines, and the rows, cuts and segments a
 * grid shows. Most checks are tables of cases run by parameterised tests. The course tests keep
 * one order of calls: InitialiserCours, PositionnerCoursDansGrille, then CoursSuivant, which moves
 * to the course that the cell, time and edge methods work on. The coordinate tests register filled
 * places or tranches first and then call ConfigurerUtiles, which works out what is shown.
 */
#include <gtest/gtest.h>

#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "printing/tests/grille/CoordsGrilleEssai.h"

namespace calvane {
namespace {

using essai::CoursEssai;
using essai::TCoordsEssai;
using essai::TCoursEssai;
using essai::TypeGrilleEssai;

// Hours 0 to 9 of day 0.
struct TOptionsEssai : TOptionsImprimableGrille {
  TOptionsEssai() : TOptionsImprimableGrille(std::make_unique<TRenduCoursMRV>()) {
    // Wide bounds, so that placement cases are not cut by the shown hours. Tests that need others
    // overwrite them before the options are passed on.
    FRenduGrille->FHeureDebut = 0;
    FRenduGrille->FHeureFin = 9;
    FRenduGrille->FJoursUtiles = {0};
  }
};

// What the placement gives a row, with its cell.
struct TypePlaceAttendue {
  // Counted from 1. Courses that overlap in time share a block: those at places 2 to 3 and 3 to 4
  // are both in block 1, and the next one, at place 5, opens block 2.
  uint32_t Bloc;
  // Counted from 1 within the block.
  uint32_t Couloir;
  // The same for each course of a block, even one that overlaps fewer courses than the block has
  // lanes.
  uint32_t Couloirs;
  // The tranche where the cell starts; for a merged cell, the first of the merged tranches.
  int32_t IndexTranche;
  // Start and size are measured in tranches: 0.5 and 0.5 is the second half of one tranche, and a
  // size of 2 covers two tranches.
  double Debut;
  double Taille;
};

struct TypeCasPlacement {
  const char* Nom;
  std::vector<TypeCoursImp> Cours;
  std::vector<int32_t> Tranches;
  bool Fusion;
  // In the rows' order of the table.
  std::vector<TypePlaceAttendue> Attendus;
};

class PlacementGrille : public ::testing::TestWithParam<TypeCasPlacement> {};

TEST_P(PlacementGrille, PlacesCoursesInBlocksLanesAndCells) {
  const TypeCasPlacement& cas = GetParam();
  TOptionsEssai options;
  // Added to the default filters, which stay on.
  if (cas.Fusion) options.FFiltreCours |= Filtre(impFusionCoursIdentiques);
  TCoursEssai cours(TypeGrilleEssai{cas.Cours, false, {}}, 0, cas.Tranches);
  cours.InitialiserCours(options, false);
  cours.PositionnerCoursDansGrille(options);
  std::vector<TypeCelluleCours> cellules(cas.Cours.size());
  // The walk goes by tranche and place; the cells are kept by row.
  std::vector<int32_t> ordre = cours.TableCours().Ordre(TXiCoursImp::FTriTranche);
  size_t rang = 0;
  while (cours.CoursSuivant())
    cellules[static_cast<size_t>(ordre[rang++])] = cours.CalculerCellulesCoursCourant(options);
  // Each row must have been walked, or some cells would still hold their initial values when
  // compared below.
  ASSERT_EQ(rang, cas.Cours.size());
  for (size_t ligne = 0; ligne < cas.Attendus.size(); ++ligne) {
    const TypeCoursImp& place = cours.TableCours().Ligne(static_cast<int32_t>(ligne));
    const TypePlaceAttendue& attendu = cas.Attendus[ligne];
    SCOPED_TRACE(std::string(cas.Nom) + ", ligne " + std::to_string(ligne));
    EXPECT_EQ(place.IdBlocHoraire, attendu.Bloc);
    EXPECT_EQ(place.NumeroCouloir, attendu.Couloir);
    EXPECT_EQ(place.NombreCouloirs, attendu.Couloirs);
    EXPECT_EQ(cellules[ligne].IndexTranche, attendu.IndexTranche);
    EXPECT_DOUBLE_EQ(cellules[ligne].DebutSegmentTranche, attendu.Debut);
    EXPECT_DOUBLE_EQ(cellules[ligne].TailleSegmentTranche, attendu.Taille);
  }
}

// In the three-lane case the fourth course starts at place 4, after the first has ended at place
// 3, so it takes lane 1 again and is one third wide like the others. A fortnight course alone in
// its lane gets half a tranche, the first half for A and the second for B. Two overlapping ones
// get a lane each and are not halved again. When merging, tranches 2 and 3 touch and both rows
// give the same cell of size 2, while tranche 5 stays apart.
INSTANTIATE_TEST_SUITE_P(
    Cas, PlacementGrille,
    ::testing::Values(
        TypeCasPlacement{"chevauchement puis cours seul",
                         {CoursEssai(1, 0, 2, 2), CoursEssai(2, 0, 3, 2), CoursEssai(3, 0, 5, 1)},
                         {0},
                         false,
                         {{1, 1, 2, 0, 0, 0.5}, {1, 2, 2, 0, 0.5, 0.5}, {2, 1, 1, 0, 0, 1}}},
        TypeCasPlacement{"trois couloirs, le quatrieme reprend le premier",
                         {CoursEssai(1, 0, 1, 3), CoursEssai(2, 0, 2, 3), CoursEssai(3, 0, 3, 3),
                          CoursEssai(4, 0, 4, 2)},
                         {0},
                         false,
                         {{1, 1, 3, 0, 0, 1.0 / 3},
                          {1, 2, 3, 0, 1.0 / 3, 1.0 / 3},
                          {1, 3, 3, 0, 2.0 / 3, 1.0 / 3},
                          {1, 1, 3, 0, 0, 1.0 / 3}}},
        TypeCasPlacement{"quinzaine B seule",
                         {CoursEssai(1, 0, 2, 1, KFrequenceQZ2)},
                         {0},
                         false,
                         {{1, 1, 1, 0, 0.5, 0.5}}},
        TypeCasPlacement{"quinzaine A seule",
                         {CoursEssai(1, 0, 2, 1, KFrequenceQZ1)},
                         {0},
                         false,
                         {{1, 1, 1, 0, 0, 0.5}}},
        TypeCasPlacement{
            "deux quinzaines qui se chevauchent",
            {CoursEssai(1, 0, 2, 2, KFrequenceQZ1), CoursEssai(2, 0, 3, 1, KFrequenceQZ2)},
            {0},
            false,
            {{1, 1, 2, 0, 0, 0.5}, {1, 2, 2, 0, 0.5, 0.5}}},
        TypeCasPlacement{"fusion des tranches 2 et 3, la 5 seule",
                         {CoursEssai(7, 2, 1, 1), CoursEssai(7, 3, 1, 1), CoursEssai(7, 5, 1, 1)},
                         {0, 1, 2, 3, 4, 5},
                         true,
                         {{1, 1, 1, 2, 0, 2}, {2, 1, 1, 2, 0, 2}, {3, 1, 1, 5, 0, 1}}},
        TypeCasPlacement{
            "quinzaine B identique dans deux tranches separees",
            {CoursEssai(7, 2, 1, 1, KFrequenceQZ2), CoursEssai(7, 5, 1, 1, KFrequenceQZ2)},
            {0, 1, 2, 3, 4, 5},
            true,
            {{1, 1, 1, 2, 0.5, 0.5}, {2, 1, 1, 5, 0.5, 0.5}}},
        TypeCasPlacement{"sans fusion, chaque tranche a son cours",
                         {CoursEssai(7, 2, 1, 1), CoursEssai(7, 3, 1, 1)},
                         {0, 1, 2, 3},
                         false,
                         {{1, 1, 1, 2, 0, 1}, {2, 1, 1, 3, 0, 1}}}),
    [](const ::testing::TestParamInfo<TypeCasPlacement>& AInfo) {
      // Test names may hold only letters, digits and underscores, so the index is used. The
      // readable name, with its spaces and commas, goes into the failure messages.
      return "Cas" + std::to_string(AInfo.index);
    });

TEST(PlacementGrille, LinkedCoursesShareTheirLaneWhereTheyFit) {
  TOptionsEssai options;
  std::vector<TypeCoursImp> lignes{CoursEssai(1, 0, 1, 2), CoursEssai(2, 0, 2, 2),
                                   CoursEssai(3, 0, 3, 2)};
  // The linked courses take places 1 to 2 and 3 to 4, so lane 1 can hold both. The second course,
  // at places 2 to 3, overlaps each of them and needs lane 2.
  lignes[0].IdLiaison = lignes[2].IdLiaison = 9;
  TCoursEssai cours(TypeGrilleEssai{lignes, false, {}}, 0, {0});
  cours.InitialiserCours(options, false);
  cours.PositionnerCoursDansGrille(options);
  EXPECT_EQ(cours.TableCours().Ligne(0).NumeroCouloir, 1u);
  EXPECT_EQ(cours.TableCours().Ligne(1).NumeroCouloir, 2u);
  EXPECT_EQ(cours.TableCours().Ligne(2).NumeroCouloir, 1u);
}

TEST(PlacementGrille, TimesInsideCoursesAreLeftOutAtTheDaysFirstAndLastShownPlaces) {
  TOptionsEssai options;
  options.FHorairesAffiches = impHorairesDansCours;
  options.FRenduGrille->FHeureDebut = 1;
  options.FRenduGrille->FHeureFin = 6;
  options.FRenduGrille->FJoursUtiles = {0, 1};
  // With hours 1 to 6 shown in days of eight places, the first course starts at the first shown
  // place and loses its start time. The second covers places 3 to 6, ends on the last shown place
  // and loses its end time. The third is at place 10, which is place 2 of the second day, so its
  // start is kept.
  TCoursEssai cours(
      TypeGrilleEssai{
          {CoursEssai(1, 0, 1, 2), CoursEssai(2, 0, 3, 4), CoursEssai(3, 0, 10, 2)}, false, {}},
      8, {0});
  cours.InitialiserCours(options, false);
  cours.PositionnerCoursDansGrille(options);
  const TXiCoursImp& table = cours.TableCours();
  EXPECT_FALSE(table.Ligne(0).HabillerHoraireDebut);
  EXPECT_TRUE(table.Ligne(0).HabillerHoraireFin);
  EXPECT_TRUE(table.Ligne(1).HabillerHoraireDebut);
  EXPECT_FALSE(table.Ligne(1).HabillerHoraireFin);
  EXPECT_TRUE(table.Ligne(2).HabillerHoraireDebut);
  // The walk begins with the course at place 1, whose start time was left out.
  ASSERT_TRUE(cours.CoursSuivant());
  std::string debut, fin;
  bool deporter = true;
  cours.HabillageHorairesCoursCourant(debut, fin, deporter, false, false);
  EXPECT_EQ(debut, "");
  // The end is the time of the place that follows the course: 1 + 2 = 3.
  EXPECT_EQ(fin, "h3");
  // With both last arguments true, the start that was left out is written after all.
  cours.HabillageHorairesCoursCourant(debut, fin, deporter, true, true);
  EXPECT_EQ(debut, "h1");
}

// A canvas that records each line with the pen it was drawn with.
class TCanvasTraitsEssai : public essai::TCanvasEssai {
 public:
  TCanvasTraitsEssai() : TCanvasEssai(std::make_shared<essai::TypeJournal>()) {}
  // Notes the pen at the moment of the call, so a pen set after the line is drawn would be seen as
  // wrong. An entry reads like "10,20 110,20 170/4": the points, then the colour in decimal and
  // the width.
  void Polyline(const std::vector<TPoint>& APoints) override {
    std::string ligne;
    for (const TPoint& point : APoints)
      ligne += std::to_string(point.X) + "," + std::to_string(point.Y) + " ";
    FTraits.push_back(ligne + std::to_string(Pen.Couleur) + "/" + std::to_string(Pen.Epaisseur));
  }
  std::vector<std::string> FTraits;
};

struct TypeCasTraitsCours {
  const char* Nom;
  // Place counts within the day; the test itself moves the course to the second day.
  uint32_t Place, Duree;
  bool EnLignes, Recreation, DemiPension;
  // A mark at place n lies on the edge before place n: it meets the start of a course at n and the
  // end of a course whose last place is n - 1.
  std::vector<int32_t> Recreations;
  // The cases use -1 for a limit that is not set.
  int32_t DemiPensionDebut, DemiPensionFin;
  // "R" a break pen, "D" a half-board pen, after the edge's ends.
  std::vector<std::string> Traits;
};

class TraitsCours : public ::testing::TestWithParam<TypeCasTraitsCours> {};

TEST_P(TraitsCours, ACoursesEdgesOnABreakOrAHalfBoardLimitTakeThatMarksPen) {
  const TypeCasTraitsCours& cas = GetParam();
  TOptionsEssai options;
  TRenduGrille& rendu = *options.FRenduGrille;
  rendu.FHeureFin = 7;
  rendu.FHorairesEnLignes = cas.EnLignes;
  rendu.FRecreation = cas.Recreation;
  rendu.FDemiPension = cas.DemiPension;
  rendu.FPlacesDesRecreations = cas.Recreations;
  rendu.FPlaceDemiPensionDebut = cas.DemiPensionDebut;
  rendu.FPlaceDemiPensionFin = cas.DemiPensionFin;
  rendu.FPenColorRecreation = 0x0000AA;
  rendu.FPenColorDemiPension = 0x00BB00;
  // Two days of eight places: the course of the second day counts its places within the day.
  TCoursEssai cours(TypeGrilleEssai{{CoursEssai(1, 0, 8 + cas.Place, cas.Duree)}, false, {}}, 8,
                    {0});
  // Shows only the second day, where the course is. It has to be set before InitialiserCours,
  // which is given these options.
  options.FRenduGrille->FJoursUtiles = {1};
  cours.InitialiserCours(options, false);
  cours.PositionnerCoursDansGrille(options);
  ASSERT_TRUE(cours.CoursSuivant());
  TCanvasTraitsEssai canvas;
  // A colour, style and width unlike those of the marks, so that the last check proves the
  // caller's pen is put back whole.
  canvas.Pen = TPen{0x123456, TypeStylePen::psDot, 3};
  cours.AjusterStyleCadreSelonTraits(canvas, TRect{10, 20, 110, 220}, options);
  std::vector<std::string> attendus;
  // Taken by copy, because the pen letter is cut off below.
  for (std::string trait : cas.Traits) {
    const bool pause = trait.back() == 'R';
    // Leaves the space before the letter, which the recording canvas also writes after each point.
    trait.pop_back();
    attendus.push_back(
        trait + std::to_string(pause ? 0x0000AA : 0x00BB00) + "/" +
        std::to_string(pause ? rendu.PenWidthRecreation() : rendu.PenWidthDemiPension()));
  }
  EXPECT_EQ(canvas.FTraits, attendus) << cas.Nom;
  EXPECT_EQ(canvas.Pen, (TPen{0x123456, TypeStylePen::psDot, 3})) << cas.Nom;
}

// In the first case the course fills places 3 and 4: the break at 3 marks its top edge, and the
// half-board start at 5 = 3 + 2 its bottom edge. In the second, place 6 for one place, the break
// at 7 is at the bottom and the half-board end at 6 at the top; the break line is still drawn
// first. With hours in columns, start and end become the left and right edges. An empty list means
// that no line at all is drawn.
INSTANTIATE_TEST_SUITE_P(
    Cas, TraitsCours,
    ::testing::Values(
        TypeCasTraitsCours{"apres une pause, avant la demi-pension",
                           3,
                           2,
                           true,
                           true,
                           true,
                           {3},
                           5,
                           6,
                           {"10,20 110,20 R", "10,220 110,220 D"}},
        TypeCasTraitsCours{"avant une pause, apres la demi-pension",
                           6,
                           1,
                           true,
                           true,
                           true,
                           {7},
                           5,
                           6,
                           {"10,220 110,220 R", "10,20 110,20 D"}},
        TypeCasTraitsCours{"horaires en colonnes",
                           3,
                           2,
                           false,
                           true,
                           true,
                           {3},
                           5,
                           -1,
                           {"10,20 10,220 R", "110,20 110,220 D"}},
        TypeCasTraitsCours{
            "pauses et demi-pension non tracees", 3, 2, true, false, false, {3}, 5, -1, {}},
        TypeCasTraitsCours{"une limite de demi-pension a la place 0 ne compte pas",
                           0,
                           2,
                           true,
                           true,
                           true,
                           {},
                           0,
                           -1,
                           {}},
        TypeCasTraitsCours{"cours loin des pauses", 1, 1, true, true, true, {4}, 5, 6, {}}),
    [](const ::testing::TestParamInfo<TypeCasTraitsCours>& AInfo) {
      return "Cas" + std::to_string(AInfo.index);
    });

TEST(PlacementGrille, AMissingRowRaises) {
  TXiCoursImp table;
  table.Ajouter(CoursEssai(1, 0, 0, 1));
  // Row 0 is the only one, so 1 is just past the end. Both bounds are checked, and a bad row
  // raises instead of giving some other course.
  EXPECT_THROW(table.Ligne(1), Exception);
  EXPECT_THROW(table.Ligne(-1), Exception);
}

// The shown rows and cuts of a grid.
struct TypeCasCoords {
  const char* Nom;
  // 0 stands for a grid that is not divided into days.
  int32_t PlacesParJour;
  // Both bounds are shown, and they count within the day: hours 1 to 6 give six rows a day.
  int32_t HeureDebut, HeureFin;
  std::vector<int32_t> Jours;
  bool SeulementHorairesUtiles, NonProportionnel, IgnorerSiVide;
  std::vector<std::pair<uint32_t, uint32_t>> Places;  // place, duration
  std::vector<uint32_t> Lignes;
  // Places that must be among the cuts. The test asks only for those listed, so an empty list asks
  // for nothing.
  std::vector<uint32_t> CoupuresDebut, CoupuresFin;
};

class CoordsUtilesGrille : public ::testing::TestWithParam<TypeCasCoords> {};

TEST_P(CoordsUtilesGrille, ShowsTheRowsOfItsHoursDaysAndCourses) {
  const TypeCasCoords& cas = GetParam();
  TOptionsEssai options;
  TRenduGrille& rendu = *options.FRenduGrille;
  rendu.FHeureDebut = cas.HeureDebut;
  rendu.FHeureFin = cas.HeureFin;
  rendu.FJoursUtiles = cas.Jours;
  rendu.FSeulementHorairesUtiles = cas.SeulementHorairesUtiles;
  rendu.FNonProportionnel = cas.NonProportionnel;
  rendu.FIgnorerLegendesHorairesSiGrilleVide = cas.IgnorerSiVide;
  TCoordsEssai coords(cas.PlacesParJour, {0});
  // Filled places go in before ConfigurerUtiles, which needs them to choose the rows.
  for (const auto& [place, duree] : cas.Places) coords.AjouterPlaces(place, duree);
  coords.ConfigurerUtiles(options);
  std::vector<uint32_t> lignes;
  // Rows are numbered without gaps, and PlaceHoraire turns a row number back into its place in the
  // grid.
  for (int32_t horaire = 0; horaire < coords.NbHoraires(); ++horaire)
    lignes.push_back(coords.PlaceHoraire(horaire));
  EXPECT_EQ(lignes, cas.Lignes) << cas.Nom;
  for (uint32_t coupure : cas.CoupuresDebut)
    EXPECT_TRUE(coords.CoupuresDebut().Contains(coupure)) << cas.Nom << " debut " << coupure;
  for (uint32_t coupure : cas.CoupuresFin)
    EXPECT_TRUE(coords.CoupuresFin().Contains(coupure)) << cas.Nom << " fin " << coupure;
}

// In the first case the second day starts at place 8, so its hours 1 to 6 are places 9 to 14, and
// each day opens and closes a cut. In the case of places outside hours and days, 8 is hour 0 of
// day 1 and 17 falls in day 2, neither of them shown, which leaves 9. An empty grid gives no row
// or all its hours, depending on IgnorerSiVide. Without days, filled places 0 to 3 and hours 2 to
// 5 leave rows 2 and 3.
INSTANTIATE_TEST_SUITE_P(
    Cas, CoordsUtilesGrille,
    ::testing::Values(
        TypeCasCoords{"deux jours de huit places",
                      8,
                      1,
                      6,
                      {0, 1},
                      false,
                      false,
                      false,
                      {},
                      {1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14},
                      {1, 9},
                      {6, 14}},
        TypeCasCoords{"non proportionnel",
                      8,
                      0,
                      7,
                      {0},
                      true,
                      true,
                      false,
                      {{2, 2}, {5, 3}},
                      {2, 3, 5},
                      {2, 5},
                      {3, 7}},
        TypeCasCoords{"places hors heures et hors jours",
                      8,
                      1,
                      7,
                      {0, 1},
                      true,
                      false,
                      false,
                      {{8, 1}, {9, 1}, {17, 1}},
                      {9},
                      {},
                      {}},
        TypeCasCoords{"grille vide sans legendes", 8, 1, 3, {0}, true, false, true, {}, {}, {}, {}},
        TypeCasCoords{
            "grille vide avec legendes", 8, 1, 3, {0}, true, false, false, {}, {1, 2, 3}, {}, {}},
        TypeCasCoords{"sans jours", 0, 2, 5, {0}, true, false, false, {{0, 4}}, {2, 3}, {}, {}}),
    [](const ::testing::TestParamInfo<TypeCasCoords>& AInfo) {
      return "Cas" + std::to_string(AInfo.index);
    });

TEST(CoordsUtilesGrille, OnlyFilledTranchesAreShownWhenSomeAre) {
  TOptionsEssai options;
  options.FRenduGrille->FSeulementTranchesUtiles = true;
  TCoordsEssai coords(0, {0, 1, 2, 3});
  coords.ConfigurerUtiles(options);
  // No tranche is filled yet, so all four are shown in spite of the option, instead of an empty
  // grid.
  EXPECT_EQ(coords.NbTranchesUtiles(), 4);
  coords.AjouterTrancheRemplie(2);
  // Needed again: the shown tranches are worked out here, after the new filled one is known.
  coords.ConfigurerUtiles(options);
  ASSERT_EQ(coords.NbTranchesUtiles(), 1);
  // The index counts shown tranches only: tranche 2 is now the first, and a hidden one gives -1.
  EXPECT_EQ(coords.IndiceTranche(2), 0);
  EXPECT_EQ(coords.IndiceTranche(1), -1);
  EXPECT_EQ(coords.HorairePlace(42), -1);
  EXPECT_EQ(coords.Jour(3, 0), 3);
  EXPECT_EQ(coords.Jour(-2, 0), 0);
}

TEST(CoordsUtilesGrille, SegmentsOfADividedGridEndAtTheCutsAndShareTheirTimeOnce) {
  TOptionsEssai options;
  options.FRenduGrille->FSeulementHorairesUtiles = true;
  TCoordsEssai coords(8, {0});
  // The two courses follow each other at places 1 to 2 and 3 to 4 without overlapping, so the grid
  // is cut between them and gives two segments.
  coords.AjouterPlaces(1, 2);
  coords.AjouterPlaces(3, 2);
  coords.ConfigurerUtiles(options);
  TypeSegmentsHoraires segments;
  coords.AjouterSegmentsHoraires(segments);
  ASSERT_EQ(segments.Count(), 2);
  // Segment bounds are row numbers, not places: places 1 and 2 are rows 0 and 1, since place 0 is
  // empty and not shown.
  EXPECT_EQ(segments.Segment(0).HoraireDebut, 0);
  EXPECT_EQ(segments.Segment(0).HoraireFin, 1);
  EXPECT_EQ(segments.Segment(0).TexteHoraireDebut, "h1");
  // The end of the first is the start of the second: written once, in the second.
  EXPECT_EQ(segments.Segment(0).TexteHoraireFin, "");
  EXPECT_EQ(segments.Segment(1).TexteHoraireDebut, "h3");
  EXPECT_EQ(segments.Segment(1).TexteHoraireFin, "h5");
  // The kinds are bits of a mask, so that one segment can carry several.
  EXPECT_EQ(segments.Segment(0).TypeSegments, 1u << tscuPremier);
  EXPECT_EQ(segments.Segment(1).TypeSegments, 1u << tscuDernier);
}

TEST(CoordsUtilesGrille, AGridInOneSegmentIsBothFirstAndLast) {
  TOptionsEssai options;
  options.FRenduGrille->FSeulementHorairesUtiles = true;
  TCoordsEssai coords(8, {0});
  // A single course over places 2 to 4 leaves nothing to cut inside it.
  coords.AjouterPlaces(2, 3);
  coords.ConfigurerUtiles(options);
  TypeSegmentsHoraires segments;
  coords.AjouterSegmentsHoraires(segments);
  ASSERT_EQ(segments.Count(), 1);
  EXPECT_EQ(segments.Segment(0).TypeSegments, (1u << tscuPremier) | (1u << tscuDernier));
  EXPECT_TRUE(segments.DeuxHorairesDansSegment(0));
}

}  // namespace
}  // namespace calvane
