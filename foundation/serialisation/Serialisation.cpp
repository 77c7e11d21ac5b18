#include "foundation/serialisation/Serialisation.h"

namespace calvane {

void Serialiser(const TCustomFormatSerialisation& aFormat, IInterface* aObjet,
                IFormatter& aFormateur) {
  if (aObjet) aFormat.SerialiserInterface(*aObjet, aFormateur);
}

void Deserialiser(const TCustomFormatSerialisation& aFormat, IInterface* aObjet,
                  IFormatter& aFormateur) {
  if (aObjet) aFormat.DeserialiserInterface(*aObjet, aFormateur);
}

}  // namespace calvane
