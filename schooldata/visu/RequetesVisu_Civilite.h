#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiCivilite;

// The civility texts of a school base ("M.", "Mme"...).
class TRequetesVisuCivilite : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuCivilite, TRequetesVisu)

 public:
  // Keeps the table; owns nothing.
  explicit TRequetesVisuCivilite(TXiCivilite& ACivilites) : FCivilites(ACivilites) {}

  // The civility's name; empty for 0 or a missing row.
  std::string Civilite(uint32_t ANumero) const;

 private:
  TXiCivilite& FCivilites;
};

}  // namespace calvane
