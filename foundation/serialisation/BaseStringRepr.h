#pragma once

#include <cstdint>

#include "foundation/serialisation/AttributsRTTI.h"

namespace calvane {

// The string-representation registry: the type's DefaultStringRepr, or null
// (there is no default).
class TInfosGlobalesStringRepr
    : public TSingletonInfosGlobales<TInfosGlobalesStringRepr, TClassStringReprDecl> {
 public:
  static TClassStringReprDecl CalculerInfo(const TInfoType* infos, int32_t taille);
};

TClassStringReprDecl StringReprDuType(const TInfoType* infos, int32_t taille);

}  // namespace calvane
