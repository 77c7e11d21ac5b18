/*
 * Instantiates the 64-bit tree that the header declares extern.
 */
#include "schooldata/collections/RedBlackTree.h"

namespace calvane {

template class TRedBlackTree<int64_t>;

}  // namespace calvane
