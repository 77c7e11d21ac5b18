/*
 * Checks the radar and histogram graphs of results, from single calculations up to whole generated
 * reports. The web tests draw straight on a recording canvas and read its journal, while the
 * report tests give graphs to a printable, call GenererPages, and read back the texts, shapes and
 * documents of the pages. Fixed character metrics make positions and strings predictable without a
 * printer or a font. In the values given to the graphs, -1 stands for a missing grade, whereas 0
 * is a real one. Options have to be set before GenererPages, and pages read before LibererPages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "printing/graphes/ImprimableGrapheAraignee.h"
#include "printing/graphes/ImprimableGrapheHistogramme.h"
#include "printing/graphes/ToileAraignee.h"
#include "printing/tests/RapportEssai.h"

namespace calvane {
namespace {

using essai::TCanvasEssai;
using essai::TCibleEssai;
using essai::TextesPage;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A web centred on (1000, 1000) with a radius of 400 and no margins, so expected coordinates can
// be worked out by hand. An empty journal means that nothing was drawn.
class ToileAraigneeTest : public ::testing::Test {
 protected:
  // ABareme is the top of the scale, spread over the radius: with 20, one graduation is 400 / 20 =
  // 20 pixels.
  TToileAraignee Toile(int32_t ABareme) {
    return TToileAraignee(FCanvas, FPolice, FMarges, {1000, 1000}, 400, ABareme);
  }

  TCanvasEssai FCanvas{std::make_shared<essai::TypeJournal>()};
  TPoliceImpression FPolice{"Arial", 10, 6};
  TMarges FMarges{0, 0, 0, 0};
};

// Series are numbered from 1, although FSeriesNoeuds is indexed from 0. With a single series, 0
// and 2 are the numbers just outside the valid range. Series 1 is drawn at the end to show that
// the empty journal came from the numbers and not from a web with nothing to draw.
TEST_F(ToileAraigneeTest, ASeriesNumberOfZeroOrBeyondTheSeriesDrawsNothing) {
  TToileAraignee toile = Toile(20);
  toile.AjouterNoeud(100, 0, "A", clRed, clRed, true);
  for (const int32_t numero : {0, 2}) {
    toile.TracerRayonsEtPointsSerieNumero(numero, 3, true);
    toile.RelierPointsSerieNumero(numero, clBlue);
  }
  EXPECT_TRUE(FCanvas.Journal().empty());
  toile.TracerRayonsSerieNumero(1, true);
  EXPECT_FALSE(FCanvas.Journal().empty());
}

// Y grows downwards, so a higher label has a smaller Bottom. Without graduations it is 1000 - 400
// - 4 = 596; with them it loses half a graduation, 20 / 2 = 10, and becomes 586. The horizontal
// position stays the same.
TEST_F(ToileAraigneeTest, AnAxisStraightUpHasItsLabelCentredAndHalfAGraduationHigher) {
  TToileAraignee toile = Toile(20);
  toile.AjouterNoeud(400, std::numbers::pi / 2, "MATHS", clRed, clRed, true);
  const TypeNoeudToile& noeud = toile.FSeriesNoeuds[0][0];
  const TSize taille{200, 40};
  const TRect sans = toile.RectLibelle(noeud, taille, 100, tapOut, tapOut, 4, tplRayon);
  // Centred on the axis, above the web's edge.
  EXPECT_EQ((sans.Left + sans.Right) / 2, 1000);
  EXPECT_EQ(sans.Bottom, 1000 - 400 - 4);
  // Drawing the graduations sets the flag that changes the result of RectLibelle, so the box
  // without them has to be measured before this call.
  toile.DessinerGraduationsBareme();
  ASSERT_TRUE(toile.FAvecGraduationBareme);
  const TRect avec = toile.RectLibelle(noeud, taille, 100, tapOut, tapOut, 4, tplRayon);
  EXPECT_EQ(avec.Bottom, sans.Bottom - (400 / 20) / 2);
  EXPECT_EQ(avec.Left, sans.Left);
}

// One axis per quadrant, with angles counted anticlockwise from the right. At 135 degrees the
// anchor is near (717, 717): the box must end at or before that x, and its top must be above that
// y. At 315 degrees it is the reverse, right of the anchor's x and below its y.
TEST_F(ToileAraigneeTest, TheLabelBoxTakesTheSideOfItsAxis) {
  TToileAraignee toile = Toile(20);
  const struct {
    double Degres;
    bool AGauche;
    bool Dessous;
  } cas[] = {{45, false, false}, {135, true, false}, {225, true, true}, {315, false, true}};
  for (const auto& un : cas) {
    // The node is built by hand and passed directly, so the web needs no series for this
    // calculation.
    const TypeNoeudToile noeud{{400, un.Degres * std::numbers::pi / 180}, "X", clRed, clRed};
    const TPoint ancre = toile.PointDe(noeud.cPolaire);
    const TRect boite = toile.RectLibelle(noeud, {200, 40}, 100, tapOut, tapOut, 4, tplRayon);
    EXPECT_EQ(boite.Right <= ancre.X, un.AGauche) << un.Degres;
    EXPECT_EQ(boite.Top >= ancre.Y, un.Dessous) << un.Degres;
  }
}

// The graduation step is the radius divided by the scale, which has no value for a scale of 0. The
// flag has to stay false as well, otherwise labels would be raised for graduations that are not
// there.
TEST_F(ToileAraigneeTest, AScaleOfZeroDrawsNoGraduation) {
  TToileAraignee toile = Toile(0);
  toile.DessinerGraduationsBareme();
  EXPECT_FALSE(toile.FAvecGraduationBareme);
  EXPECT_TRUE(FCanvas.Journal().empty());
}

// The radius of the web is itself allowed: 401 is refused and 400 is drawn. The disc obeys the
// same upper limit as the circles.
TEST_F(ToileAraigneeTest, ACircleBelowOnePixelOrBeyondTheWebIsNotDrawn) {
  TToileAraignee toile = Toile(20);
  toile.TracerCercleConcentriqueDeRayon(0.5, clBlack, TypeStylePen::psSolid);
  toile.TracerCercleConcentriqueDeRayon(401, clBlack, TypeStylePen::psSolid);
  toile.DessinerDisqueDeRayon(500, clBlack);
  EXPECT_TRUE(FCanvas.Journal().empty());
  toile.TracerCercleConcentriqueDeRayon(400, clBlack, TypeStylePen::psSolid);
  EXPECT_FALSE(FCanvas.Journal().empty());
}

// The title comes last because the list runs upwards from the bottom line. By default only the
// pupil's average is listed; GrapheClasse puts the class's average in its place, and the three
// other switches add their lines before it. Without a resource name the whole legend disappears,
// title included.
TEST_F(ToileAraigneeTest, TheLegendListsItsEntriesFromTheBottomUp) {
  TToileAraignee toile = Toile(20);
  toile.FListeStrRessources = {"PETIT Léa"};
  EXPECT_THAT(toile.TextesLegende({}), ElementsAre("Moy. de l'élève", "Légende :"));
  TypeLegendeAraignee classe;
  classe.GrapheClasse = true;
  EXPECT_THAT(toile.TextesLegende(classe), ElementsAre("Moy. de la classe", "Légende :"));
  TypeLegendeAraignee toutes;
  toutes.AvecMoyGeneraleEleve = toutes.AvecMoyGeneraleClasse = toutes.AvecMoyClasse = true;
  EXPECT_THAT(toile.TextesLegende(toutes),
              ElementsAre("Moy. générale de l'élève", "Moy. générale de la classe",
                          "Moy. de la classe", "Moy. de l'élève", "Légende :"));
  toile.FListeStrRessources.clear();
  EXPECT_TRUE(toile.TextesLegende({}).empty());
}

class ImprimableGrapheAraigneeTest : public ::testing::Test {
 protected:
  // Date, page number, school and footer are switched off, so that the texts found on a page come
  // from the graph rather than from the report's surroundings.
  ImprimableGrapheAraigneeTest() : FCible(FRapport) {
    FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCibleImprimante);
    TOptionsRapport& options = FRapport.Options();
    options.FAvecDate = options.FAvecPage = options.FAvecEtablissement = options.FAvecPied = false;
    options.FOrientation = TPrinterOrientation::poPortrait;
  }

  // Name and title are the same text, so one string identifies both the document and the heading.
  // The axis labels start again after three values.
  static std::unique_ptr<TGrapheAraignee> Graphe(const std::string& ANom,
                                                 std::vector<double> AValeurs) {
    auto graphe = std::make_unique<TGrapheAraignee>();
    graphe->FNomRessource = graphe->FTitre = ANom;
    const char* libelles[] = {"MATHEMATIQUES", "FRANCAIS", "ANGLAIS"};
    for (size_t rang = 0; rang < AValeurs.size(); ++rang)
      graphe->FAxes.push_back(
          {libelles[rang % 3], static_cast<TColor>(0x10 * (rang + 1)), AValeurs[rang], 10});
    return graphe;
  }

  // No call adds the printable to the report: passing FRapport to its constructor is the only link
  // between them. The reference returned lets a test change options before the pages are
  // generated.
  TImprimableGrapheAraignee& Imprimable(std::vector<std::unique_ptr<TGrapheAraignee>> AGraphes,
                                        bool AComparaison = false) {
    auto* imprimable = new TImprimableGrapheAraignee(FRapport, std::make_unique<TSourcesGraphes>());
    imprimable->OptionsResultat().FAvecTitre = false;
    imprimable->OptionsResultat().FEstGrapheComparaison = AComparaison;
    imprimable->OptionsAraignee().FAvecMoyClasse = true;
    imprimable->SetGraphes(std::move(AGraphes));
    return *imprimable;
  }

  // Declared before FCible, whose constructor takes the report: members are built in order of
  // declaration.
  TRapport FRapport;
  TCibleEssai FCible;
};

// Filling the sources by hand tests the choice of graphs without generating pages. SANS has no
// grade and HORS only a 25, beyond the scale, so AVEC alone is kept: one valid grade is enough,
// even next to a missing one. In comparison mode that same 12 no longer keeps the graph.
TEST_F(ImprimableGrapheAraigneeTest, AGraphWithoutAverageOrWithAComparisonIsNotDrawn) {
  std::vector<std::unique_ptr<TGrapheAraignee>> graphes;
  graphes.push_back(Graphe("SANS", {-1, -1}));
  graphes.push_back(Graphe("HORS", {25}));
  graphes.push_back(Graphe("AVEC", {12, -1}));
  TImprimableGrapheAraignee& imprimable = Imprimable(std::move(graphes));
  EXPECT_EQ(imprimable.SourcesGraphes().RemplirSourcesGraphes(imprimable.OptionsResultat()), 1);
  std::vector<std::unique_ptr<TGrapheAraignee>> comparaison;
  comparaison.push_back(Graphe("AVEC", {12}));
  TImprimableGrapheAraignee& compare = Imprimable(std::move(comparaison), true);
  EXPECT_EQ(compare.SourcesGraphes().RemplirSourcesGraphes(compare.OptionsResultat()), 0);
}

TEST_F(ImprimableGrapheAraigneeTest, AGeneralAverageOutsideTheScaleHasNoCircle) {
  // No graph is handed to the printable, since Cercles works on the one it receives.
  TImprimableGrapheAraignee& imprimable = Imprimable({});
  imprimable.OptionsAraignee().FAvecMoyGeneraleEleve = true;
  imprimable.OptionsAraignee().FAvecMoyGeneraleClasse = true;
  const std::unique_ptr<TGrapheAraignee> graphe = Graphe("A", {12});
  graphe->FMoyenneGeneraleEleve = 21;
  graphe->FMoyenneGeneraleClasse = 11.5;
  const std::vector<TypeCercle> cercles = imprimable.Cercles(*graphe);
  ASSERT_EQ(cercles.size(), 1u);
  EXPECT_FALSE(cercles[0].EstEleve);
  EXPECT_EQ(cercles[0].Valeur, 11.5);
  // Within the scale: the class's circle in red, then the pupil's in black.
  graphe->FMoyenneGeneraleEleve = 13;
  // The circles are worked out again from the graph on each call, so the change from 21 to 13
  // brings the pupil's circle back.
  const std::vector<TypeCercle> deux = imprimable.Cercles(*graphe);
  ASSERT_EQ(deux.size(), 2u);
  EXPECT_EQ(deux[0].Couleur, clRed);
  EXPECT_TRUE(deux[1].EstEleve);
  EXPECT_EQ(deux[1].Couleur, clBlack);
}

// Each graph on its page, the axes' labels and the legend written there; a new pupil opens a
// new document.
TEST_F(ImprimableGrapheAraigneeTest, EachPupilsRadarIsItsOwnDocumentWithItsLabelsAndLegend) {
  std::vector<std::unique_ptr<TGrapheAraignee>> graphes;
  graphes.push_back(Graphe("PETIT Léa", {12, 8, 15}));
  graphes.push_back(Graphe("MARTIN Paul", {9, 14}));
  Imprimable(std::move(graphes));
  FRapport.GenererPages();
  ASSERT_EQ(FCible.ListeDocuments().Count(), 2);
  EXPECT_EQ(FCible.ListeDocuments().GetValeur(0)->FNom, "PETIT Léa");
  EXPECT_EQ(FCible.ListeDocuments().GetValeur(1)->FNom, "MARTIN Paul");
  const std::vector<std::string> textes = TextesPage(FRapport, 1);
  for (const char* attendu : {"PETIT Léa", "MATHEMATIQUES", "FRANCAIS", "ANGLAIS",
                              "Légende :", "Moy. de l'élève", "Moy. de la classe", "20"})
    EXPECT_THAT(textes, Contains(HasSubstr(attendu))) << attendu;
  FRapport.LibererPages();
}

// A page goes on with the previous page's document while its graph is of the same data; a page
// without a graph starts a document without a name.
TEST_F(ImprimableGrapheAraigneeTest, APageOfTheSamePupilAsThePreviousOneStartsNoDocument) {
  std::vector<std::unique_ptr<TGrapheAraignee>> graphes;
  graphes.push_back(Graphe("PETIT Léa", {12, 8}));
  graphes.push_back(Graphe("PETIT Léa", {13, 9}));
  graphes.push_back(Graphe("MARTIN Paul", {9, 14}));
  TImprimableGrapheAraignee& imprimable = Imprimable(std::move(graphes));
  FRapport.GenererPages();
  // One graph per page, so the page numbers below are also graph numbers, and page 4 is the first
  // one past the last graph.
  ASSERT_EQ(imprimable.SourcesGraphes().PageDuGraphe(3), 3);
  const struct {
    int32_t Page;
    bool Nouveau;
    const char* Nom;
  } cas[] = {
      {1, true, "PETIT Léa"}, {2, false, "PETIT Léa"}, {3, true, "MARTIN Paul"}, {4, true, ""}};
  for (const auto& un : cas) {
    // The name starts with a leftover value to show that it is written in each case: page 2
    // receives its name although it opens no document, and page 4 has it emptied.
    std::string nom = "ancien";
    EXPECT_EQ(imprimable.EstNouveauDocument(un.Page, nom), un.Nouveau) << un.Page;
    EXPECT_EQ(nom, un.Nom) << un.Page;
  }
  // Three pages make two documents, the first holding pages 1 and 2.
  ASSERT_EQ(FCible.ListeDocuments().Count(), 2);
  EXPECT_EQ(FCible.ListeDocuments().GetValeur(0)->FPages.Count(), 2);
  FRapport.LibererPages();
}

// The scale's graduations, 0 to 20 up the first axis, only when the options ask for the scale.
class BaremeAraignee : public ImprimableGrapheAraigneeTest,
                       public testing::WithParamInterface<bool> {};

TEST_P(BaremeAraignee, TheScaleIsGraduatedOnlyWhenAsked) {
  std::vector<std::unique_ptr<TGrapheAraignee>> graphes;
  graphes.push_back(Graphe("PETIT Léa", {12, 8, 15}));
  TImprimableGrapheAraignee& imprimable = Imprimable(std::move(graphes));
  imprimable.OptionsResultat().FAvecBareme = GetParam();
  FRapport.GenererPages();
  const std::vector<std::string> textes = TextesPage(FRapport, 1);
  // Whole strings are counted, because a search for "0" inside the texts would also find values
  // such as "12.00".
  for (const char* graduation : {"0", "5", "19", "20"})
    EXPECT_EQ(std::count(textes.begin(), textes.end(), graduation), GetParam() ? 1 : 0)
        << graduation;
  // Shows that the graph was really drawn when no graduation is expected.
  EXPECT_THAT(textes, Contains(HasSubstr("MATHEMATIQUES")));
  FRapport.LibererPages();
}

INSTANTIATE_TEST_SUITE_P(Cas, BaremeAraignee, testing::Bool());

// The web stands on two discs, the whole web and its inner half; each axis's value is written at
// its node, the pupil's and the class's.
TEST_F(ImprimableGrapheAraigneeTest, TheWebStandsOnTwoDiscsAndEachNodeCarriesItsValue) {
  std::vector<std::unique_ptr<TGrapheAraignee>> graphes;
  graphes.push_back(Graphe("PETIT Léa", {12, 8, 15}));
  // Gives the second axis a class value of its own, so that "9.50" can only come from this node.
  graphes.back()->FAxes[1].ValeurClasse = 9.5;
  TImprimableGrapheAraignee& imprimable = Imprimable(std::move(graphes));
  imprimable.OptionsAraignee().FAvecMoyClasse = true;
  FRapport.GenererPages();
  std::vector<std::string> ellipses;
  // JournalPage returns a reference to the page's own journal, so this walk has to finish before
  // LibererPages.
  for (const std::string& appel : essai::JournalPage(FRapport, 1))
    if (appel.rfind("Ellipse ", 0) == 0) ellipses.push_back(appel);
  // The order matters: the whole disc comes first, as it would cover the inner one if painted
  // after it. Later ellipses are ignored.
  ASSERT_GE(ellipses.size(), 2u);
  int32_t gauche = 0, haut = 0, droite = 0, bas = 0;
  int32_t gauche2 = 0, haut2 = 0, droite2 = 0, bas2 = 0;
  ASSERT_EQ(std::sscanf(ellipses[0].c_str(), "Ellipse %d,%d,%d,%d", &gauche, &haut, &droite, &bas),
            4);
  ASSERT_EQ(
      std::sscanf(ellipses[1].c_str(), "Ellipse %d,%d,%d,%d", &gauche2, &haut2, &droite2, &bas2),
      4);
  // Same centre, half the radius.
  EXPECT_NEAR(gauche + droite, gauche2 + droite2, 2);
  // Left plus right, or top plus bottom, is twice the centre, so a margin of 2 allows the centres
  // to differ by one pixel.
  EXPECT_NEAR(haut + bas, haut2 + bas2, 2);
  // Compares diameters: a web of radius 400 would give 800 against 2 x 400. The wider margin
  // absorbs the rounding of the inner disc, which is doubled here.
  EXPECT_NEAR(droite - gauche, 2 * (droite2 - gauche2), 4);
  const std::vector<std::string> textes = TextesPage(FRapport, 1);
  for (const char* attendu : {"12.00", "8.00", "15.00", "9.50"})
    EXPECT_THAT(textes, Contains(HasSubstr(attendu))) << attendu;
  FRapport.LibererPages();
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

using essai::TCibleEssai;
using essai::TextesPage;
using ::testing::Contains;
using ::testing::HasSubstr;

// The height is the value's share of the scale: 12.5 / 20 x 1000 = 625. A value of 25 is capped at
// the full 1000 but keeps its own text. Both -1 and 0 have no height, and only the text tells them
// apart: "Pas de note" for the missing grade, nothing for the zero.
TEST(GrapheHistogrammeTest, ABarsHeightAndValueFollowItsGrade) {
  const struct {
    double Valeur;
    int32_t Hauteur;
    const char* Texte;
  } cas[] = {{-1, 0, "Pas de note"}, {0, 0, ""},          {10, 500, "10.00"},
             {20, 1000, "20.00"},    {25, 1000, "25.00"}, {12.5, 625, "12.50"}};
  for (const auto& un : cas) {
    EXPECT_EQ(TImprimableGrapheHistogramme::HauteurBarre(un.Valeur, 20, 1000), un.Hauteur)
        << un.Valeur;
    EXPECT_EQ(TImprimableGrapheHistogramme::TexteValeur(un.Valeur), un.Texte) << un.Valeur;
  }
  // A scale of 0 draws no bar.
  EXPECT_EQ(TImprimableGrapheHistogramme::HauteurBarre(10, 0, 1000), 0);
}

// Sets no orientation, unlike the radar's fixture: building the histogram printable already puts
// the report in landscape.
class ImprimableGrapheHistogrammeTest : public ::testing::Test {
 protected:
  ImprimableGrapheHistogrammeTest() : FCible(FRapport) {
    FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCibleImprimante);
    TOptionsRapport& options = FRapport.Options();
    options.FAvecDate = options.FAvecPage = options.FAvecEtablissement = options.FAvecPied = false;
  }

  // One group holds all the bars, one bar per value, named after the periods in order. A -1 still
  // makes a bar, but one without a grade.
  static std::unique_ptr<TGrapheHistoMetaMatiere> Graphe(const std::string& ANom,
                                                         std::vector<double> AValeurs) {
    auto graphe = std::make_unique<TGrapheHistoMetaMatiere>();
    graphe->FNomRessource = graphe->FTitre = ANom;
    TSerieMatiere groupe{"MATHEMATIQUES", 0x22AA22, {}};
    const char* periodes[] = {"Trimestre1", "Trimestre2", "Trimestre3"};
    for (size_t rang = 0; rang < AValeurs.size(); ++rang)
      groupe.Barres.push_back({periodes[rang % 3], AValeurs[rang]});
    graphe->FGroupes.push_back(std::move(groupe));
    return graphe;
  }

  TRapport FRapport;
  TCibleEssai FCible;
};

// A graph without any grade is left out; a period without a grade reads "Pas de note", the
// others their value and period under the meta-subject.
TEST_F(ImprimableGrapheHistogrammeTest, TheEvolutionShowsEachPeriodsValueAndThePeriodsWithout) {
  auto* imprimable =
      new TImprimableGrapheHistogramme(FRapport, std::make_unique<TSourcesGraphes>());
  imprimable->OptionsResultat().FAvecTitre = false;
  imprimable->OptionsHisto().FAvecValeurBarre = imprimable->OptionsHisto().FAvecLibelleBarre = true;
  imprimable->OptionsHisto().FAvecLignePiedMatiere = true;
  std::vector<std::unique_ptr<TGrapheHistoMetaMatiere>> graphes;
  // Placed first on purpose of the page numbers below: as it is left out, page 1 belongs to the
  // next graph and only one document exists.
  graphes.push_back(Graphe("SANS", {-1, -1}));
  graphes.push_back(Graphe("PETIT Léa", {12, -1, 0}));
  imprimable->SetGraphes(std::move(graphes));
  FRapport.GenererPages();
  ASSERT_EQ(FCible.ListeDocuments().Count(), 1);
  EXPECT_EQ(FCible.ListeDocuments().GetValeur(0)->FNom, "PETIT Léa");
  const std::vector<std::string> textes = TextesPage(FRapport, 1);
  for (const char* attendu :
       {"PETIT Léa", "MATHEMATIQUES", "Trimestre1", "Trimestre3", "12.0", "Pas de note", "20"})
    EXPECT_THAT(textes, Contains(HasSubstr(attendu))) << attendu;
  // The bar without a grade is labelled "Pas de note" in place of its period; a value of 0 with
  // its label shows the label only.
  EXPECT_THAT(textes, ::testing::Not(Contains(HasSubstr("Trimestre2"))));
  // Compares the whole text, since "0.0" could also be part of a longer value such as "10.0".
  EXPECT_THAT(textes, ::testing::Not(Contains(::testing::StrEq("0.0"))));
  FRapport.LibererPages();
}

}  // namespace
}  // namespace calvane
