#pragma once

// The deletion settings of the timetable link and the base whose tables they
// concern. No operation of its own.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TBaseXi;
class TParametresDalvarin;

class TRequetesSuppressionArticleDalvarin : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSuppressionArticleDalvarin, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesSuppressionArticleDalvarin(TParametresDalvarin& AParametres, TBaseXi& ABase)
      : FParametres(AParametres), FBase(ABase) {}

  TParametresDalvarin& Parametres() const { return FParametres; }
  TBaseXi& Base() const { return FBase; }

 private:
  TParametresDalvarin& FParametres;
  TBaseXi& FBase;
};

}  // namespace calvane
