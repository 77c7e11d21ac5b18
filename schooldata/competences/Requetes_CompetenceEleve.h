#pragma once

// One pupil's competence history: its questions come with the work on them; the base
// makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesCompetenceEleve : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCompetenceEleve, TRequetesXi)

 public:
  TRequetesCompetenceEleve() = default;
};

}  // namespace calvane
