#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiPays;

// The names of the countries.
class TRequetesVisuPays : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuPays, TRequetesVisu)

 public:
  explicit TRequetesVisuPays(TXiPays& APays) : FPays(APays) {}

  // Empty for a missing country.
  std::string Pays(uint32_t ANumero) const;

 private:
  TXiPays& FPays;
};

}  // namespace calvane
