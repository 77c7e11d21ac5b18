// A histogram wider than a page: the series and bars a block shows, the graph walked bar by bar
// across blocks, the scale on a page's first block only, no room for a single column, and an
// image widened to hold every graph.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "printing/graphes/ImprimableGrapheHistogramme.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "printing/rapports/ImpressionCibleRapportImage.h"
#include "printing/tests/RapportEssai.h"

namespace calvane {
namespace {

using essai::TextesPage;

// Bars labelled "<APrefixe><n>", n counted over the whole graph.
std::unique_ptr<TGrapheHistoMetaMatiere> Graphe(const std::string& APrefixe,
                                                const std::vector<int32_t>& ABarresParSerie) {
  auto graphe = std::make_unique<TGrapheHistoMetaMatiere>("LETTRES", 0x3366CC, "", 0, false);
  graphe->FNomRessource = graphe->FTitre = "PETIT Léa";
  int32_t numero = 0;
  // The bar counter runs on from one series to the next, so a label gives the bar's rank in the
  // whole graph. Graphe("B", {3, 2}) puts B0 to B2 in S0 and B3, B4 in S1; the walk's current
  // position counts bars the same way.
  for (int32_t barres : ABarresParSerie) {
    // The name uses the group count before the series is added, so the first is "S0". The answered
    // index is then used to reach the new group.
    const int32_t serie = graphe->AjouterSerie("S" + std::to_string(graphe->FGroupes.size()));
    for (int32_t barre = 0; barre < barres; ++barre)
      graphe->FGroupes[static_cast<size_t>(serie)].Barres.push_back(
          {APrefixe + std::to_string(numero++), 10});
  }
  return graphe;
}

// Counts whole-text matches, so "A1" is not found in "A10".
int32_t Compter(const std::vector<std::string>& ATextes, const std::string& ATexte) {
  return static_cast<int32_t>(std::count(ATextes.begin(), ATextes.end(), ATexte));
}

TEST(SerieMatiere, TheDistributionIsMadeOnTheFirstCountAndAnswersItsLargest) {
  TSerieMatiere serie("Maths", clBlack);
  EXPECT_FALSE(serie.AvecRepartitionNotes());
  EXPECT_EQ(serie.GetValeurMaxRepartitionNotes(), 0u);
  serie.FRepartitionNotes.Init("4e B", 0xFF0000);
  // A title and a colour alone do not make a distribution; it takes a first count.
  EXPECT_FALSE(serie.AvecRepartitionNotes());
  serie.AjouterUneRepartitionDeNotes(12, 3);
  serie.AjouterUneRepartitionDeNotes(14, 5);
  // A second count for 12 is neither added to the first nor kept beside it: the largest is 7, not
  // 10, and three calls leave two entries.
  serie.AjouterUneRepartitionDeNotes(12, 7);
  EXPECT_TRUE(serie.AvecRepartitionNotes());
  EXPECT_EQ(serie.GetValeurMaxRepartitionNotes(), 7u);
  EXPECT_EQ(serie.FRepartitionNotes.notes->size(), 2u);
  EXPECT_EQ(serie.FRepartitionNotes.titre, "4e B");
}

TEST(GrapheHistoMetaMatiere, AdvancingPastTheLastBarExhaustsTheGraphAndRewindsIt) {
  auto graphe = Graphe("B", {3, 2});
  // A graph not yet begun already reads as exhausted, at position 0. That is also the state it
  // returns to once its last bar is passed, so the flag alone does not tell the two apart.
  EXPECT_TRUE(graphe->EstEpuise());
  graphe->Avancer(2);
  EXPECT_FALSE(graphe->EstEpuise());
  EXPECT_EQ(graphe->FClasseCourante, 2);
  graphe->Avancer(2);
  EXPECT_FALSE(graphe->EstEpuise());
  EXPECT_EQ(graphe->FClasseCourante, 4);
  // From 4, two more bars would give 6, past the graph's five, so the position goes back to 0
  // instead of stopping at the end.
  graphe->Avancer(2);
  EXPECT_TRUE(graphe->EstEpuise());
  EXPECT_EQ(graphe->FClasseCourante, 0);
  TGrapheHistoMetaMatiere vide;
  vide.Avancer(1);
  EXPECT_TRUE(vide.EstEpuise());
  EXPECT_EQ(vide.FClasseCourante, 0);
}

TEST(ImprimableGrapheHistogrammePages, TheWalkShowsWhatFitsFromTheFirstUnprintedBar) {
  // Courante is a rank in the whole graph, while the expected Premiere is a rank in its series.
  // With series of 3 and 2 bars, position 4 is therefore bar 1 of series 1.
  struct Cas {
    const char* Nom;
    bool Repartition;
    bool Niveau;
    int32_t Courante;
    int32_t Colonnes;
    std::vector<TypeSeriePage> Attendu;
  };
  // Expected entries read series, extra columns, first bar, bars taken; extra columns and bars
  // together never exceed Colonnes. With a distribution each series shown costs two extra columns:
  // of 6, the first series uses 2 + 3 and the one left cannot hold the next series' two, so it
  // stays unused. The level column is paid once: 3 + 3 + 2 + 1 fills 9.
  const std::vector<Cas> cas = {
      {"all of the first series, part of the next",
       false,
       false,
       0,
       4,
       {{0, 0, 0, 3}, {1, 0, 0, 1}}},
      {"from the first bar not printed", false, false, 4, 4, {{1, 0, 1, 1}}},
      {"a series begun earlier goes on with its extra columns", true, false, 2, 4, {{0, 2, 2, 1}}},
      {"the next series' extra columns do not fit: one column narrower",
       true,
       false,
       0,
       6,
       {{0, 2, 0, 3}}},
      {"extra columns filling the room exactly, no bar", true, false, 0, 2, {{0, 2, 0, 0}}},
      {"the level column before the page's first series only",
       true,
       true,
       0,
       9,
       {{0, 3, 0, 3}, {1, 2, 0, 1}}},
  };
  for (const Cas& un : cas) {
    TRapport rapport;
    // The report takes charge of the printable built on it, hence the raw pointer and no delete.
    auto* imprimable =
        new TImprimableGrapheHistogramme(rapport, std::make_unique<TSourcesGraphes>());
    imprimable->OptionsHisto().FAvecRepartitionNotes = un.Repartition;
    imprimable->OptionsHisto().FAvecMoyNivEquivalence = un.Niveau;
    auto graphe = Graphe("B", {3, 2});
    graphe->FClasseCourante = un.Courante;
    const std::vector<TypeSeriePage> parcours = imprimable->ParcoursPage(*graphe, un.Colonnes);
    // Must stop the test on a mismatch, since the loop below indexes both lists by the same rank.
    ASSERT_EQ(parcours.size(), un.Attendu.size()) << un.Nom;
    for (size_t rang = 0; rang < parcours.size(); ++rang) {
      EXPECT_EQ(parcours[rang].Serie, un.Attendu[rang].Serie) << un.Nom;
      EXPECT_EQ(parcours[rang].Supplementaires, un.Attendu[rang].Supplementaires) << un.Nom;
      EXPECT_EQ(parcours[rang].Premiere, un.Attendu[rang].Premiere) << un.Nom;
      EXPECT_EQ(parcours[rang].Prises, un.Attendu[rang].Prises) << un.Nom;
    }
  }
  // A graph without a series shows only the extra columns of a first series.
  TRapport rapport;
  auto* imprimable = new TImprimableGrapheHistogramme(rapport, std::make_unique<TSourcesGraphes>());
  imprimable->OptionsHisto().FAvecRepartitionNotes = true;
  const std::vector<TypeSeriePage> vide = imprimable->ParcoursPage(TGrapheHistoMetaMatiere(), 5);
  // An entry is still answered though there is no bar to take, and the checks below read it by
  // index.
  ASSERT_EQ(vide.size(), 1u);
  EXPECT_EQ(vide[0].Supplementaires, 2);
  EXPECT_EQ(vide[0].Prises, 0);
}

// A printer report stripped of everything but the graphs, so that the texts read back from a page
// can be counted as bar labels or scale values.
class ImprimableGrapheHistogrammePagesTest : public ::testing::Test {
 protected:
  ImprimableGrapheHistogrammePagesTest() : FCible(FRapport) {
    FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCibleImprimante);
    TOptionsRapport& options = FRapport.Options();
    // A date or a page number left on could be counted as a label such as "20".
    options.FAvecDate = options.FAvecPage = options.FAvecEtablissement = options.FAvecPied = false;
    FImprimable = new TImprimableGrapheHistogramme(FRapport, std::make_unique<TSourcesGraphes>());
    FImprimable->OptionsResultat().FAvecTitre = false;
    // The tests recognise a bar by its label, so labels have to be written.
    FImprimable->OptionsHisto().FAvecLibelleBarre = true;
  }

