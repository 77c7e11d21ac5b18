#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiDepartement;

// Holds the departments; no text of its own.
class TRequetesVisuDepartement : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuDepartement, TRequetesVisu)

 public:
  explicit TRequetesVisuDepartement(TXiDepartement& ADepartements) : FDepartements(ADepartements) {}
  TXiDepartement& Departements() const { return FDepartements; }

 private:
  TXiDepartement& FDepartements;
};

}  // namespace calvane
