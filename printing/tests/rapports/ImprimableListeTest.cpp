#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "printing/moteur/ImpressionDessin.h"
#include "printing/moteur/ImpressionExceptions.h"
#include "printing/tests/RapportEssai.h"
#include "printing/tests/rapports/ImprimableListeEssai.h"

namespace calvane {
namespace {

using essai::TCibleEssai;
using essai::TextesPage;
using essai::TImprimableListeEssai;
using essai::TypeListeEssai;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// A portrait report on the fixed-metrics target without page furniture.
class ImprimableListeTest : public ::testing::Test {
 protected:
  ImprimableListeTest() : FCible(FRapport) {
    FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCibleImprimante);
    TOptionsRapport& options = FRapport.Options();
    options.FAvecDate = false;
    options.FAvecPage = false;
    options.FAvecEtablissement = false;
    options.FAvecPied = false;
    options.FOrientation = TPrinterOrientation::poPortrait;
  }

  TImprimableListeEssai& Imprimable(std::vector<TypeListeEssai> AListes, int32_t AHauteurLigne) {
    // The report frees its printables.
    auto* imprimable = new TImprimableListeEssai(FRapport, std::move(AListes), AHauteurLigne);
    imprimable->OptionsListe().FAvecTitre = false;
    return *imprimable;
  }

  std::vector<std::string> TousLesTextes() {
    std::vector<std::string> textes;
    for (int32_t page = 1; page <= FRapport.NumeroDernierePage(); ++page)
      for (std::string& texte : TextesPage(FRapport, page)) textes.push_back(std::move(texte));
    return textes;
  }

  TRapport FRapport;
  TCibleEssai FCible;
};

TEST_F(ImprimableListeTest, LesDocumentsChangentOuChangeLeDocumentDesListes) {
  TImprimableListeEssai& imprimable = Imprimable({{"A", 3}, {"A", 2}, {"B", 1}, {"C", 0}}, 1000);
  FRapport.GenererPages();
  // Every list takes its own pages; the empty one is never added.
  ASSERT_EQ(FRapport.NumeroDernierePage(), 3);
  EXPECT_THAT(TextesPage(FRapport, 1), ElementsAre("A 0", "A 1", "A 2"));
  EXPECT_THAT(TextesPage(FRapport, 2), ElementsAre("A 0", "A 1"));
  EXPECT_THAT(TextesPage(FRapport, 3), ElementsAre("B 0"));
  std::string nom;
  EXPECT_TRUE(imprimable.DebuteDocument(1, nom));
  EXPECT_EQ(nom, "A");
  EXPECT_FALSE(imprimable.DebuteDocument(2, nom));
  EXPECT_EQ(nom, "A");
  EXPECT_TRUE(imprimable.DebuteDocument(3, nom));
  EXPECT_EQ(nom, "B");
  EXPECT_FALSE(imprimable.DebuteDocument(4, nom));
  EXPECT_EQ(nom, "");
}

TEST_F(ImprimableListeTest, UneListeTropLonguePoursuitSurLaPageSuivante) {
  Imprimable({{"A", 9}}, 1000);
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 2);
  const size_t premiere = TextesPage(FRapport, 1).size();
  EXPECT_GT(premiere, 0u);
  EXPECT_EQ(premiere + TextesPage(FRapport, 2).size(), 9u);
  EXPECT_EQ(TextesPage(FRapport, 2).back(), "A 8");
}

TEST_F(ImprimableListeTest, UneLigneEnErreurEstSauteeEtLaListeContinue) {
  Imprimable({{"A", 4, {1}}}, 1000);
  FRapport.GenererPages();
  EXPECT_THAT(TousLesTextes(), ElementsAre("A 0", "A 2", "A 3"));
}

TEST_F(ImprimableListeTest, UnBlocQuiNePeutTenirLaLigneSuivanteEstConsommeVide) {
  // The second list shares the page: its block gets the room left, too small for one row.
  Imprimable({{"A", 6, {}, 0}, {"B", 2, {}, 0}}, 1000);
  FRapport.GenererPages();
  ASSERT_EQ(FRapport.NumeroDernierePage(), 2);
  EXPECT_THAT(TextesPage(FRapport, 1), Not(Contains("B 0")));
  EXPECT_EQ(TextesPage(FRapport, 2).front(), "B 0");
}

