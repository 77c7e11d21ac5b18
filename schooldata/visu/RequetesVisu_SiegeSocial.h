#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesVisuCoordonnees;
class TXiCompagnieAssurance;
class TXiSiegeSocial;

// The head-office formatter of the base: it holds the head offices, the
// insurance companies and the contact-details formatter and offers no text of
// its own.
class TRequetesVisuSiegeSocial : public TRequetesXi {
  CALVANE_CLASSE(TRequetesVisuSiegeSocial, TRequetesXi)

 public:
  TRequetesVisuSiegeSocial(TXiSiegeSocial& ASieges, TXiCompagnieAssurance& ACompagnies,
                           const TRequetesVisuCoordonnees& ACoordonnees)
      : FSieges(ASieges), FCompagnies(ACompagnies), FCoordonnees(ACoordonnees) {}

 private:
  [[maybe_unused]] TXiSiegeSocial& FSieges;
  [[maybe_unused]] TXiCompagnieAssurance& FCompagnies;
  [[maybe_unused]] const TRequetesVisuCoordonnees& FCoordonnees;
};

}  // namespace calvane
