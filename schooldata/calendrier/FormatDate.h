#pragma once

#include <string>
#include <string_view>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

// The date written in a display format, in French: "d" and "dd" the day
// (without or with a leading zero), "ddd" and "dddd" the short and long day
// name, "m" and "mm" the month, "mmm" and "mmmm" its short and long name, "yy"
// the year on two digits, "yyyy" on four; tokens are case-insensitive and any
// other character is copied.
std::string FormaterDate(std::string_view AFormat, TDateTime ADate);

}  // namespace calvane
