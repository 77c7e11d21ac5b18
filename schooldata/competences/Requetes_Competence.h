#pragma once

// Competences across classes, groups and services: its questions come with the work on them; the
// base makes it in its place already.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesCompetence : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCompetence, TRequetesXi)

 public:
  TRequetesCompetence() = default;
};

}  // namespace calvane
