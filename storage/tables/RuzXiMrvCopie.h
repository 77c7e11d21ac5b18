#pragma once

// A stored table whose record and in-memory row hold the same fields by
// name: both conversions copy them and refer to no other table.

#include "storage/tables/ConversionReferences.h"

namespace calvane {

template <class TXi, class TRuz>
class TRuzXiMrvCopie : public TRuzXiMrvGenerique<TXi, TRuz> {
 public:
  using TRuzXiMrvGenerique<TXi, TRuz>::TRuzXiMrvGenerique;
};

}  // namespace calvane
