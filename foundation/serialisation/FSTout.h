#pragma once

#include "foundation/serialisation/Serialisation.h"

namespace calvane {

// An object that writes and reads all its fields itself.
struct IFSTout : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{F6766612-2D48-4121-A057-46E58AF0585A}");
  virtual void Serialiser(IFormatter& AAFormateur, const TCustomFormatSerialisation& AAFormat) = 0;
  virtual void Deserialiser(IFormatter& AAFormateur,
                            const TCustomFormatSerialisation& AAFormat) = 0;
};

// The all-fields format: an object that supports IFSTout writes (reads) itself
// through it; any other object is skipped.
class TFSTout : public TCustomFormatSerialisation {
 public:
  static const TFSTout& Format();

  void SerialiserInterface(IInterface& AAObjet, IFormatter& AAFormateur) const override;
  void DeserialiserInterface(IInterface& AAObjet, IFormatter& AAFormateur) const override;
};

// Start-up step of the unit: declares the meta-information of IFSTout under the
// name "IFSTout" (a second call declares nothing more).
void EnregistrerFSTout();

}  // namespace calvane
