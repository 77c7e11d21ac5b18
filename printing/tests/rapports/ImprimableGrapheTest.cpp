/*
 * Runs graph printables through a report whose target records what is drawn, then checks the
 * recorded texts and coordinates to see which graph landed on which page and where. The report
 * tests share one sequence: fill the sources, attach the printable to the report, adjust its
 * options, generate the pages, then read them back. The other tests need no page output and check
 * the graph-to-page association, the class totals of a distribution graph and the sorting of marks
 * into classes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "printing/rapports/ImprimableGraphe.h"
#include "printing/tests/RapportEssai.h"

namespace calvane {
namespace {

using essai::TCibleEssai;
using essai::TextesPage;
using ::testing::ElementsAre;

// Writes its graph's title at the block's top-left corner, so a page's texts tell which
// graphs it holds and where.
class TImprimableGrapheEssai : public TImprimableGrapheRepartition {
 public:
  using TImprimableGrapheRepartition::TImprimableGrapheRepartition;
  void DessinerGraphe(TBlocImpression& ABloc) override {
    // The cast holds because Sources() puts only TGrapheRepartition objects in the collection.
    const auto* graphe =
        dynamic_cast<const TGrapheRepartition*>(FSourcesGraphes->GetObjetGrapheCourant());
    ABloc.Canvas().TextOut(ABloc.FRect.Left, ABloc.FRect.Top, "graphe " + graphe->FTitre);
  }
};

// Builds one graph per title, in the given order. An empty title still produces a graph, so it
// keeps its rank and its place on the page.
std::unique_ptr<TSourcesGraphes> Sources(const std::vector<std::string>& ATitres) {
  std::vector<std::unique_ptr<TGraphe>> graphes;
  for (const std::string& titre : ATitres) {
    auto graphe = std::make_unique<TGrapheRepartition>();
    graphe->FTitre = titre;
    graphes.push_back(std::move(graphe));
  }
  auto sources = std::make_unique<TSourcesGraphes>();
  sources->SetGraphes(std::move(graphes));
  return sources;
}

class ImprimableGrapheTest : public ::testing::Test {
 protected:
  ImprimableGrapheTest() : FCible(FRapport) {
    FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCibleImprimante);
    TOptionsRapport& options = FRapport.Options();
    // With date, page number, school and footer off, the printable's own texts are the ones left
    // on a page, which lets the tests compare complete lists.
    options.FAvecDate = false;
    options.FAvecPage = false;
    options.FAvecEtablissement = false;
    options.FAvecPied = false;
    options.FOrientation = TPrinterOrientation::poPortrait;
  }

  // The report frees its printables.
  TImprimableGrapheEssai& Imprimable(const std::vector<std::string>& ATitres, int32_t AParPage) {
    // The constructor receives the report, which takes ownership, so the returned reference is
    // usable only while that report lives.
    auto* imprimable = new TImprimableGrapheEssai(FRapport, Sources(ATitres));
    imprimable->OptionsGraphe().FNbGraphesMaxParPage = AParPage;
    // The title row would add a second text per graph; the test that needs it turns it back on
    // before generating.
    imprimable->OptionsGraphe().FAvecTitre = false;
    return *imprimable;
  }

  // Must stay declared before FCible: members are built in declaration order, and the target's
  // constructor takes this report.
  TRapport FRapport;
  TCibleEssai FCible;
};

TEST_F(ImprimableGrapheTest, QuatreParPageEnPortraitFontDeuxSurDeuxEtLeCinquiemeVaPlusLoin) {
  Imprimable({"1", "2", "3", "4", "5"}, 4);
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 2);
  // Size of one cell in a two-by-two split of the page, used below as the least vertical distance
  // between the two rows.
  const TSize taille = FRapport.DecoupageRegulierDeLaPage(2, 2, nullptr);
  const std::vector<std::string> page1 = TextesPage(FRapport, 1);
  ASSERT_EQ(page1.size(), 4u);
  EXPECT_THAT(TextesPage(FRapport, 2), ElementsAre("graphe 5"));
  // Two columns and two rows: the first two graphs share a top, the next two another.
  std::vector<std::string> journal;
  for (const std::string& ligne : essai::JournalPage(FRapport, 1))
    if (ligne.starts_with("Texte ")) journal.push_back(ligne);
  ASSERT_EQ(journal.size(), 4u);
  // Reads the coordinates after the first space and the first comma. std::stoi stops at the first
  // non-digit, so "Texte 120,45" gives X = 120 and Y = 45.
  const auto position = [](const std::string& ALigne) {
    const size_t espace = ALigne.find(' ');
    const size_t virgule = ALigne.find(',');
    return TPoint{std::stoi(ALigne.substr(espace + 1)), std::stoi(ALigne.substr(virgule + 1))};
  };
  EXPECT_EQ(position(journal[0]).Y, position(journal[1]).Y);
  EXPECT_LT(position(journal[0]).X, position(journal[1]).X);
  EXPECT_EQ(position(journal[2]).Y, position(journal[3]).Y);
  // The second row starts at least one full cell lower, so a gap between rows is accepted but an
  // overlap is not.
  EXPECT_GE(position(journal[2]).Y - position(journal[0]).Y, taille.cy);
}

TEST_F(ImprimableGrapheTest, TroisGraphesTroisBlocsEtLaPageDeChacun) {
  TImprimableGrapheEssai& imprimable = Imprimable({"1", "2", "3"}, 2);
  FRapport.GenererPages();
  EXPECT_EQ(FRapport.NumeroDernierePage(), 2);
  EXPECT_THAT(TextesPage(FRapport, 1), ElementsAre("graphe 1", "graphe 2"));
  EXPECT_THAT(TextesPage(FRapport, 2), ElementsAre("graphe 3"));
  EXPECT_TRUE(imprimable.DonneesEpuisees());
  // Graph ranks and page numbers both count from 1: at two per page, graph 2 closes page 1 and
  // graph 3 opens page 2.
  EXPECT_EQ(imprimable.SourcesGraphes().PageDuGraphe(2), 1);
  EXPECT_EQ(imprimable.SourcesGraphes().PageDuGraphe(3), 2);
}

// Steps through the sources by hand, without generating any page, to check that recorded pages can
// still be looked up once the cursor has passed the last graph.
TEST_F(ImprimableGrapheTest, LAssociationGardeLaPageDeChaqueGraphe) {
  std::unique_ptr<TSourcesGraphes> possede = Sources({"1", "2", "3"});
  TOptionsImprimableGraphe options;
  EXPECT_EQ(possede->RemplirSourcesGraphes(options), 3);
  for (int32_t page : {1, 1, 2}) {
    ASSERT_FALSE(possede->EstEpuise());
    // The page is stored for the current graph, so this must come before Avancer().
    possede->AjouterPageDeGrapheCourant(page);
    possede->Avancer();
  }
  EXPECT_TRUE(possede->EstEpuise());
  EXPECT_EQ(possede->GetObjetGrapheCourant(), nullptr);
  EXPECT_EQ(possede->PageDuGraphe(1), 1);
  EXPECT_EQ(possede->PageDuGraphe(3), 2);
}

// Three graphs with titles and drawings would give six texts; the empty title removes one, leaving
// five. Its graph is still drawn, as "graphe " shows.
TEST_F(ImprimableGrapheTest, UnTitreVideNImprimeAucuneLigneDeTitre) {
  Imprimable({"1", "", "3"}, 3).OptionsGraphe().FAvecTitre = true;
  FRapport.GenererPages();
  // Each graph's title, written once by the title row and once by the drawing.
  EXPECT_THAT(TextesPage(FRapport, 1), ElementsAre("1", "graphe 1", "graphe ", "3", "graphe 3"));
}

// Heads each page with one line.
class TImprimableGrapheAvecEntete : public TImprimableGrapheEssai {
 public:
  using TImprimableGrapheEssai::TImprimableGrapheEssai;
  std::vector<std::string> GetLignesEntete() const override { return {"Résultats"}; }
};

TEST_F(ImprimableGrapheTest, LesLignesDEnteteDescendentLesGraphesDeLaPage) {
  Imprimable({"1"}, 1);
  FRapport.GenererPages();
  // With no footer, the last journal entry is the graph's own text, whose height serves as the
  // reference.
  const std::string sansEntete = essai::JournalPage(FRapport, 1).back();

  TRapport rapport;
  TCibleEssai cible(rapport);
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
  // Copying the options keeps both reports alike, so the heading line accounts for the difference
  // in height.
  rapport.Options() = FRapport.Options();
  auto* imprimable = new TImprimableGrapheAvecEntete(rapport, Sources({"1"}));
  imprimable->OptionsGraphe().FAvecTitre = false;
  rapport.GenererPages();
  EXPECT_EQ(TextesPage(rapport, 1).front(), "Résultats");
  const std::string avecEntete = essai::JournalPage(rapport, 1).back();
  const auto haut = [](const std::string& ALigne) {
    return std::stoi(ALigne.substr(ALigne.find(',') + 1));
  };
  EXPECT_GT(haut(avecEntete), haut(sansEntete));
}

// Propagation reaches the printable's title and comment fonts and also the report's header and
// footer fonts. The name is copied as is, but the title is enlarged: a main size of 9 gives 12,
// while comments and header stay at 9.
TEST_F(ImprimableGrapheTest, LaPolicePrincipaleSePropage) {
  TImprimableGrapheEssai& imprimable = Imprimable({"1"}, 1);
  imprimable.Options().FPolice.FTailleSouhaitee = 9;
  imprimable.Options().FPolice.FNom = "DejaVu Sans";
  imprimable.PropagerPolice();
  EXPECT_EQ(imprimable.Options().FRenduTitre.FPolice.FTailleSouhaitee, 12);
  EXPECT_EQ(imprimable.Options().FRenduTitre.FPolice.FNom, "DejaVu Sans");
  EXPECT_EQ(imprimable.Options().FPoliceCommentaire.FTailleSouhaitee, 9);
  EXPECT_EQ(FRapport.Options().FPoliceEntete.FTailleSouhaitee, 9);
  EXPECT_EQ(FRapport.Options().FPolicePied.FNom, "DejaVu Sans");
}

// The flag says whether the named series itself is counted. With 3 classes in series 0 and 1 in
// series 1, stopping at series 1 gives 3 without it and 4 with it. A series that does not exist
// gives 0 and refuses new classes.
TEST(GrapheRepartitionTest, LaSommeDesClassesJusquAUneSerie) {
  TGrapheRepartition graphe;
  EXPECT_EQ(graphe.SommeClassesJusqueSerieNumero(0, true), 0);
  EXPECT_EQ(graphe.AjouterSerie("Élèves"), 0);
  EXPECT_EQ(graphe.AjouterSerie("Classe"), 1);
  for (int32_t classe = 0; classe < 3; ++classe)
    EXPECT_TRUE(graphe.AjouterClasseDansSerieNumero(0, {"c", 1, 2.0, clRed}));
  EXPECT_TRUE(graphe.AjouterClasseDansSerieNumero(1, {"d", 1, 1.0, clRed}));
  EXPECT_FALSE(graphe.AjouterClasseDansSerieNumero(2, {"e", 1, 1.0, clRed}));
  EXPECT_EQ(graphe.SommeClassesJusqueSerieNumero(0, false), 0);
  EXPECT_EQ(graphe.SommeClassesJusqueSerieNumero(0, true), 3);
  EXPECT_EQ(graphe.SommeClassesJusqueSerieNumero(1, false), 3);
  EXPECT_EQ(graphe.SommeClassesJusqueSerieNumero(1, true), graphe.GetNombreClasses());
  EXPECT_EQ(graphe.SommeClassesJusqueSerieNumero(2, true), 0);
}

// Packs a mark with its units in the high byte and its hundredths in the low byte: 12.50 becomes
// 12 * 256 + 50 = 3122.
uint16_t Note(int32_t AUnites, int32_t ACentiemes = 0) {
  return static_cast<uint16_t>(AUnites * 256 + ACentiemes);
}

// A scale of 20 gives classes 0 to 19, so a full mark joins the last one instead of needing a
// twenty-first. The bounds follow the marks, not the class index, and therefore stay at 20.
TEST(RepartitionNotesTest, ToutesLesNotesAVingtVontDansLaClasseDixNeuf) {
  TypeDistributionNotes distribution;
  RepartirNotes(distribution, {Note(20), Note(20), Note(20)}, Note(20), Note(20));
  ASSERT_EQ(distribution.Effectifs.size(), 20u);
  EXPECT_EQ(distribution.Effectifs[19], 3);
  EXPECT_EQ(distribution.BorneInf, 20);
  EXPECT_EQ(distribution.BorneSup, 20);
  EXPECT_EQ(distribution.EffectifMax, 3);
  EXPECT_EQ(distribution.Moyenne, Note(20));
}

// Each mark is classed by its units, so 7.25 goes to class 7. The upper bound rounds 12.50 up to
// 13, whereas a whole mark such as 20 is kept. The two 0xFFxx values are codes, not marks: they do
// not raise the bound, and counting both in the last class would make EffectifMax 2. The mean
// passed in, 6.58, covers only the three real marks (19.75 / 3).
TEST(RepartitionNotesTest, LesCentiemesEtLesCodes) {
  TypeDistributionNotes distribution;
  // 12.50 is the highest and has hundredths: it stays in its class and lifts the bound.
  RepartirNotes(distribution, {Note(0), Note(7, 25), Note(12, 50), 0xFFF3, 0xFFFF}, Note(20),
                Note(6, 58));
  EXPECT_EQ(distribution.Effectifs[0], 1);
  EXPECT_EQ(distribution.Effectifs[7], 1);
  EXPECT_EQ(distribution.Effectifs[12], 1);
  EXPECT_EQ(distribution.BorneInf, 0);
  EXPECT_EQ(distribution.BorneSup, 13);
  EXPECT_EQ(distribution.EffectifMax, 1);
}

// The units of 25.50 would index beyond the 20 classes, so the mark is counted in class 19 rather
// than dropped.
TEST(RepartitionNotesTest, UneNoteAuDessusDuBaremeCompteDansLaDerniereClasse) {
  TypeDistributionNotes distribution;
  RepartirNotes(distribution, {Note(25, 50), Note(3)}, Note(20), Note(14));
  ASSERT_EQ(distribution.Effectifs.size(), 20u);
  EXPECT_EQ(distribution.Effectifs[19], 1);
  EXPECT_EQ(distribution.Effectifs[3], 1);
}

}  // namespace
}  // namespace calvane
