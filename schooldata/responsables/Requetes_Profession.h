#pragma once

// Professions and the guardians, national-database guardians included, who
// hold one. No operation of its own.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiProfession;
class TXiResponsable;
class TXiResponsableGEP;

class TRequetesProfession : public TRequetesXi {
  CALVANE_CLASSE(TRequetesProfession, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesProfession(TXiProfession& AProfessions, TXiResponsableGEP& AResponsablesGEP,
                      TXiResponsable& AResponsables)
      : FProfessions(AProfessions),
        FResponsablesGEP(AResponsablesGEP),
        FResponsables(AResponsables) {}

  TXiProfession& Professions() const { return FProfessions; }
  TXiResponsableGEP& ResponsablesGEP() const { return FResponsablesGEP; }
  TXiResponsable& Responsables() const { return FResponsables; }

 private:
  TXiProfession& FProfessions;
  TXiResponsableGEP& FResponsablesGEP;
  TXiResponsable& FResponsables;
};

}  // namespace calvane
