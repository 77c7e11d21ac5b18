#pragma once

#include <string>

#include "schooldata/collections/Association.h"

namespace calvane {

// Texts (ordinal, case-sensitive) mapped to Cardinals, one value per key; the
// default given at creation means absent. Owns nothing.
class TAssociationStringCardinal : public TAssociation_BASE<std::string, uint32_t> {
 public:
  explicit TAssociationStringCardinal(uint32_t ADefaut, bool ALookupInverse = false)
      : TAssociation_BASE<std::string, uint32_t>(ADefaut, false, ALookupInverse) {}
};

}  // namespace calvane
