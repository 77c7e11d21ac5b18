#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiLienParente;

// The labels of the kinship links.
class TRequetesVisuLienParente : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuLienParente, TRequetesVisu)

 public:
  explicit TRequetesVisuLienParente(TXiLienParente& ALiens) : FLiens(ALiens) {}

  // Empty for a missing link.
  std::string LibelleLong(uint32_t ALien) const;

 private:
  TXiLienParente& FLiens;
};

}  // namespace calvane
