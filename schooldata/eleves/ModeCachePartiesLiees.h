#pragma once

// Which structures keep the answers of the linked-parts test: the sorted sets,
// the trees, both, or none (the cache is off). A product option chooses it.

#include <cstdint>

#include <boost/describe/enum.hpp>

#include "foundation/collections/Ensemble.h"

namespace calvane {

enum TypeModeCachePartieLiee : uint8_t { cCacheEnsemble, cCacheArbre };
BOOST_DESCRIBE_ENUM(TypeModeCachePartieLiee, cCacheEnsemble, cCacheArbre)
using TypeModeCachePartiesLiees = TEnsemble<TypeModeCachePartieLiee>;

}  // namespace calvane
