#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiProfession;
class TXiResponsable;

// The labels of the professions, and a guardian's.
class TRequetesVisuProfession : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuProfession, TRequetesVisu)

 public:
  TRequetesVisuProfession(TXiProfession& AProfessions, TXiResponsable& AResponsables)
      : FProfessions(AProfessions), FResponsables(AResponsables) {}

  // Empty for a missing profession.
  std::string LibelleLong(uint32_t AProfession) const;
  // Empty when the guardian or his profession is missing.
  std::string ProfessionDuResponsable(uint32_t AResponsable) const;

 private:
  TXiProfession& FProfessions;
  TXiResponsable& FResponsables;
};

}  // namespace calvane
