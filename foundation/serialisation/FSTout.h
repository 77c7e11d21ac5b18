#pragma once

#include "foundation/serialisation/Serialisation.h"

namespace calvane {

// An object that writes and reads all its fields itself.
struct IFSTout : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F6766612-2D48-4121-A057-46E58AF0585A}");
  virtual void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) = 0;
  virtual void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) = 0;
};

// The all-fields format: an object that supports IFSTout writes (reads) itself
// through it; any other object is skipped.
class TFSTout : public TCustomFormatSerialisation {
 public:
  static const TFSTout& Format();

  void SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
  void DeserialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const override;
};

// Start-up step of the unit: declares the meta-information of IFSTout under the
// name "IFSTout" (a second call declares nothing more).
void EnregistrerFSTout();

}  // namespace calvane
