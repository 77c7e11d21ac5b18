/*
 * Checks how a violation quantity is added, removed and written as text. The quantity is a plain
 * block of integers, and the diagnostic passed with it decides how many are used and whether they
 * are numbers or a set of bits.
 */
#include <gtest/gtest.h>

#include <string>

#include "timetable/violations/QuantiteViolation.h"

namespace calvane {
namespace {

// A quantity whose integers count up from APremier.
TypeQuantiteViolation Suite(int32_t APremier) {
  // Each integer gets a different value, so one that is added to or read from the wrong position
  // shows up. kTaille is in bytes, hence the division by 4.
  TypeQuantiteViolation quantite;
  for (size_t i = 0; i < TypeQuantiteViolation::kTaille / 4; ++i)
    quantite.SetEntier(i, APremier + static_cast<int32_t>(i));
  return quantite;
}

TEST(QuantiteViolation, EachDiagnosticSumsItsOwnFormAndTheOthersStayAsTheyAre) {
  struct {
    TypeDiagnostic Diagnostic;
    // Number of leading integers that are summed; those after them must keep their value, and 0
    // means that the diagnostic has nothing to sum.
    size_t EntiersSommes;
  } cas[] = {
      {DiagMaximumHoraireRessourceJourneeAB, 1},
      {DiagSuccessionMatiere, 1},
      {DiagMaximumHoraireMatiereMatinQ, 1},
      {DiagPoidsPedagogiquesSoir, 1},
      {DiagSitesIncompatiblesDureeTrajet, 1},
      {DiagPicOccupation, 1},
      {DiagOrdreHebdo, 1},
      {DiagEnchainementImposeDemiJournee, 1},
      {DiagPlageHoraireGarantie, 21},
      {DiagDemiJourneeTravaillee, 21},
      {DiagJoursEcourtesGarantis, 14},
      {DiagAucun, 0},
      {DiagRecreation, 0},
      {DiagIndisponibiliteSoupleCours, 0},
      {DiagSitesIncompatiblesNbTransitionsJour, 0},
      {DiagOccupe, 0},
      {DiagOccupeVerrouilleDure, 0},
      {DiagHorsGrille, 0},
      {DiagConseilOccupeFF, 0},
  };
  const TypeQuantiteViolation depart = Suite(100);
  const TypeQuantiteViolation ajout = Suite(1);
  // With 14 integers summed, the one at index 13 goes from 113 to 113 + 14 = 127, while index 14
  // stays at 114. Removing the same quantity must restore the start exactly.
  for (const auto& c : cas) {
    TypeQuantiteViolation somme = depart;
    AjouterQuantiteViolation(c.Diagnostic, ajout, somme);
    for (size_t i = 0; i < TypeQuantiteViolation::kTaille / 4; ++i)
      EXPECT_EQ(somme.Entier(i), depart.Entier(i) + (i < c.EntiersSommes ? ajout.Entier(i) : 0))
          << static_cast<int>(c.Diagnostic) << " entier " << i;
    RetirerQuantiteViolation(c.Diagnostic, ajout, somme);
    EXPECT_EQ(somme, depart) << static_cast<int>(c.Diagnostic);
  }
}

// Adding is a union: 0101 with 0110 gives 0111, where a sum would give 1011. Removing clears the
// given bits and leaves 0001, not the initial 0101, since the shared bit is lost. Removal is thus
// no inverse of addition for this form.
TEST(QuantiteViolation, LunchServicesAreASet) {
  TypeQuantiteViolation quantite, autre;
  quantite.SetEntier(0, 0b0101);
  autre.SetEntier(0, 0b0110);
  AjouterQuantiteViolation(DiagDemiPensionPasDeService, autre, quantite);
  EXPECT_EQ(quantite.Entier(0), 0b0111);
  RetirerQuantiteViolation(DiagDemiPensionPasDeService, autre, quantite);
  EXPECT_EQ(quantite.Entier(0), 0b0001);
}

TEST(QuantiteViolation, TheTextFollowsTheDiagnosticsForm) {
  TypeQuantiteViolation services;
  // Bits 0, 2 and 11 are written as their numbers with no separator, which gives "[0211]".
  services.SetEntier(0, (1 << 0) | (1 << 2) | (1 << 11));
  // Single-number forms print the first integer and ignore the rest. The per-day forms print seven
  // groups of three or two integers, each closed by a slash, the last included. A diagnostic
  // without a form gives an empty text even when the integers are not zero.
  struct {
    TypeDiagnostic Diagnostic;
    TypeQuantiteViolation Quantite;
    std::string Texte;
  } cas[] = {
      {DiagMaximumHoraireRessourceSoirQ, Suite(7), "7"},
      {DiagOrdreHebdo, Suite(-2), "-2"},
      {DiagPlageHoraireGarantie, Suite(0), "0.1.2/3.4.5/6.7.8/9.10.11/12.13.14/15.16.17/18.19.20/"},
      {DiagJoursEcourtesGarantis, Suite(0), "0.1/2.3/4.5/6.7/8.9/10.11/12.13/"},
      {DiagDemiPensionPasDeService, services, "[0211]"},
      {DiagDemiPensionPasDeService, TypeQuantiteViolation{}, "[]"},
      {DiagOccupe, Suite(5), ""},
      {DiagVoeuCours, Suite(5), ""},
  };
  for (const auto& c : cas)
    EXPECT_EQ(QuantiteViolationEnChaine(c.Diagnostic, c.Quantite), c.Texte)
        << static_cast<int>(c.Diagnostic);
}

}  // namespace
}  // namespace calvane
