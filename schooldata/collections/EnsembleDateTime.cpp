/*
 * Keeps dates ascending and distinct in one array, the order both binary searches depend on.
 */
#include "schooldata/collections/EnsembleDateTime.h"

#include <algorithm>

namespace calvane {

bool TypeEnsembleDateTime::Add(TDateTime ADate) {
  // Dates arriving in ascending order are appended without a search.
  if (FItems.empty() || ADate > FItems.back()) {
    FItems.push_back(ADate);
    return true;
  }
  auto position = std::lower_bound(FItems.begin(), FItems.end(), ADate);
  // An equal date leaves the set untouched.
  if (position != FItems.end() && *position == ADate) return false;
  FItems.insert(position, ADate);
  return true;
}

void TypeEnsembleDateTime::AddNotSorted(std::span<const TDateTime> ADates) {
  for (TDateTime date : ADates) Add(date);
}

bool TypeEnsembleDateTime::Contient(TDateTime ADate) const {
  return std::binary_search(FItems.begin(), FItems.end(), ADate);
}

}  // namespace calvane