TEST_F(ImprimableListeTest, UnePageViergeTropPetitePourUneLigneArreteLImpression) {
  Imprimable({{"A", 1}}, 100000);
  try {
    FRapport.GenererPages();
    FAIL() << "pas d'exception";
  } catch (const EExceptionImpressionImpossibleEspace& erreur) {
    EXPECT_STREQ(erreur.what(), "Reduisez la police ou les marges");
  }
}

TEST_F(ImprimableListeTest, ChaqueBlocEstPeintEnBlancDixPixelsAuDelaDeSesBords) {
  Imprimable({{"A", 1}}, 1000);
  FRapport.GenererPages();
  const TSize taille = FRapport.DecoupageRegulierDeLaPage(1, 1, nullptr);
  const TPoint origine = FRapport.OriginePage();
  std::vector<std::string> remplissages;
  for (const std::string& appel : essai::JournalPage(FRapport, 1))
    if (appel.starts_with("Remplir ")) remplissages.push_back(appel);
  ASSERT_THAT(remplissages, Not(IsEmpty()));
  // The block starts below the page header (0.2 of the space under the title).
  const std::string& bloc = remplissages.back();
  EXPECT_THAT(bloc, ::testing::EndsWith(std::to_string(origine.X + taille.cx + 10) + "," +
                                        std::to_string(origine.Y + taille.cy + 10)))
      << bloc;
}

TEST_F(ImprimableListeTest, SansTitreNiEnteteLEnteteDePagePrendDeuxDixiemesDeLEspaceSousLeTitre) {
  TImprimableListeEssai& imprimable = Imprimable({{"A", 1}}, 1000);
  const int32_t espace = ConvertisseurUnites().CentimetresEnPixelsY(0.5);
  TBlocImpression bloc;
  essai::TCanvasEssai canvas(std::make_shared<essai::TypeJournal>());
  bloc.Reset(canvas, {0, 0, 4000, 4000});
  TPoint origine{0, 100};
  TSize taille{4000, 4000};
  imprimable.ImprimerEntete(bloc, origine, taille);
  EXPECT_EQ(origine.Y, 100 + ArrondiImp(espace * 0.2));
  EXPECT_EQ(taille.cy, 4000 - ArrondiImp(espace * 0.2));
  // Header lines: one row each, then the comment margin and a row of the space under the title.
  imprimable.FEntetes = {"Ligne 1", "Ligne 2"};
  origine = {0, 0};
  imprimable.ImprimerEntete(bloc, origine, taille);
  EXPECT_GT(origine.Y, 2 * imprimable.OptionsListe().HauteurLigneStd(0) + espace - 1);
  EXPECT_THAT(canvas.Journal(), Contains(::testing::HasSubstr("Ligne 2")));
}

TEST_F(ImprimableListeTest, LaPolicePropageeDonneSesMargesAuTexte) {
  TImprimableListeEssai& imprimable = Imprimable({}, 1000);
  TOptionsImprimableListe& options = imprimable.OptionsListe();
  options.FPolice = TPoliceImpression("Liberation Serif", 10, 4);
  imprimable.PropagerPolice();
  EXPECT_EQ(options.FRenduTitre.FPolice.FTailleSouhaitee, 13);
  EXPECT_EQ(options.FRenduTitre.FPolice.FNom, "Liberation Serif");
  EXPECT_EQ(options.FPoliceCommentaire.FTailleSouhaitee, 10);
  EXPECT_EQ(FRapport.Options().FPoliceEntete.FNom, "Liberation Serif");
  EXPECT_EQ(FRapport.Options().FPolicePied.FTailleSouhaitee, 10);
  EXPECT_NEAR(static_cast<double>(options.FMargesTexte.FValeurs[1]), 83 * 2.54 / 600 * 0.2, 1e-9);
}

