/*
 * Gathers the values a new base starts with, as the member initializers of one structure.
 * RemplirParametresSelonPays returns a fresh copy, from which settings blocks take their defaults.
 */
#pragma once

#include <array>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

#include "foundation/temps/Duree.h"

namespace calvane {

// The enumeration is unscoped, so its names land directly in the namespace and must not clash with
// others there. The values run from 0 to 10, eleven in all, the size of TypeOptions; a new
// enumerator means looking at that size and at the default list too.
enum TypeGenreOption : uint8_t {
  Esthetique,
  Regroupement,
  TrouProf,
  TrouClasse,
  DemiHeureStupide,
  JourneeLibre,
  VoeuRessource,
  VoeuCours,
  RegroupementMatiere,
  CoursImpair,
  TrouQuinzaine
};
// Boost.Describe knows only the names listed here, so an enumerator added above must be repeated
// in this list to be seen by code that enumerates them.
BOOST_DESCRIBE_ENUM(TypeGenreOption, Esthetique, Regroupement, TrouProf, TrouClasse,
                    DemiHeureStupide, JourneeLibre, VoeuRessource, VoeuCours, RegroupementMatiere,
                    CoursImpair, TrouQuinzaine)
using TypeOptions = std::array<int32_t, 11>;
// Free half-days: morning, then afternoon, per grid day.
using TypeDemiJoursLibres = std::array<std::array<bool, 7>, 2>;

// These members share names with two enumerators but are separate weights: Regroupement is -10
// here.
struct TypeOptionsSecondairesEtalementCours {
  int32_t Regroupement = -10;
  int32_t JourneeLibre = -50;
  bool EtatCoche = true;
};

// The values a new base takes, for the product's country (France).
struct TypeParametresSelonPays {
  uint32_t PlacesParSequenceDef = 2;
  uint32_t SequencesParJourDef = 10;
  bool RegrouperAutourDemiPensionDef = false;
  bool CompterTrousAutourDPProfDef = true;
  bool CompterTrousAutourDPClasseDef = true;
  bool EtalerCoursSurSemaineDef = false;
  TypeOptions OptionsCalculDef = {10, 30, -10, -10, -200, 50, 15, 30, -20, -70, -30};
  int32_t TailleNumeroNationalEleve = 13;
  TypeDuree QuotiteProfesseurParDefautDef = TypeDuree(0.75);
  int32_t NombreSemainesParDefaut = 36;
  // The afternoons of days 2 and 5.
  TypeDemiJoursLibres JoursLibresDef = {{{false, false, false, false, false, false, false},
                                         {false, false, true, false, false, true, false}}};
  bool VerrouillageActifDef = false;
  // Of the 36 default weeks, 12 + 12 leave 12, and the 18 of NbSemainesS1 leave 18.
  int32_t NbSemainesT1 = 12;
  int32_t NbSemainesT2 = 12;
  int32_t NbSemainesS1 = 18;
  std::string IndicatifTelephoniqueDef = "+33";
  TypeOptionsSecondairesEtalementCours OptionsSecondairesEtalementCours;
};

inline TypeParametresSelonPays RemplirParametresSelonPays() {
  return {};
}

}  // namespace calvane
