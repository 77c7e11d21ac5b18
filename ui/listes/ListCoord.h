#pragma once

#include <cstdint>

#include "platform/erreurs/Exception.h"

namespace calvane {

// A cell of a list: column and row positions counted from 0, fixed ones included.
struct TListCoord {
  int32_t X = 0;
  int32_t Y = 0;
  bool operator==(const TListCoord&) const = default;
};

// Every refusal of a list.
CALVANE_EXCEPTION(EInvalidListOperation, Exception);

}  // namespace calvane
