/*
 * Checks that the list-printing options keep their creation values when a property set lacks their
 * keys, that writing and reading back carries the title and the two switches, and that the text
 * margins follow the font height. The tests fill public fields directly, go through LireProps,
 * EcrireProps or AdapterMargesTexte, then compare the fields.
 */
#include <gtest/gtest.h>

#include "printing/moteur/ImpressionDessin.h"
#include "printing/rapports/ImpressionOptionsListe.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {
namespace {

TEST(OptionsListeTest, UnEnsembleSansLesClesGardeLesValeursDeCreation) {
  TOptionsImprimableListe options;
  TProprietes props;
  // The set is empty, so this read finds no key and the values checked below must be those given
  // at construction.
  options.LireProps(props);
  EXPECT_TRUE(options.FAvecTitre);
  EXPECT_FALSE(options.FAutoriserSautPageAnticipe);
  EXPECT_EQ(options.FTitre, "");
  EXPECT_DOUBLE_EQ(static_cast<double>(options.FRenduTitre.FMargeTitre.FValeurs[1]), 0.5);
}

TEST(OptionsListeTest, LAllerRetourRestitueLeTitreEtLeSautMaisPasLesFacteurs) {
  TProprietes props;
  {
    TOptionsImprimableListe options;
    options.FTitre = "Liste des élèves";
    options.FAvecTitre = false;
    options.FAutoriserSautPageAnticipe = true;
    options.FGonflageMargeTexteHorizontal = 0.7;
    options.FGonflageMargeTexteVertical = 0.9;
    options.EcrireProps(props);
  }
  EXPECT_TRUE(props.ProprieteExiste("TitrePage.Titre"));
  TOptionsImprimableListe relues;
  relues.LireProps(props);
  EXPECT_EQ(relues.FTitre, "Liste des élèves");
  EXPECT_FALSE(relues.FAvecTitre);
  EXPECT_TRUE(relues.FAutoriserSautPageAnticipe);
  // The writer held 0.7 and 0.9, so 0.2 here shows that the two factors do not travel with the
  // properties: the reader keeps its own creation values.
  EXPECT_DOUBLE_EQ(static_cast<double>(relues.FGonflageMargeTexteHorizontal), 0.2);
  EXPECT_DOUBLE_EQ(static_cast<double>(relues.FGonflageMargeTexteVertical), 0.2);
}

TEST(OptionsListeTest, LesMargesDeTexteSuiventLaHauteurDeLaPolice) {
  // 600 dots per inch: 10 points are 83 pixels, 0.351 cm.
  const TConvertisseurUnitesImp convertisseur(TypeGenreHandleConvertisseur::ghcImprimante);
  TOptionsImprimableListe options;
  options.FPolice.FTailleSouhaitee = 10;
  options.FGonflageMargeTexteHorizontal = 0.5;
  options.AdapterMargesTexte(convertisseur);
  // A point is 1/72 inch: 10 × 600 / 72 = 83.3, cut to 83 whole pixels.
  const double hauteur = 83 * 2.54 / 600;
  EXPECT_EQ(options.FMargesTexte.FUnite, TypeUniteImp::impCentimetre);
  // Indices 0 and 2 use the horizontal factor set above (about 0.176 cm); 1 and 3 use the vertical
  // one, left at 0.2 (about 0.070 cm).
  EXPECT_NEAR(static_cast<double>(options.FMargesTexte.FValeurs[0]), hauteur * 0.5, 1e-9);
  EXPECT_NEAR(static_cast<double>(options.FMargesTexte.FValeurs[1]), hauteur * 0.2, 1e-9);
  EXPECT_NEAR(static_cast<double>(options.FMargesTexte.FValeurs[2]), hauteur * 0.5, 1e-9);
  EXPECT_NEAR(static_cast<double>(options.FMargesTexte.FValeurs[3]), hauteur * 0.2, 1e-9);
}

}  // namespace
}  // namespace calvane
