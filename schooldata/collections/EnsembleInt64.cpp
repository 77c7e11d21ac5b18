/*
 * Instantiates the 64-bit set that the header declares extern.
 */
#include "schooldata/collections/EnsembleInt64.h"

namespace calvane {

template class TEnsembleTrie<int64_t>;

}  // namespace calvane
