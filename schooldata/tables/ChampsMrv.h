#pragma once

// Field types of the row records that need a description of their own: a week
// set (TypeDomaine) compares by its 64-bit word, as the indexes of periods and
// alternations order it, and is written as its eight bytes.

#include "foundation/serialisation/AttributsRTTI.h"
#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/BaseSerializer.h"
#include "foundation/temps/TypeDomaine.h"

namespace calvane {

struct TComparerDomaine : TComparerDecl {
  static int32_t Comparer(const void* AGauche, const void* ADroite);
  static TComparateur_ GetComparateur() { return &Comparer; }
};

struct TSerialiseurDomaine : TSerializerDecl {
  static int32_t Serialiser(TypeModeSerialisation AMode, void* AContenu,
                            IFormatterTypesSimples& AFormateur);
  static TSerialiseur_ GetSerialiseur() { return &Serialiser; }
};

template <>
struct AttributsRTTI<TypeDomaine> {
  using DefaultComparer = TComparerDomaine;
  using DefaultSerializer = TSerialiseurDomaine;
};

}  // namespace calvane
