#pragma once

// The index of a table whose key is exactly the given fields, in order, found
// among the table's hooks: what sorts the names of a formatter's lists as the
// table sorts them.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"

namespace calvane {

class TCustomXi;
class TIndexComparaison_;

// Null when the table has no such index.
TIndexComparaison_* IndexSurChampsVisu(const TCustomXi& AXi,
                                       std::initializer_list<std::string_view> AChamps);

// The numbers of the set in the order of that index (repeats kept); in number order when the
// table has no such index.
std::vector<uint32_t> NumerosTriesVisu(const TCustomXi& AXi,
                                       std::initializer_list<std::string_view> AChamps,
                                       const TypeEnsembleCardinal& ANumeros);

}  // namespace calvane
