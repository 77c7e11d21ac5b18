#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiDomaineProfessionnel;

// The labels of the professional domains.
class TRequetesVisuDomaineProfessionnel : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuDomaineProfessionnel, TRequetesVisu)

 public:
  explicit TRequetesVisuDomaineProfessionnel(TXiDomaineProfessionnel& ADomaines)
      : FDomaines(ADomaines) {}

  // Empty for a missing domain.
  std::string LibelleDomaine(uint32_t ANumero) const;

 private:
  TXiDomaineProfessionnel& FDomaines;
};

}  // namespace calvane
