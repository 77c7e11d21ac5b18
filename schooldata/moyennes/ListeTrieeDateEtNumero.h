#pragma once

// Row numbers paired with a date, sorted by the date in chronological or
// reverse order; pairs of equal dates keep no particular order.

#include <cstdint>
#include <vector>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

struct TypeDateEtNumero {
  TDateTime LaDate = 0;
  uint32_t LeNumero = 0;
};

class TListeTrieeDateEtNumero {
 public:
  explicit TListeTrieeDateEtNumero(bool AParOrdreChronologique)
      : FParOrdreChronologique(AParOrdreChronologique) {}

  void Add(TDateTime ADate, uint32_t ANumero) { FItems.push_back({ADate, ANumero}); }
  void Sort();
  // Negative when the first comes first, 0 for equal dates.
  int32_t Comparer(const TypeDateEtNumero& APremier, const TypeDateEtNumero& ASecond) const;

  size_t Count() const { return FItems.size(); }
  const TypeDateEtNumero& operator[](size_t AIndice) const { return FItems[AIndice]; }
  std::vector<TypeDateEtNumero>::const_iterator begin() const { return FItems.begin(); }
  std::vector<TypeDateEtNumero>::const_iterator end() const { return FItems.end(); }

 private:
  bool FParOrdreChronologique;
  std::vector<TypeDateEtNumero> FItems;
};

}  // namespace calvane
