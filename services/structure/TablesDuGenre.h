#pragma once

// The table the base associates with each value of a kind, by the value's ordinal (null where
// a value has none): what a row number that the kind chooses the table of travels against.
// Read-only users (the proxies' article numbers) take the tables as const; the link services'
// descriptors take them as they are.

#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

template <class Genre, class Table = const TXiClientServeur_>
std::vector<Table*> TablesDuGenre(TBaseXi& ABase) {
  const std::vector<TXiClientServeur_*> tables = ABase.AssocParGenre().Tables(&InfoType<Genre>());
  return {tables.begin(), tables.end()};
}

}  // namespace calvane
