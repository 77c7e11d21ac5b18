#pragma once

// Questions over the forecast's services, classes and alignments.

#include <cstdint>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiClassePrev;
class TXiServicePrevisionnel;

class TRequetesPrevisionnels : public TRequetesXi {
  CALVANE_CLASSE(TRequetesPrevisionnels, TRequetesXi)

 public:
  // Keeps both tables for its whole life.
  TRequetesPrevisionnels(TXiServicePrevisionnel& AServices, TXiClassePrev& AClassesPrev)
      : FServices(AServices), FClassesPrev(AClassesPrev) {}

  // The level that the forecast classes of every service of the alignment
  // share; 0 when two differ, or when no service of it can be read.
  uint32_t NiveauCommunDAlignement(uint32_t AAlignement);

 private:
  TXiServicePrevisionnel& FServices;
  TXiClassePrev& FClassesPrev;
};

}  // namespace calvane