  // Declared before FCible, whose constructor takes it: members are built in declaration order.
  TRapport FRapport;
  essai::TCibleEssai FCible;
  TImprimableGrapheHistogramme* FImprimable;
};

// A graph of more bars than a page holds goes on from its first bar not printed; the next graph
// stands beside it without the scale, which only a page's first block shows.
TEST_F(ImprimableGrapheHistogrammePagesTest, AWideGraphGoesOnFromItsFirstUnprintedBar) {
  std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> graphes;
  graphes.push_back(Graphe("A", {30, 30}));
  graphes.push_back(Graphe("C", {3}));
  FImprimable->SetGraphes(std::move(graphes));
  FRapport.GenererPages();
  const int32_t parPage = FImprimable->NombreColonnesParPage();
  ASSERT_GT(parPage, 10);
  // Fewer than 60 columns a page forces the break inside the first graph; otherwise the test would
  // pass without any graph being continued.
  ASSERT_LT(parPage, 60);
  ASSERT_EQ(FRapport.NumeroDernierePage(), 2);
  const std::vector<std::string> premiere = TextesPage(FRapport, 1);
  const std::vector<std::string> seconde = TextesPage(FRapport, 2);
  // Each bar must be on exactly one page. If a page held 35 columns, A34 would end the first and
  // A35 begin the second; a bar repeated or skipped at the break fails one of the two counts.
  for (int32_t barre = 0; barre < 60; ++barre) {
    const std::string libelle = "A" + std::to_string(barre);
    EXPECT_EQ(Compter(premiere, libelle), barre < parPage ? 1 : 0) << libelle;
    EXPECT_EQ(Compter(seconde, libelle), barre < parPage ? 0 : 1) << libelle;
  }
  for (const char* libelle : {"C0", "C1", "C2"}) EXPECT_EQ(Compter(seconde, libelle), 1);
  // The scale's top, once a page.
  EXPECT_EQ(Compter(premiere, "20"), 1);
  // Two blocks stand on this page, the end of the first graph and the second graph, so a scale on
  // each would count 2.
  EXPECT_EQ(Compter(seconde, "20"), 1);
  FRapport.LibererPages();
}

// A deviation's bars stand in columns of 15 mm, the others' in 8.
TEST(ImprimableGrapheHistogrammeColonnes, DeviationsHaveWiderColumns) {
  std::map<TypeImpGrapheResultat, int32_t> largeurs;
  for (const TypeImpGrapheResultat genre : {impHistogrammeMoyennes, impHistogrammeEcart}) {
    TRapport rapport;
    essai::TCibleEssai cible(rapport);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    auto* imprimable =
        new TImprimableGrapheHistogramme(rapport, std::make_unique<TSourcesGraphes>());
    imprimable->OptionsHisto().FGrapheImp = genre;
    std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> graphes;
    graphes.push_back(Graphe("A", {2}));
    imprimable->SetGraphes(std::move(graphes));
    rapport.GenererPages();
    largeurs[genre] = imprimable->LargeurColonneUnitaire();
    rapport.LibererPages();
  }
  // At 600 pixels an inch.
  EXPECT_EQ(largeurs[impHistogrammeMoyennes], 189);
  // 8 mm make 8 * 600 / 25.4 = 188.98 pixels, rounded to 189; 15 mm make 354.33, rounded to 354.
  EXPECT_EQ(largeurs[impHistogrammeEcart], 354);
}

TEST_F(ImprimableGrapheHistogrammePagesTest, NoColumnFittingThePageCannotBePrinted) {
  // A width that leaves a page no column at all. Taking zero bars a page would never exhaust the
  // graph, so generation has to end in an exception.
  FImprimable->FTailleColonneMM = 400;
  std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> graphes;
  graphes.push_back(Graphe("A", {2}));
  FImprimable->SetGraphes(std::move(graphes));
  EXPECT_THROW(FRapport.GenererPages(), EExceptionImpressionImpossibleEspace);
  FRapport.LibererPages();
}

// On an image, a dynamic width holds every graph side by side in one picture.
TEST(ImprimableGrapheHistogrammeImage, ADynamicWidthHoldsEveryGraphInOneImage) {
  TRapport rapport;
  TCibleRapportImage cible(rapport);
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
  TOptionsRapport& options = rapport.Options();
  options.FAvecDate = options.FAvecPage = options.FAvecEtablissement = options.FAvecPied = false;
  // Without margins the final width is made of the scale and the graphs alone, which lets it be
  // computed exactly below.
  options.FMargesPage = TMarges{0, 0, 0, 0};
  // Kept by reference because the generation writes the widened size back into these options,
  // where the test reads it.
  TRenduImage& rendu = cible.OptionsImage().FRenduImage;
  rendu.FFormatDocument = TypeFormatDocument::impPersonnalise;
  // Far too narrow for 50 columns of 31 pixels, so the graphs share one image only if the width
  // grows.
  rendu.SetTailleDocumentPersonnaliseX(300);
  rendu.SetTailleDocumentPersonnaliseY(400);
  auto* imprimable = new TImprimableGrapheHistogramme(rapport, std::make_unique<TSourcesGraphes>());
  imprimable->OptionsResultat().FAvecTitre = false;
  imprimable->OptionsHisto().FAvecLibelleBarre = true;
  imprimable->OptionsHisto().FLargeurDynamique = true;
  std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> graphes;
  graphes.push_back(Graphe("A", {20, 20}));
  graphes.push_back(Graphe("C", {10}));
  imprimable->SetGraphes(std::move(graphes));
  rapport.GenererPages();
  ASSERT_EQ(rapport.NumeroDernierePage(), 1);
  EXPECT_EQ(imprimable->SourcesGraphes().PageDuGraphe(1), 1);
  EXPECT_EQ(imprimable->SourcesGraphes().PageDuGraphe(2), 1);
  // 6 mm of scale, then 50 columns of 8 mm and two pixels a graph, as printed at 600 pixels an
  // inch (142 and 189 pixels), rounded up to the screen's 96.
  EXPECT_EQ(rendu.FTailleDocumentPersonnalise.cx, 23 + 50 * 31 + 4);
  rapport.LibererPages();
}

}  // namespace
}  // namespace calvane
