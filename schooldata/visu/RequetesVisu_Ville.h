#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiDepartement;
class TXiVille;

// The towns with their departments.
class TRequetesVisuVille : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuVille, TRequetesVisu)

 public:
  TRequetesVisuVille(TXiVille& AVilles, TXiDepartement& ADepartements)
      : FVilles(AVilles), FDepartements(ADepartements) {}

  // A three-character code starting with "0" loses it (075 gives 75).
  static std::string CodeDepartementCourt(std::string_view ACode);
  // "Town (75)", or the town alone without a live department; empty for a
  // missing town.
  std::string VilleEtDepartement(uint32_t ANumero) const;

 private:
  TXiVille& FVilles;
  TXiDepartement& FDepartements;
};

}  // namespace calvane
