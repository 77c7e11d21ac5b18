#pragma once

#include <cstdint>

#include "foundation/serialisation/AttributsRTTI.h"

namespace calvane {

// The string-representation registry: the type's DefaultStringRepr, or null
// (there is no default).
class TInfosGlobalesStringRepr
    : public TSingletonInfosGlobales<TInfosGlobalesStringRepr, TClassStringReprDecl> {
 public:
  static TClassStringReprDecl CalculerInfo(const TInfoType* AInfos, int32_t ATaille);
};

TClassStringReprDecl StringReprDuType(const TInfoType* AInfos, int32_t ATaille);

}  // namespace calvane
