#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

// A sorted set of date-times, compared exactly; a value (copies are independent).
class TypeEnsembleDateTime {
 public:
  // False when the date is already there.
  bool Add(TDateTime ADate);
  // Adds each date, in the given order.
  void AddNotSorted(std::span<const TDateTime> ADates);
  void Clear() { FItems.clear(); }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  bool Contient(TDateTime ADate) const;
  // The dates, ascending.
  const std::vector<TDateTime>& Items() const { return FItems; }

  friend bool operator==(const TypeEnsembleDateTime&, const TypeEnsembleDateTime&) = default;

 private:
  std::vector<TDateTime> FItems;
};

}  // namespace calvane
