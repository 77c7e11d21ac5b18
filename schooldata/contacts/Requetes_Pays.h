#pragma once

// The tables that the users of countries read together: countries and the
// people who point to one. No operation of its own.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiEleve;
class TXiEleveGEP;
class TXiPays;
class TXiProfesseur;
class TXiResponsable;

class TRequetesPays : public TRequetesXi {
  CALVANE_CLASSE(TRequetesPays, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesPays(TXiPays& APays, TXiEleve& AEleves, TXiEleveGEP& AElevesGEP,
                TXiResponsable& AResponsables, TXiProfesseur& AProfesseurs)
      : FPays(APays),
        FEleves(AEleves),
        FElevesGEP(AElevesGEP),
        FResponsables(AResponsables),
        FProfesseurs(AProfesseurs) {}

  TXiPays& Pays() const { return FPays; }
  TXiEleve& Eleves() const { return FEleves; }
  TXiEleveGEP& ElevesGEP() const { return FElevesGEP; }
  TXiResponsable& Responsables() const { return FResponsables; }
  TXiProfesseur& Professeurs() const { return FProfesseurs; }

 private:
  TXiPays& FPays;
  TXiEleve& FEleves;
  TXiEleveGEP& FElevesGEP;
  TXiResponsable& FResponsables;
  TXiProfesseur& FProfesseurs;
};

}  // namespace calvane
