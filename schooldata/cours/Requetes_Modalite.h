#pragma once

// Whether a course modality means co-teaching, from its national counterpart.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/cours/TableMrv_Cours.h"

namespace calvane {

class TRequetesModalite : public TRequetesXi {
  CALVANE_CLASSE(TRequetesModalite, TRequetesXi)

 public:
  // Keeps the tables for its whole life and owns none.
  TRequetesModalite(TXiModalite& AModalites, TXiCours& ACours, TXiModaliteGEP& AModalitesGEP)
      : FModalites(AModalites), FCours(ACours), FModalitesGEP(AModalitesGEP) {}

  // The national modality of the same code, else the one of code "CG"; false
  // when neither exists or the modality is missing.
  bool CoEnseignementDeModalite(uint32_t ANumero);

 private:
  TXiModalite& FModalites;
  TXiCours& FCours;
  TXiModaliteGEP& FModalitesGEP;
};

}  // namespace calvane
