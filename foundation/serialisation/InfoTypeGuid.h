#pragma once

// The description of TGUID as a record (its four fields in their wire order), for the
// interfaces that take a GUID parameter. Included by the sources that need it only.

#include <boost/describe/class.hpp>

#include "foundation/objet/Guid.h"
#include "foundation/serialisation/AttributsRTTI.h"
#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/InfoTypeRecord.h"

namespace calvane {

// An index on a GUID field orders its sixteen bytes as they lie in memory.
struct TComparerGUID : TComparerDecl {
  static TComparateur_ GetComparateur() { return &TBaseComparer::ComparerTGUID; }
};

template <>
struct AttributsRTTI<TGUID> {
  using DefaultComparer = TComparerGUID;
};

BOOST_DESCRIBE_STRUCT(TGUID, (), (D1, D2, D3, D4))

}  // namespace calvane
