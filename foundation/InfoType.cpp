#include "foundation/InfoType.h"

#include <array>

namespace calvane {

std::string_view NomGenre(TypeGenre genre) {
  static constexpr std::array<std::string_view, 22> noms{
      "tkUnknown", "tkInteger",  "tkChar",    "tkEnumeration", "tkFloat",   "tkString",
      "tkSet",     "tkClass",    "tkMethod",  "tkWChar",       "tkLString", "tkWString",
      "tkVariant", "tkArray",    "tkRecord",  "tkInterface",   "tkInt64",   "tkDynArray",
      "tkUString", "tkClassRef", "tkPointer", "tkProcedure"};
  const auto i = static_cast<size_t>(genre);
  return i < noms.size() ? noms[i] : noms[0];
}

int32_t TailleOrdinal(TypeOrdinal ordinal) {
  switch (ordinal) {
    case TypeOrdinal::otSByte:
    case TypeOrdinal::otUByte:
      return 1;
    case TypeOrdinal::otSWord:
    case TypeOrdinal::otUWord:
      return 2;
    case TypeOrdinal::otSLong:
    case TypeOrdinal::otULong:
      return 4;
  }
  return 4;
}

}  // namespace calvane
