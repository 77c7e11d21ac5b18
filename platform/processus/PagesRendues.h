#pragma once

// Memory that a reader has gone past, given back to the system before it is freed: a block read
// once from its start to its end holds only the pages ahead of the reading.

#include <cstddef>

namespace calvane {

// Gives back to the system the whole pages lying within [ADebut, AFin): the process no longer
// holds them resident, and they read as zero afterwards; the bytes of the pages that the range
// only partly covers stay as they are. For memory the caller owns and does not read again
// before freeing it (its allocator keeps nothing inside the block it handed out). Answers the
// end of the last page given back, ADebut when none was: the start of the next range to give.
const char* RendrePagesEntieres(const char* ADebut, const char* AFin);

}  // namespace calvane
