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
  virtual void SerialiserInterface(IInterface& AAObjet, IFormatter& AAFormateur) const = 0;
  virtual void DeserialiserInterface(IInterface& AAObjet, IFormatter& AAFormateur) const = 0;
};

// Hand the object to the format; a null object is skipped.
void Serialiser(const TCustomFormatSerialisation& AAFormat, IInterface* AAObjet,
                IFormatter& AAFormateur);
void Deserialiser(const TCustomFormatSerialisation& AAFormat, IInterface* AAObjet,
                  IFormatter& AAFormateur);

}  // namespace calvane
