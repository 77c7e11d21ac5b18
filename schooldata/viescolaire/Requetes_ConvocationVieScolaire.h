#pragma once

// School-life convocations and the events they summon for. No operation of
// its own.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiConvocationVieScolaire;
class TXiConvocationVieScolaireEvenement;

class TRequetesConvocationVieScolaire : public TRequetesXi {
  CALVANE_CLASSE(TRequetesConvocationVieScolaire, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesConvocationVieScolaire(TXiConvocationVieScolaire& AConvocations,
                                  TXiConvocationVieScolaireEvenement& AEvenements)
      : FConvocations(AConvocations), FEvenements(AEvenements) {}

  TXiConvocationVieScolaire& Convocations() const { return FConvocations; }
  TXiConvocationVieScolaireEvenement& Evenements() const { return FEvenements; }

 private:
  TXiConvocationVieScolaire& FConvocations;
  TXiConvocationVieScolaireEvenement& FEvenements;
};

}  // namespace calvane
