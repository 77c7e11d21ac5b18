#pragma once

// A set of 64-bit integers in signed order, kept ascending in one array; the
// pupil queries keep pairs of row numbers packed into one key in it.

#include <cstdint>

#include "schooldata/collections/EnsembleTrie.h"

namespace calvane {

class TypeEnsembleInt64 : public TEnsembleTrie<int64_t> {};

extern template class TEnsembleTrie<int64_t>;

}  // namespace calvane
