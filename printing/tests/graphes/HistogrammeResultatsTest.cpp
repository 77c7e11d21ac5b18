// The histogram's bars: the group that holds a bar, the lighter end of a bar's gradient, bars
// hanging below the zero line of a deviation scale; the result graphs' options kept in a
// property set.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "printing/graphes/ImprimableGrapheHistogramme.h"
#include "printing/graphes/OptionsGrapheResultat.h"
#include "printing/tests/RapportEssai.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {
namespace {

TEST(GrapheHistogramme, TheGroupOfABarCountsTheBarsOfTheGroupsInOrder) {
  TGrapheHistoMetaMatiere graphe;
  EXPECT_EQ(graphe.GetSerieDeClasseNumero(0), -1);
  graphe.FGroupes.push_back({"A", clBlack, {{"1", 1}, {"2", 2}}});
  graphe.FGroupes.push_back({"B", clBlack, {}});
  graphe.FGroupes.push_back({"C", clBlack, {{"3", 3}}});
  struct TCas {
    int32_t Barre;
    int32_t Groupe;
  };
  // Bar 3 is the count of bars: the last group; one more is none.
  for (const TCas& cas :
       {TCas{-1, -1}, TCas{0, 0}, TCas{1, 0}, TCas{2, 2}, TCas{3, 2}, TCas{4, -1}})
    EXPECT_EQ(graphe.GetSerieDeClasseNumero(cas.Barre), cas.Groupe) << cas.Barre;
}

TEST(GrapheHistogramme, BelowTheScalesLowestValueIsNoGrade) {
  TGrapheHistoMetaMatiere graphe;
  graphe.FGroupes.push_back({"A", clBlack, {{"x", -1}}});
  EXPECT_TRUE(graphe.SansNote(-1));
  EXPECT_FALSE(graphe.AvecMoyenne());
  graphe.FBaremeMin = -2;
  graphe.FBareme = 2;
  EXPECT_FALSE(graphe.SansNote(-1));
  EXPECT_TRUE(graphe.AvecMoyenne());
}

// Lightness 120 of pure red gains two thirds of the 120 it lacks; white is silver first; black
// becomes a mid grey.
TEST(GrapheHistogramme, TheLighterEndRaisesTheLightnessByTwoThirdsOfWhatItLacks) {
  EXPECT_EQ(TImprimableGrapheHistogramme::CouleurEclaircie(0x0000FF), 0xAAAAFF);
  EXPECT_EQ(TImprimableGrapheHistogramme::CouleurEclaircie(clWhite),
            TImprimableGrapheHistogramme::CouleurEclaircie(0xC0C0C0));
  EXPECT_EQ(TImprimableGrapheHistogramme::CouleurEclaircie(clBlack), 0xAAAAAA);
}

// A histogram printable, without title, on a report of the test target without header or footer.
TImprimableGrapheHistogramme* Histogramme(TRapport& ARapport, essai::TCibleEssai& ACible) {
  ARapport.SetCibleRapport(&ACible, TypeCibleRapport::impCibleImprimante);
  TOptionsRapport& options = ARapport.Options();
  options.FAvecDate = options.FAvecPage = options.FAvecEtablissement = options.FAvecPied = false;
  auto* imprimable =
      new TImprimableGrapheHistogramme(ARapport, std::make_unique<TSourcesGraphes>());
  imprimable->OptionsResultat().FAvecTitre = false;
  return imprimable;
}

// The fills of each bar, by their left edge: the first bar, below its class, hangs from the zero
// line that the second one stands on.
TEST(ImprimableGrapheHistogrammeEcart, ANegativeBarHangsFromTheZeroLineAPositiveOneStandsOn) {
  TRapport rapport;
  essai::TCibleEssai cible(rapport);
  TImprimableGrapheHistogramme* imprimable = Histogramme(rapport, cible);
  auto graphe = std::make_unique<TGrapheHistoMetaMatiere>();
  graphe->FNomRessource = graphe->FTitre = "PETIT Léa";
  graphe->FBaremeMin = -3;
  graphe->FBareme = 3;
  graphe->FGroupes.push_back({"Maths", 0x22AA22, {{"PETIT", -1.5}, {"MARTIN", 1.5}}});
  std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> graphes;
  graphes.push_back(std::move(graphe));
  imprimable->SetGraphes(std::move(graphes));
  rapport.GenererPages();
  // A bar is a run of gradient bands; the page's background is one fill.
  std::map<int32_t, std::pair<int32_t, int32_t>> barres;
  std::map<int32_t, int32_t> bandes;
  for (const std::string& appel : essai::JournalPage(rapport, 1)) {
    int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
    if (std::sscanf(appel.c_str(), "Remplir %d,%d,%d,%d", &gauche, &haut, &droite, &bas) != 4)
      continue;
    ++bandes[gauche];
    auto [position, nouvelle] = barres.try_emplace(gauche, haut, bas);
    position->second.first = std::min(position->second.first, haut);
    position->second.second = std::max(position->second.second, bas);
  }
  for (const auto& [gauche, nombre] : bandes)
    if (nombre == 1) barres.erase(gauche);
  ASSERT_EQ(barres.size(), 2u);
  const auto& [negative, positive] = std::pair{barres.begin()->second, barres.rbegin()->second};
  EXPECT_EQ(negative.first, positive.second);
  // Equal values either side of 0: equal heights, to a pixel of rounding.
  EXPECT_NEAR(negative.second - negative.first, positive.second - positive.first, 1);
  EXPECT_GT(negative.second - negative.first, 10);
  rapport.LibererPages();
}

// Values and labels on: a tall bar has room for both; a short one's value, above it, would run
// into its label, which is left out; a bar of 0 writes its label only.
TEST(ImprimableGrapheHistogrammeLibelles, ALabelIsWrittenOnlyWhereItsBarsValueLeavesRoom) {
  TRapport rapport;
  essai::TCibleEssai cible(rapport);
  TImprimableGrapheHistogramme* imprimable = Histogramme(rapport, cible);
  imprimable->OptionsHisto().FAvecValeurBarre = true;
  imprimable->OptionsHisto().FAvecLibelleBarre = true;
  auto graphe = std::make_unique<TGrapheHistoMetaMatiere>();
  graphe->FNomRessource = graphe->FTitre = "PETIT Léa";
  graphe->FBaremeMin = 0;
  graphe->FBareme = 20;
  graphe->FGroupes.push_back({"Maths", 0x22AA22, {{"HAUTE", 19}, {"BASSE", 1}, {"NULLE", 0}}});
  std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> graphes;
  graphes.push_back(std::move(graphe));
  imprimable->SetGraphes(std::move(graphes));
  rapport.GenererPages();
  const std::vector<std::string> textes = essai::TextesPage(rapport, 1);
  const auto ecrit = [&](const char* ATexte) {
    return std::count(textes.begin(), textes.end(), ATexte);
  };
  EXPECT_EQ(ecrit("19.0"), 1);
  EXPECT_EQ(ecrit("HAUTE"), 1);
  EXPECT_EQ(ecrit("1.0"), 1);
  EXPECT_EQ(ecrit("BASSE"), 0);
  EXPECT_EQ(ecrit("NULLE"), 1);
  EXPECT_EQ(ecrit("0.0"), 0);
  rapport.LibererPages();
}

TEST(OptionsGrapheResultat, TheThreeSwitchesRoundTripAndAMissingKeyKeepsTheField) {
  TOptionsGrapheResultat options;
  EXPECT_TRUE(options.FEstGrapheComparaison);
  options.FEstGrapheComparaison = false;
  options.FEstTitreNominatif = true;
  options.FAvecLignePiedMatiere = true;
  TProprietes proprietes;
  options.EcrireProps(proprietes);
  TOptionsGrapheResultat relues;
  relues.LireProps(proprietes);
  EXPECT_FALSE(relues.FEstGrapheComparaison);
  EXPECT_TRUE(relues.FEstTitreNominatif);
  EXPECT_TRUE(relues.FAvecLignePiedMatiere);
  TOptionsGrapheResultat vides;
  vides.LireProps(TProprietes());
  EXPECT_TRUE(vides.FEstGrapheComparaison);
  EXPECT_FALSE(vides.FEstTitreNominatif);
}

// The graphs print in landscape, unless they come from the report cards, whose orientation
// they take.
TEST(ImprimableGrapheResultat, TheReportCardsOrientationWinsWhenTheGraphsComeFromThem) {
  TRapport rapport;
  auto* imprimable = new TImprimableGrapheHistogramme(rapport, std::make_unique<TSourcesGraphes>());
  EXPECT_EQ(rapport.Options().FOrientation, TPrinterOrientation::poLandscape);
  TOptionsMultiImprimableBulletin& bulletin =
      imprimable->OptionsResultat().FOptionsMultiImprimableBulletin;
  EXPECT_FALSE(bulletin.FOrigineBulletin);
  EXPECT_EQ(imprimable->GetOrientationCourante(), rapport.SauvegardeOrientation());
  bulletin.FOrigineBulletin = true;
  for (const TPrinterOrientation orientation :
       {TPrinterOrientation::poPortrait, TPrinterOrientation::poLandscape}) {
    bulletin.FOrientation = orientation;
    EXPECT_EQ(imprimable->GetOrientationCourante(), orientation);
  }
}

}  // namespace
}  // namespace calvane
