#pragma once

#include "foundation/objet/Interface.h"

namespace calvane {

struct IFormatter;

// Base of the serialisation formats: a format decides how an object is written to
// and read from a formatter. Formats hold no state and are used through their
// single instance, as class references would be.
class TCustomFormatSerialisation {
 public:
  virtual ~TCustomFormatSerialisation() = default;
  virtual void SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const = 0;
  virtual void DeserialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const = 0;
};

// Hand the object to the format; a null object is skipped.
void Serialiser(const TCustomFormatSerialisation& AFormat, IInterface* AObjet,
                IFormatter& AFormateur);
void Deserialiser(const TCustomFormatSerialisation& AFormat, IInterface* AObjet,
                  IFormatter& AFormateur);

}  // namespace calvane
