#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiGroupeGEP;

// The name of a group imported from the national structure files.
class TRequetesVisuGroupeGEP : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuGroupeGEP, TRequetesVisu)

 public:
  explicit TRequetesVisuGroupeGEP(TXiGroupeGEP& AGroupes) : FGroupes(AGroupes) {}

  // Empty for 0; any other number must be a group (EExceptionArticleInexistant).
  std::string Nom(uint32_t AGroupe) const;

 private:
  TXiGroupeGEP& FGroupes;
};

}  // namespace calvane