TEST_F(ImprimableListeTest, LeTexteAjusteNeCompteJamaisPlusDeLignesQuIlNEnTientAuDepart) {
  TImprimableListeEssai& imprimable = Imprimable({}, 1000);
  imprimable.OptionsListe().FMargesTexte = TMarges(0, 0, 0, 0);
  essai::TCanvasEssai canvas(std::make_shared<essai::TypeJournal>());
  canvas.Font.Hauteur = -60;
  // Fixed metrics: a character is half its height wide; three lines fit at the starting font.
  const TRect rect{0, 0, 600, 180};
  EXPECT_EQ(imprimable.EcrireTexteAjusteSurPlusieursLignes(canvas, rect, true, true, true, "   "),
            1);
  EXPECT_EQ(imprimable.EcrireTexteAjusteSurPlusieursLignes(canvas, rect, true, true, true,
                                                           "mot mot mot mot mot mot"),
            2);
  const std::string mot(20, 'x');
  EXPECT_EQ(
      imprimable.EcrireTexteAjusteSurPlusieursLignes(
          canvas, rect, false, true, true, mot + " " + mot + " " + mot + " " + mot + " " + mot),
      3);
  EXPECT_EQ(canvas.Font.Hauteur, -60);
  EXPECT_THAT(canvas.Journal(), Contains(::testing::HasSubstr(mot)));
}

TEST_F(ImprimableListeTest, LaFenetreDEnveloppe) {
  const TRect fenetre = TImprimableListe::RectangleAdresseFormatEnveloppe();
  EXPECT_EQ(fenetre, (TRect{ConvertisseurUnites().CentimetresEnPixelsX(9),
                            ConvertisseurUnites().CentimetresEnPixelsY(3.5),
                            ConvertisseurUnites().CentimetresEnPixelsX(19),
                            ConvertisseurUnites().CentimetresEnPixelsY(8)}));
}

// The address goes left-aligned, line by line, inside the envelope window less 1 cm; the window
// is framed when asked, and a block that does not reach the window writes nothing.
TEST_F(ImprimableListeTest, LAdresseSEcritDansLaFenetreDEnveloppe) {
  TImprimableListeEssai& imprimable = Imprimable({}, 1000);
  imprimable.OptionsListe().FMargesTexte = TMarges(0, 0, 0, 0);
  essai::TCanvasEssai canvas(std::make_shared<essai::TypeJournal>());
  canvas.Font.Hauteur = -60;
  TBlocImpression bloc;
  bloc.Reset(canvas, {0, 0, 4963, 7019});
  const TypeInfosCoursImp adresse{{"M. et Mme PETIT", 0, impPosDebutLigne},
                                  {"12 rue des Lilas", 0, impPosDebutLigne},
                                  {"69003 LYON", 0, impPosDebutLigne}};
  imprimable.ImprimerAdresseFormatEnveloppe(bloc, adresse, true);
  const TRect fenetre = TImprimableListe::RectangleAdresseFormatEnveloppe();
  const int32_t gauche = fenetre.Left + ConvertisseurUnites().CentimetresEnPixelsX(1);
  std::vector<std::string> textes;
  for (const std::string& appel : canvas.Journal())
    if (appel.starts_with("Texte ")) textes.push_back(appel);
  ASSERT_EQ(textes.size(), 3u) << ::testing::PrintToString(canvas.Journal());
  for (const std::string& texte : textes)
    EXPECT_THAT(texte, ::testing::StartsWith("Texte " + std::to_string(gauche) + ","));
  EXPECT_THAT(textes[0], ::testing::HasSubstr("M. et Mme PETIT"));
  EXPECT_THAT(textes[2], ::testing::HasSubstr("69003 LYON"));
  const std::string cadre = "Trait " + std::to_string(fenetre.Left) + "," +
                            std::to_string(fenetre.Top) + " " + std::to_string(fenetre.Right) +
                            "," + std::to_string(fenetre.Top);
  EXPECT_THAT(canvas.Journal(), Contains(::testing::StartsWith(cadre)));

  essai::TCanvasEssai hors(std::make_shared<essai::TypeJournal>());
  bloc.Reset(hors, {0, fenetre.Bottom, 4963, 7019});
  imprimable.ImprimerAdresseFormatEnveloppe(bloc, adresse, true);
  EXPECT_THAT(hors.Journal(), IsEmpty());
}

}  // namespace
}  // namespace calvane
