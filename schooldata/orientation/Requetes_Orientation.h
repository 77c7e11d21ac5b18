#pragma once

// The orientation query object of a school base: it joins the pupils'
// orientation lines to the pupil queries and answers nothing of its own yet.

#include "foundation/base/BaseXi.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"

namespace calvane {

class TRequetesOrientation : public TRequetesXi {
  CALVANE_CLASSE(TRequetesOrientation, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesOrientation(TXiOrientationEleve& AOrientations, TRequetesEleve& AEleves)
      : FOrientations(AOrientations), FEleves(AEleves) {}

 private:
  TXiOrientationEleve& FOrientations;
  TRequetesEleve& FEleves;
};

}  // namespace calvane
