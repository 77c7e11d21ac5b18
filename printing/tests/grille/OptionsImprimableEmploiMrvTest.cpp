/*
 * Checks how the timetable print options travel through a TProprietes set: what reading an empty
 * set gives, and what survives EcrireProps followed by LireProps on a second object. The options
 * of the course renderer, reached through RenduCoursMrv(), go through the same set. Three switches
 * are deliberately set before writing and expected to be false after reading, since they do not
 * belong to the stored state.
 */
#include <gtest/gtest.h>

#include <string>

#include "printing/grille/scolaire/OptionsImprimableEmploiMrv.h"
#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {
namespace {

TEST(OptionsImprimableEmploiMrv, AnEmptySetLeavesTheDefaults) {
  TOptionsImprimableEmploiMrv options;
  // No key is present, so each value checked below is what remains when its property is missing.
  options.LireProps(TProprietes());
  EXPECT_EQ(options.FCouleurCours, impCouleurFondMatiere);
  EXPECT_EQ(options.FNbTranchesParGrille, 10);
  EXPECT_FALSE(options.FOptimiserNbTranchesParPage);
  EXPECT_EQ(options.FNombreGrilleX, 1);
  EXPECT_EQ(options.FNombreGrilleY, 1);
  EXPECT_EQ(options.FGrilleAImprimer, impUneGrillePourDomaine);
  EXPECT_EQ(options.FInfosComplementaires.Infos, 0);
  EXPECT_EQ(options.FInfosComplementaires.FormatNomProf, 0b0110);
  EXPECT_EQ(options.FInfosComplementaires.FormatNomEqPed, 0b0110);
  EXPECT_FALSE(options.FAvecCoursAnnules);
  EXPECT_EQ(options.FSubstitutionFichiers, 0);
  EXPECT_TRUE(options.RenduCoursMrv().FMatiere.Actif);
}

TEST(OptionsImprimableEmploiMrv, WrittenOptionsReadBackAndTheCallersSwitchesAreNotStored) {
  TOptionsImprimableEmploiMrv ecrites;
  // Values that also appear in the test above differ here from their defaults, so a key skipped on
  // writing or reading shows up. FNombreGrilleX and FNombreGrilleY differ from each other too,
  // which exposes a swap.
  ecrites.FCouleurCours = impCouleurTexteSite;
  ecrites.FNbTranchesParGrille = 4;
  ecrites.FOptimiserNbTranchesParPage = true;
  ecrites.FNombreGrilleX = 2;
  ecrites.FNombreGrilleY = 3;
  ecrites.FGrilleAImprimer = impUneGrilleParPeriode;
  ecrites.FAvecCoursAnnules = true;
  ecrites.FSaufRecouvrement = true;
  ecrites.FSaufRecouvrementPartiel = true;
  ecrites.FAvecCoursGAEV = true;
  ecrites.FEstZAVParQuinzaine = true;
  // Bits 0, 8 and 15 are set, so a value cut down to its low byte would come back as 1.
  ecrites.FInfosComplementaires.Infos = 0x8101;
  ecrites.FInfosComplementaires.FormatNomProf = 0b10001;
  ecrites.FInfosComplementaires.FormatNomEqPed = 0b1000;
  ecrites.FImprimerEmploisModifies = true;
  ecrites.FSubstitutionFichiers = 0b10;
  // This switch and the next two must not reach the set, unlike FEstZAVParQuinzaine above, which
  // is stored.
  ecrites.FEstZAVParSemaine = true;
  ecrites.FEstUneTrancheParSemaine = true;
  ecrites.FEstPublicationHTML = true;
  ecrites.RenduCoursMrv().FMemo.Activer(true);
  TProprietes proprietes;
  ecrites.EcrireProps(proprietes);
  // The key keeps the name it had when the tranches were rows.
  EXPECT_TRUE(proprietes.ProprieteExiste("OptimiserNbLignesParPage"));
  EXPECT_FALSE(proprietes.ProprieteExiste("OptimiserNbTranchesParPage"));

  // A fresh object, so the values written can arrive only through the properties.
  TOptionsImprimableEmploiMrv lues;
  lues.LireProps(proprietes);
  EXPECT_EQ(lues.FCouleurCours, impCouleurTexteSite);
  EXPECT_EQ(lues.FNbTranchesParGrille, 4);
  EXPECT_TRUE(lues.FOptimiserNbTranchesParPage);
  EXPECT_EQ(lues.FNombreGrilleX, 2);
  EXPECT_EQ(lues.FNombreGrilleY, 3);
  EXPECT_EQ(lues.FGrilleAImprimer, impUneGrilleParPeriode);
  EXPECT_TRUE(lues.FAvecCoursAnnules);
  EXPECT_TRUE(lues.FSaufRecouvrement);
  EXPECT_TRUE(lues.FSaufRecouvrementPartiel);
  EXPECT_TRUE(lues.FAvecCoursGAEV);
  EXPECT_TRUE(lues.FEstZAVParQuinzaine);
  EXPECT_EQ(lues.FInfosComplementaires.Infos, 0x8101);
  EXPECT_EQ(lues.FInfosComplementaires.FormatNomProf, 0b10001);
  EXPECT_EQ(lues.FInfosComplementaires.FormatNomEqPed, 0b1000);
  EXPECT_TRUE(lues.FImprimerEmploisModifies);
  EXPECT_EQ(lues.FSubstitutionFichiers, 0b10);
  EXPECT_TRUE(lues.RenduCoursMrv().FMemo.Actif);
  // True in the written object: a true here would mean the switch had leaked into the stored
  // properties.
  EXPECT_FALSE(lues.FEstZAVParSemaine);
  EXPECT_FALSE(lues.FEstUneTrancheParSemaine);
  EXPECT_FALSE(lues.FEstPublicationHTML);
}

}  // namespace
}  // namespace calvane
