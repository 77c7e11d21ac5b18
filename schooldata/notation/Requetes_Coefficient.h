#pragma once

// The general coefficient that applies to a grading service for a period, a
// coefficient set or a teacher's simulation.

#include <cstdint>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiCoefficientGeneral;
class TXiPeriodeNotation;
class TXiService;

class TRequetesCoefficient : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCoefficient, TRequetesXi)

 public:
  // The weight of a service without a row of its own.
  static constexpr uint16_t kCoefficientParDefaut = 256;
  // The weight answered when the class shares of a group service disagree.
  static constexpr uint16_t kCoefficientsDiscordants = 0xFFFF;

  // Keeps every reference for its whole life and owns none.
  TRequetesCoefficient(TXiService& AServices, TXiPeriodeNotation& APeriodes,
                       TXiCoefficientGeneral& ACoefficients)
      : FServices(AServices), FPeriodes(APeriodes), FCoefficients(ACoefficients) {}

  // Coefficients of the official periods are kept against the first term:
  // true for it and for a period of the school's own.
  bool EstPeriodeAdmise(uint32_t APeriode) const;
  // The coefficient row of a service, 0 when none. AUnique turns false only
  // when the class shares of a group service find different rows.
  uint32_t ChercherCoefficientGeneral(uint32_t AService, uint32_t ASimulation, bool& AUnique,
                                      uint32_t APeriode, uint32_t AJeu);
  // The row's weight; without a row, the default weight, or
  // kCoefficientsDiscordants when the shares disagree.
  uint16_t CoefficientDuService(uint32_t AService, uint32_t ASimulation, uint32_t APeriode,
                                uint32_t AJeu);

 private:
  TXiService& FServices;
  TXiPeriodeNotation& FPeriodes;
  TXiCoefficientGeneral& FCoefficients;
};

}  // namespace calvane
