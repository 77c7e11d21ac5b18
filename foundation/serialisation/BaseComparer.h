#pragma once

#include <cstdint>

#include "foundation/serialisation/AttributsRTTI.h"

namespace calvane {

// Ready-made comparison functions. Each compares the two values it is given
// and answers -1, 0 or 1.
struct TBaseComparer {
  // One byte, unsigned.
  static int32_t ComparerAnsiChar(const void* AGauche, const void* ADroite);
  static int32_t ComparerBoolean(const void* AGauche, const void* ADroite);
  static int32_t ComparerByte(const void* AGauche, const void* ADroite);
  // Two bytes, unsigned.
  static int32_t ComparerChar(const void* AGauche, const void* ADroite);
  static int32_t ComparerWord(const void* AGauche, const void* ADroite);
  // Four bytes, unsigned and signed.
  static int32_t ComparerCardinal(const void* AGauche, const void* ADroite);
  static int32_t ComparerInteger(const void* AGauche, const void* ADroite);
  static int32_t ComparerLongInt(const void* AGauche, const void* ADroite);
  static int32_t ComparerInt64(const void* AGauche, const void* ADroite);
  // Object references, as unsigned addresses.
  static int32_t ComparerTObject(const void* AGauche, const void* ADroite);
  // 8-byte floats compared exactly.
  static int32_t ComparerDate(const void* AGauche, const void* ADroite);
  static int32_t ComparerDouble(const void* AGauche, const void* ADroite);
  // 8-byte floats, equal within max(1e-12, 1e-12 x the smaller magnitude).
  static int32_t ComparerReal(const void* AGauche, const void* ADroite);
  // 4-byte floats, with the same tolerance.
  static int32_t ComparerSingle(const void* AGauche, const void* ADroite);
  // Date-times by month only (year x 12 + month).
  static int32_t ComparerMois(const void* AGauche, const void* ADroite);
  // UTF-8 strings in the user's locale, case-sensitive / ignoring case.
  static int32_t ComparerString(const void* AGauche, const void* ADroite);
  static int32_t ComparerTexte(const void* AGauche, const void* ADroite);
  // The same ignoring case over a stored row's texts (TChaineCompacte, TChaineRare).
  static int32_t ComparerTexteCompacte(const void* AGauche, const void* ADroite);
  static int32_t ComparerTexteRare(const void* AGauche, const void* ADroite);
  // Short strings: a length byte, then the characters in the ANSI code page.
  static int32_t ComparerShortString(const void* AGauche, const void* ADroite);
  static int32_t ComparerShortTexte(const void* AGauche, const void* ADroite);
  // 16-byte identifiers, byte by byte.
  static int32_t ComparerTGUID(const void* AGauche, const void* ADroite);
  // Byte arrays (std::vector<uint8_t>): shorter first, then byte by byte.
  static int32_t ComparerBlob(const void* AGauche, const void* ADroite);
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
