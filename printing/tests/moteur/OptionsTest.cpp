/*
 * Checks the printing options as plain data and as property sets. Some tests set fields on an
 * options object and ask it for a derived answer, such as a bounded size, the presence of a page
 * header or a text margin in pixels. The others pass values through TProprietes: one object writes
 * its set, a second one reads it, and the fields must come out equal. The report test goes one
 * level further, since the report writes its own options and those of the printable attached to it
 * into one tree.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/moteur/ImpressionOptions.h"
#include "printing/tests/RapportEssai.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {
namespace {

TEST(OptionsImpressionTest, UnEnsembleQuiNeDonneQueLeNomGardeLesTailles) {
  TPoliceImpression police("Arial", 11, 4);
  TProprietes props;
  props.Ajouter("Nom", "Calibri");
  // The set names the font but gives neither size, so 11 and 4 from the constructor must survive
  // the read. A key that is absent means "unchanged", not zero.
  police.LireProps(props);
  EXPECT_EQ(police.FNom, "Calibri");
  EXPECT_EQ(police.FTailleSouhaitee, 11);
  EXPECT_EQ(police.FTailleMin, 4);
}

TEST(OptionsImpressionTest, LaTaillePersonnaliseeEstBornee) {
  TRenduImage rendu;
  rendu.SetTailleDocumentPersonnaliseX(5000);
  rendu.SetTailleDocumentPersonnaliseY(100);
  // Width and height have different bounds: 5000 comes down to 3000 as a width and 100 goes up to
  // 300 as a height. Below, 10 passes as a width and 9000 as a height, so neither limit applies to
  // the other axis.
  EXPECT_EQ(rendu.FTailleDocumentPersonnalise, (TSize{3000, 300}));
  rendu.SetTailleDocumentPersonnaliseX(10);
  rendu.SetTailleDocumentPersonnaliseY(9000);
  EXPECT_EQ(rendu.FTailleDocumentPersonnalise, (TSize{10, 9000}));
}

TEST(OptionsImpressionTest, UnEnTeteNExisteQuAvecUnePartieQuiSEcrit) {
  // Date, page number or logo is enough alone. The base and the school count only when their flag
  // is set and their text holds more than blanks: the first row has the base flag with a blank
  // name, the second has the school flag with blank text, and both give no header.
  const struct {
    bool Date, Page, Logo, Base;
    const char* NomBase;
    bool Etablissement;
    const char* Gauche;
    bool Present;
  } cas[] = {{false, false, false, true, " \t ", false, "Collège", false},
             {false, false, false, false, "base", true, "  ", false},
             {false, false, false, true, "base", false, "", true},
             {false, false, false, false, "", true, "Collège", true},
             {true, false, false, false, "", false, "", true},
             {false, true, false, false, "", false, "", true},
             {false, false, true, false, "", false, "", true}};
  for (const auto& un : cas) {
    TOptionsRapport options;
    options.FAvecDate = un.Date;
    options.FAvecPage = un.Page;
    options.FAvecLogo = un.Logo;
    options.FAvecBase = un.Base;
    options.FNomBase = un.NomBase;
    options.FAvecEtablissement = un.Etablissement;
    options.FEnteteGauche = un.Gauche;
    EXPECT_EQ(options.EnTetePagePresente(), un.Present) << un.NomBase << "|" << un.Gauche;
  }
}

TEST(OptionsImpressionTest, LaPlusPetiteMargeDeTexteVautAuMoinsUnPixel) {
  TOptionsImprimable options;
  // 0.04 cm at 600 dots per inch: 9 pixels, three quarters of it 6.
  EXPECT_EQ(options.MiniMargeTexteEnPixels(), 6);
  // Three quarters of zero pixels would be zero, so the result is raised to 1.
  options.FMargesTexte = TMarges(0, 0, 0, 0);
  EXPECT_EQ(options.MiniMargeTexteEnPixels(), 1);
}

TEST(OptionsImpressionTest, LesOptionsDuRapportEtDesImprimablesFontLAllerRetour) {
  TProprietes props;
  {
    TRapport rapport;
    // Building the printable on the report is what attaches it: nothing else here links the two,
    // yet it is written under "Imprimable1".
    auto* imprimable = new essai::TImprimableEssai(rapport, {});
    TOptionsRapport& options = rapport.Options();
    options.FOrientation = TPrinterOrientation::poPortrait;
    options.FAvecBase = true;
    options.FAvecDate = false;
    options.FLogoIdent = 7;
    options.FMargesPage.FValeurs[1] = 2.5;
    options.FPied = {"ligne 1", "ligne 2"};
    options.FPolicePied.FNom = "Times New Roman";
    imprimable->Options().FGestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    imprimable->Options().FPolice.FTailleSouhaitee = 14;
    ASSERT_TRUE(rapport.EcrireOptions(props));
  }
  EXPECT_TRUE(props.ProprieteExiste("OptionsRapport"));
  EXPECT_TRUE(props.ProprieteExiste("Imprimable1.OptionsImprimable"));
  TRapport relu;
  // The second report needs its printable before the read, because the values go into the
  // printable already attached and are checked through this pointer.
  auto* imprimable = new essai::TImprimableEssai(relu, {});
  ASSERT_TRUE(relu.LireOptions(props));
  const TOptionsRapport& options = relu.Options();
  EXPECT_EQ(options.FOrientation, TPrinterOrientation::poPortrait);
  EXPECT_TRUE(options.FAvecBase);
  EXPECT_FALSE(options.FAvecDate);
  EXPECT_EQ(options.FLogoIdent, 7u);
  EXPECT_DOUBLE_EQ(static_cast<double>(options.FMargesPage.FValeurs[1]), 2.5);
  EXPECT_THAT(options.FPied, ::testing::ElementsAre("ligne 1", "ligne 2"));
  EXPECT_EQ(options.FPolicePied.FNom, "Times New Roman");
  EXPECT_EQ(imprimable->Options().FGestionRenvois, TypeGestionRenvoisImp::impRenvoisApresPage);
  EXPECT_EQ(imprimable->Options().FPolice.FTailleSouhaitee, 14);
  // A missing set is an error of the property file.
  TProprietes incomplet;
  // The report's set is there but empty, and that is enough to make the read throw.
  incomplet.Ajouter("OptionsRapport", TypeValeurProp(std::make_unique<TProprietes>()));
  EXPECT_THROW(relu.LireOptions(incomplet), Exception);
}

TEST(OptionsImpressionTest, LeMotDePassePDFNEstJamaisEcritEnClair) {
  TOptionsCiblePDF options;
  options.FPDFMdp = "Secret du bulletin";
  options.FPDFProtegeParMdp = true;
  TProprietes props;
  options.EcrireProps(props);
  // The default is an empty string, so a password that was not written at all fails the next check
  // instead of passing the search for "Secret".
  const std::string stocke = props.Get("PDFMdP", std::string());
  EXPECT_FALSE(stocke.empty());
  EXPECT_EQ(stocke.find("Secret"), std::string::npos);
  TOptionsCiblePDF relues;
  relues.LireProps(props);
  EXPECT_EQ(relues.FPDFMdp, "Secret du bulletin");
  EXPECT_TRUE(relues.FPDFProtegeParMdp);
  // An older set holds it in clear; it is still read.
  TProprietes ancien;
  ancien.Ajouter("PDFMdP", "en clair");
  relues.LireProps(ancien);
  EXPECT_EQ(relues.FPDFMdp, "en clair");
}

}  // namespace
}  // namespace calvane
