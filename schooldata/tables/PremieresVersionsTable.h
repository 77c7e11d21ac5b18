#pragma once

// The first base version that holds a stored table: one version for every
// product, or one per product named, a product not named reading the table
// at any version (an empty version).

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "foundation/serialisation/Version.h"

namespace calvane {

class TPremieresVersions {
 public:
  TPremieresVersions(TypeVersion ATous) : FTous(std::move(ATous)), FSelonProduit(false) {}
  TPremieresVersions(std::initializer_list<std::pair<uint8_t, TypeVersion>> AParProduit)
      : FParProduit(AParProduit), FSelonProduit(true) {}

  TypeVersion Pour(uint8_t AProduit) const {
    if (!FSelonProduit) return FTous;
    for (const auto& [produit, version] : FParProduit)
      if (produit == AProduit) return version;
    return TypeVersion{};
  }

 private:
  TypeVersion FTous;
  std::vector<std::pair<uint8_t, TypeVersion>> FParProduit;
  bool FSelonProduit;
};

}  // namespace calvane
