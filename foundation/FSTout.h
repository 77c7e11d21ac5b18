#pragma once

#include "foundation/Serialisation.h"

namespace calvane {

// Implemented by objects that write and read all their own fields.
struct IFSTout : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F6766612-2D48-4121-A057-46E58AF0585A}");
  virtual void Serialiser(IFormatter& formateur) = 0;
  virtual void Deserialiser(IFormatter& formateur) = 0;
};

// The all-fields format: an object that implements IFSTout writes (reads) itself
// with its own operations; any other object is skipped.
class TFSTout : public TCustomFormatSerialisation {
 public:
  void SerialiserInterface(IInterface* objet, IFormatter& formateur) const override;
  void DeserialiserInterface(IInterface* objet, IFormatter& formateur) const override;
};

}  // namespace calvane
