#pragma once

// The table the base associates with each value of a kind, by the value's ordinal (null where
// a value has none): what a row number that the kind chooses the table of travels against.

#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

template <class Genre>
std::vector<const TXiClientServeur_*> TablesDuGenre(TBaseXi& ABase) {
  const std::vector<TXiClientServeur_*> tables = ABase.AssocParGenre().Tables(&InfoType<Genre>());
  return {tables.begin(), tables.end()};
}

}  // namespace calvane
