#include "foundation/serialisation/Serialisation.h"

namespace calvane {

void Serialiser(const TCustomFormatSerialisation& AAFormat, IInterface* AAObjet,
                IFormatter& AAFormateur) {
  if (AAObjet) AAFormat.SerialiserInterface(*AAObjet, AAFormateur);
}

void Deserialiser(const TCustomFormatSerialisation& AAFormat, IInterface* AAObjet,
                  IFormatter& AAFormateur) {
  if (AAObjet) AAFormat.DeserialiserInterface(*AAObjet, AAFormateur);
}

}  // namespace calvane
