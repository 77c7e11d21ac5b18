#pragma once

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiAutorisationProfesseur;

// The profiles formatter of the base: it holds the teacher-authorisation table and offers no text
// of its own.
class TRequetesVisuProfils : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuProfils, TRequetesVisu)

 public:
  explicit TRequetesVisuProfils(TXiAutorisationProfesseur& AAutorisations)
      : FAutorisations(AAutorisations) {}

 private:
  [[maybe_unused]] TXiAutorisationProfesseur& FAutorisations;
};

}  // namespace calvane
