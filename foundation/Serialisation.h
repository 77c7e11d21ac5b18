#pragma once

#include "foundation/Interface.h"

namespace calvane {

struct IFormatter;

// A format class decides which fields of an object a formatter writes and reads
// (all of them, only what a memory estimate needs, what a rollback needs...).
// Format classes hold no state: pass a temporary, as in
// `formateur.EcrireObjet(objet, TFSTout{})`.
class TCustomFormatSerialisation {
 public:
  virtual void SerialiserInterface(IInterface* objet, IFormatter& formateur) const = 0;
  virtual void DeserialiserInterface(IInterface* objet, IFormatter& formateur) const = 0;

 protected:
  ~TCustomFormatSerialisation() = default;
};

// Writes (reads) the fields of any object in the given format; an object that
// implements no interface is skipped.
template <class T>
void Serialiser(const TCustomFormatSerialisation& format, T* objet, IFormatter& formateur) {
  if (IInterface* i = dynamic_cast<IInterface*>(objet)) format.SerialiserInterface(i, formateur);
}
template <class T>
void Deserialiser(const TCustomFormatSerialisation& format, T* objet, IFormatter& formateur) {
  if (IInterface* i = dynamic_cast<IInterface*>(objet)) format.DeserialiserInterface(i, formateur);
}

}  // namespace calvane
