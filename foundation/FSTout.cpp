#include "foundation/FSTout.h"

namespace calvane {

void TFSTout::SerialiserInterface(IInterface* objet, IFormatter& formateur) const {
  if (TRef<IFSTout> tout = Interroger<IFSTout>(objet)) tout->Serialiser(formateur);
}

void TFSTout::DeserialiserInterface(IInterface* objet, IFormatter& formateur) const {
  if (TRef<IFSTout> tout = Interroger<IFSTout>(objet)) tout->Deserialiser(formateur);
}

}  // namespace calvane
