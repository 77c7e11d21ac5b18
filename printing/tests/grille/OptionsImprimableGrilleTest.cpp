/*
 * Checks how the print options of a timetable grid and their course rendering are written to a
 * property set and read back. The round-trip tests fill one object, call EcrireProps, then
 * LireProps on a freshly built second object, and compare fields, so a field that is not persisted
 * shows up as the reader's own value. Other tests hand LireProps a set built key by key to show
 * which keys count and which stored values are refused. The rest check small rules on the objects
 * themselves, such as the floor on pen widths.
 */
#include <gtest/gtest.h>

#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/scolaire/RenduCoursMRV.h"
#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {
namespace {

std::unique_ptr<TOptionsImprimableGrille> OptionsGrille() {
  // The options take ownership of the rendering. Each call builds a new pair, so a writer and a
  // reader in the same test share nothing but the property set.
  return std::make_unique<TOptionsImprimableGrille>(std::make_unique<TRenduCoursMRV>());
}

TEST(OptionsImprimableGrille, AnEmptySetKeepsEveryDefault) {
  auto options = OptionsGrille();
  // Set before reading: the set has no key for this field, so LireProps must leave the 4 where it
  // is.
  options->FNbGrillesMaxParPage = 4;
  options->LireProps(TProprietes());
  EXPECT_EQ(options->FNbGrillesMaxParPage, 4);
  EXPECT_EQ(options->FRenduGrille->FJoursUtiles, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(options->FPreciserLaQuinzaine);
  EXPECT_EQ(options->FFiltreCours, Filtre(impAvecClassePourClasse));
}

TEST(OptionsImprimableGrille, OnlyTheSevenFirstDayKeysAreRead) {
  struct Cas {
    // The position is the number at the end of the key, the day is the value stored under it.
    std::vector<std::pair<int, int>> Cles;  // position, day
    std::vector<int32_t> Jours;
  };
  // Positions run from 0 to 6 and may have gaps: keys 0 and 6 give {4, 1}, in the order of the
  // positions and not of the days. Positions 7 and 9 are out of range, so the third case reads no
  // day at all and falls back to the whole week.
  const Cas cas[] = {
      {{{3, 2}}, {2}},
      {{{0, 4}, {6, 1}}, {4, 1}},
      {{{7, 5}, {9, 6}}, {0, 1, 2, 3, 4, 5, 6}},
  };
  for (const Cas& c : cas) {
    TProprietes proprietes;
    for (const auto& [position, jour] : c.Cles)
      proprietes.Ajouter("RenduGrille.JoursUtiles.iJour" + std::to_string(position), jour);
    auto options = OptionsGrille();
    // A list that no case expects. It shows that the days read replace the list instead of adding
    // to it, and that the whole week is put back when no key is usable.
    options->FRenduGrille->FJoursUtiles = {5};
    options->LireProps(proprietes);
    EXPECT_EQ(options->FRenduGrille->FJoursUtiles, c.Jours);
  }
}

TEST(OptionsImprimableGrille, WrittenOptionsReadBackAndTheHourFontStaysTheReaders) {
  auto ecrites = OptionsGrille();
  ecrites->FNbGrillesMaxParPage = 3;
  ecrites->FIgnorerGrillesVides = true;
  ecrites->FHorairesAffiches = impHorairesParSequence;
  // The positions are a bit mask, one bit per position: bits 0 and 1 together read back as 3.
  ecrites->FPositionsHoraire = (1 << impPosNormal) | (1 << impPosInverse);
  ecrites->FRenduGrille->FHeureDebut = 2;
  ecrites->FRenduGrille->FHeureFin = 8;
  ecrites->FRenduGrille->FJoursUtiles = {1, 3};
  ecrites->FRenduGrille->FHorairesEnLignes = false;
  ecrites->FRenduGrille->FCouleurCoursUni = 0x123456;
  ecrites->FRenduGrille->FDisponibilites = 1 << impVoeu;
  ecrites->FPiedGrilles = "pied";
  ecrites->FPoliceTranches = TPoliceImpression("Courier", 9, 6);
  ecrites->FLargeurMaxTranche = 2.5;
  ecrites->FPreciserLaQuinzaine = false;
  ecrites->FLegendePriorite = true;
  ecrites->FFiltreCours = Filtre(impFusionCoursIdentiques) | Filtre(impAvecGroupePourClasse);
  // Differs on purpose from what the reader is expected to hold: after LireProps the hour font is
  // still Arial 7, unlike FPoliceTranches, which comes back as Courier 9 with a minimum of 6.
  ecrites->FPoliceHoraires = TPoliceImpression("Courier", 11, 9);
  TProprietes proprietes;
  ecrites->EcrireProps(proprietes);
  // The exact key is checked because a round trip alone would pass with any name used on both
  // sides.
  EXPECT_TRUE(proprietes.ProprieteExiste("PreciserLaQuinzaine2"));

  auto lues = OptionsGrille();
  lues->LireProps(proprietes);
  EXPECT_EQ(lues->FNbGrillesMaxParPage, 3);
  EXPECT_TRUE(lues->FIgnorerGrillesVides);
  EXPECT_EQ(lues->FHorairesAffiches, impHorairesParSequence);
  EXPECT_EQ(lues->FPositionsHoraire, 3);
  EXPECT_EQ(lues->FRenduGrille->FHeureDebut, 2);
  EXPECT_EQ(lues->FRenduGrille->FHeureFin, 8);
  EXPECT_EQ(lues->FRenduGrille->FJoursUtiles, (std::vector<int32_t>{1, 3}));
  EXPECT_FALSE(lues->FRenduGrille->FHorairesEnLignes);
  EXPECT_EQ(lues->FRenduGrille->FCouleurCoursUni, 0x123456);
  EXPECT_EQ(lues->FRenduGrille->FDisponibilites, 1 << impVoeu);
  EXPECT_EQ(lues->FPiedGrilles, "pied");
  EXPECT_EQ(lues->FPoliceTranches.FNom, "Courier");
  EXPECT_EQ(lues->FPoliceTranches.FTailleSouhaitee, 9);
  EXPECT_EQ(lues->FPoliceTranches.FTailleMin, 6);
  EXPECT_DOUBLE_EQ(static_cast<double>(lues->FLargeurMaxTranche), 2.5);
  EXPECT_FALSE(lues->FPreciserLaQuinzaine);
  EXPECT_TRUE(lues->AvecLegendePriorite());
  EXPECT_EQ(lues->FFiltreCours, ecrites->FFiltreCours);
  EXPECT_EQ(lues->FPoliceHoraires.FNom, "Arial");
  EXPECT_EQ(lues->FPoliceHoraires.FTailleSouhaitee, 7);
}

TEST(OptionsImprimableGrille, TrancheLabelsGoWithDatesDayByDay) {
  auto options = OptionsGrille();
  EXPECT_TRUE(options->AvecLesLibellesTranches());
  options->FDatesJourParJour = true;
  EXPECT_FALSE(options->AvecLesLibellesTranches());
}

TEST(OptionsImprimableGrille, PenWidthsAreNeverBelowOnePixel) {
  TRenduGrille rendu;
  // Both 0 and 0.0001 mm convert to less than one pixel and are raised to 1, so the line still
  // prints. The half-board pen keeps its default width and must come out wider than that floor.
  rendu.FPenWidthMMRecreation = 0;
  rendu.FPenWidthMMJourSemaine = 0.0001;
  EXPECT_EQ(rendu.PenWidthRecreation(), 1);
  EXPECT_EQ(rendu.PenWidthJourSemaine(), 1);
  EXPECT_GT(rendu.PenWidthDemiPension(), 1) << "0.4 mm at the converter's resolution";
}

TEST(RenduCoursMRV, WrittenRenderingReadsBackWithDefaultStyles) {
  TRenduCoursMRV ecrit;
  ecrit.FMatiere.Activer(false);
  // Italic on the writer, bold expected on the reader: only the active flag of an element goes
  // through the properties.
  ecrit.FMatiere.SetStyle(fsItalic);
  ecrit.FRenduMatiere = 1 << TRenduCoursMRV::impAffCode;
  ecrit.FMemo.Activer(true);
  ecrit.FAvecSiteTous = false;
  ecrit.FRenduEleve = 1 << TRenduCoursMRV::impAffPersCivilite;
  ecrit.MettreRenduClasseGroupePartie(TRenduCoursMRV::impAffAucunePartie, true);
  // Elements 0 and 12 are exchanged, which takes both calls: after the first one alone, 12 would
  // stand twice in the order and 0 nowhere.
  ecrit.FOrdreContenu->SetElement(0, 12);
  ecrit.FOrdreContenu->SetElement(12, 0);
  TProprietes proprietes;
  ecrit.EcrireProps(proprietes);

  TRenduCoursMRV lu;
  lu.LireProps(proprietes);
  EXPECT_FALSE(lu.FMatiere.Actif);
  EXPECT_EQ(lu.FMatiere.Style, fsBold) << "styles are not persisted";
  EXPECT_EQ(lu.FRenduMatiere, 1 << TRenduCoursMRV::impAffCode);
  EXPECT_TRUE(lu.FMemo.Actif);
  EXPECT_FALSE(lu.FAvecSiteTous);
  EXPECT_EQ(lu.FRenduEleve, 1 << TRenduCoursMRV::impAffPersCivilite);
  EXPECT_EQ(lu.FRenduClasseGroupePartie, 1 << TRenduCoursMRV::impAffAucunePartie);
  EXPECT_EQ(lu.FOrdreContenu->GetElement(0), 12);
  EXPECT_EQ(lu.FOrdreContenu->GetElement(12), 0);
}

TEST(RenduCoursMRV, AStoredOrderOfAnotherLengthOrWithAHoleIsIgnored) {
  // With -1 the set holds 21 elements, one too few. With 7 it holds positions 0 to 21 except 7.
  for (const int32_t manquant : {-1, 7}) {
    TProprietes proprietes;
    const int32_t longueur = manquant < 0 ? 21 : 22;
    proprietes.Ajouter("OrdreContenu", std::make_unique<TProprietes>());
    // The stored order is reversed, and 21 - i never equals i, so a single element taken from it
    // would break the expected order 0, 1, 2 and so on.
    for (int32_t i = 0; i < longueur; ++i)
      if (i != manquant) proprietes.Ajouter("OrdreContenu.Elt_" + std::to_string(i), 21 - i);
    // Brings the set with the hole back to 22 entries, so counting entries is not enough to refuse
    // it.
    if (manquant >= 0) proprietes.Ajouter("OrdreContenu.Autre", 0);
    TRenduCoursMRV rendu;
    rendu.LireProps(proprietes);
    for (int32_t i = 0; i < TRenduCoursMRV::KNombreElementsContenu; ++i)
      EXPECT_EQ(rendu.FOrdreContenu->GetElement(i), i) << manquant;
  }
}

TEST(RenduCoursMRV, MettreRenduProfAddsAndRemovesOneForm) {
  TRenduCoursMRV rendu;
  // The teacher's forms are a bit mask that starts with the name alone. Adding the first name
  // keeps that bit, and removing the name then leaves the first name.
  rendu.MettreRenduProf(TRenduCoursMRV::impAffProfPrenom, true);
  EXPECT_EQ(rendu.FRenduProf,
            (1 << TRenduCoursMRV::impAffProfNom) | (1 << TRenduCoursMRV::impAffProfPrenom));
  rendu.MettreRenduProf(TRenduCoursMRV::impAffProfNom, false);
  EXPECT_EQ(rendu.FRenduProf, 1 << TRenduCoursMRV::impAffProfPrenom);
}

}  // namespace
}  // namespace calvane
