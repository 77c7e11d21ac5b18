#pragma once

#include "foundation/collections/Mapping.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

// Week sets have no order of their own here: the first is always the
// smaller, so a value index keeps the order of insertion and serves no lookup.
template <>
struct TOrdreMapping<TypeDomaine> {
  static int32_t Comparer(const TypeDomaine&, const TypeDomaine&) { return -1; }
};

using MappingCardinalDomaine = TMapping<uint32_t, TypeDomaine>;

}  // namespace calvane
