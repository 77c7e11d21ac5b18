#pragma once

#include <cstdint>

#include "foundation/serialisation/AttributsRTTI.h"

namespace calvane {

// Ready-made comparison functions. Each compares the two values it is given
// and answers -1, 0 or 1.
struct TBaseComparer {
  // One byte, unsigned.
  static int32_t ComparerAnsiChar(const void* a, const void* b);
  static int32_t ComparerBoolean(const void* a, const void* b);
  static int32_t ComparerByte(const void* a, const void* b);
  // Two bytes, unsigned.
  static int32_t ComparerChar(const void* a, const void* b);
  static int32_t ComparerWord(const void* a, const void* b);
  // Four bytes, unsigned and signed.
  static int32_t ComparerCardinal(const void* a, const void* b);
  static int32_t ComparerInteger(const void* a, const void* b);
  static int32_t ComparerLongInt(const void* a, const void* b);
  static int32_t ComparerInt64(const void* a, const void* b);
  // Object references, as unsigned addresses.
  static int32_t ComparerTObject(const void* a, const void* b);
  // 8-byte floats compared exactly.
  static int32_t ComparerDate(const void* a, const void* b);
  static int32_t ComparerDouble(const void* a, const void* b);
  // 8-byte floats, equal within max(1e-12, 1e-12 x the smaller magnitude).
  static int32_t ComparerReal(const void* a, const void* b);
  // 4-byte floats, with the same tolerance.
  static int32_t ComparerSingle(const void* a, const void* b);
  // Date-times by month only (year x 12 + month).
  static int32_t ComparerMois(const void* a, const void* b);
  // UTF-8 strings in the user's locale, case-sensitive / ignoring case.
  static int32_t ComparerString(const void* a, const void* b);
  static int32_t ComparerTexte(const void* a, const void* b);
  // Short strings: a length byte, then the characters in the ANSI code page.
  static int32_t ComparerShortString(const void* a, const void* b);
  static int32_t ComparerShortTexte(const void* a, const void* b);
  // 16-byte identifiers, byte by byte.
  static int32_t ComparerTGUID(const void* a, const void* b);
  // Byte arrays (std::vector<uint8_t>): shorter first, then byte by byte.
  static int32_t ComparerBlob(const void* a, const void* b);
};

// Base of the classes named by a DefaultComparer attribute.
struct TComparerDecl : TBaseComparer {};

// The comparer registry: the type's DefaultComparer when it has one, else a
// default by kind and size; null when no rule applies.
class TInfosGlobalesComparateurs
    : public TSingletonInfosGlobales<TInfosGlobalesComparateurs, TComparateur_> {
 public:
  static TComparateur_ CalculerInfo(const TInfoType* AInfos, int32_t ATaille);
};

TComparateur_ ComparateurDuType(const TInfoType* AInfos, int32_t ATaille);

}  // namespace calvane
