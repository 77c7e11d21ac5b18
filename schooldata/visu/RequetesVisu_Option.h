#pragma once

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiOption;

// The label of an option: its three parts joined by " - ".
class TRequetesVisuOption : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuOption, TRequetesVisu)

 public:
  explicit TRequetesVisuOption(TXiOption& AOptions) : FOptions(AOptions) {}

  // The first part as it is, each other one after " - " when not empty;
  // empty for a missing option.
  std::string Libelle(uint32_t AOption) const;

 private:
  TXiOption& FOptions;
};

}  // namespace calvane
