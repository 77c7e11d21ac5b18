#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiGroupe;
struct TypeGroupe;

// The names of the groups.
class TRequetesVisuGroupe : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuGroupe, TRequetesVisu)

 public:
  explicit TRequetesVisuGroupe(TXiGroupe& AGroupes) : FGroupes(AGroupes) {}

  // The group's name, in square brackets with ACrochets.
  static std::string NomGroupeDe(const TypeGroupe& AGroupe, bool ACrochets);
  static std::string NomZAVGroupeDe(const TypeGroupe& AGroupe);
  // Empty for a missing group.
  std::string NomGroupe(uint32_t ANumero, bool ACrochets) const;
  std::string NomZAVGroupe(uint32_t ANumero) const;

 private:
  TXiGroupe& FGroupes;
};

}  // namespace calvane
