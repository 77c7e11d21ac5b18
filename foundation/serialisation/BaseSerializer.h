#pragma once

#include <cstdint>

#include "foundation/serialisation/AttributsRTTI.h"

namespace calvane {

// Ready-made serialisation functions: mSerialise writes the value with the
// formatter's write operation, mDeserialise reads it back; each answers the
// formatter's byte count (or -1 in the non-raising error mode).
struct TBaseSerialiseur {
  static int32_t SerialiserBool(TypeModeSerialisation AMode, void* AContenu,
                                IFormatterTypesSimples& AFormateur);
  static int32_t SerialiserChar(TypeModeSerialisation AMode, void* AContenu,
                                IFormatterTypesSimples& AFormateur);
  static int32_t SerialiserInteger(TypeModeSerialisation AMode, void* AContenu,
                                   IFormatterTypesSimples& AFormateur);
  static int32_t SerialiserWord(TypeModeSerialisation AMode, void* AContenu,
                                IFormatterTypesSimples& AFormateur);
  static int32_t SerialiserCardinal(TypeModeSerialisation AMode, void* AContenu,
                                    IFormatterTypesSimples& AFormateur);
  static int32_t SerialiserReal(TypeModeSerialisation AMode, void* AContenu,
                                IFormatterTypesSimples& AFormateur);
  static int32_t SerialiserTDateTime(TypeModeSerialisation AMode, void* AContenu,
                                     IFormatterTypesSimples& AFormateur);
  static int32_t SerialiserString(TypeModeSerialisation AMode, void* AContenu,
                                  IFormatterTypesSimples& AFormateur);
  // A stored row's text (TChaineCompacte, TChaineRare), as the formatter's string.
  static int32_t SerialiserChaineCompacte(TypeModeSerialisation AMode, void* AContenu,
                                          IFormatterTypesSimples& AFormateur);
  static int32_t SerialiserChaineRare(TypeModeSerialisation AMode, void* AContenu,
                                      IFormatterTypesSimples& AFormateur);
  static int32_t SerialiserShortString(TypeModeSerialisation AMode, void* AContenu,
                                       IFormatterTypesSimples& AFormateur);

  // The default format of narrower values: integers travel as 4 bytes and
  // floats as 8, but are read from and stored into the field's own width.
  static int32_t SerialiserShortIntEnLongInt(TypeModeSerialisation AMode, void* AContenu,
                                             IFormatterTypesSimples& AFormateur);
  static int32_t SerialiserByteEnLongInt(TypeModeSerialisation AMode, void* AContenu,
                                         IFormatterTypesSimples& AFormateur);
  static int32_t SerialiserSmallIntEnLongInt(TypeModeSerialisation AMode, void* AContenu,
                                             IFormatterTypesSimples& AFormateur);
  static int32_t SerialiserWordEnLongInt(TypeModeSerialisation AMode, void* AContenu,
                                         IFormatterTypesSimples& AFormateur);
  static int32_t SerialiserSingleEnReal(TypeModeSerialisation AMode, void* AContenu,
                                        IFormatterTypesSimples& AFormateur);
  // A one-byte character travels as a 16-bit character.
  static int32_t SerialiserAnsiChar(TypeModeSerialisation AMode, void* AContenu,
                                    IFormatterTypesSimples& AFormateur);
};

// Base of the classes named by a DefaultSerializer attribute.
struct TSerializerDecl : TBaseSerialiseur {};

// The serialiser registry: the type's DefaultSerializer when it has one, else a
// default by kind; null when the type is not serialisable.
class TInfosGlobalesSerialiseurs
    : public TSingletonInfosGlobales<TInfosGlobalesSerialiseurs, TSerialiseur_> {
 public:
  static TSerialiseur_ CalculerInfo(const TInfoType* AInfos, int32_t ATaille);
};

TSerialiseur_ SerialiseurDuType(const TInfoType* AInfos, int32_t ATaille);

}  // namespace calvane
