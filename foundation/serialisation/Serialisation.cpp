/*
 * Entry points that dispatch to the format's virtual methods; the null test lives here because
 * those methods take the object by reference.
 */
#include "foundation/serialisation/Serialisation.h"

namespace calvane {

void Serialiser(const TCustomFormatSerialisation& AFormat, IInterface* AObjet,
                IFormatter& AFormateur) {
  if (AObjet) AFormat.SerialiserInterface(*AObjet, AFormateur);
}

void Deserialiser(const TCustomFormatSerialisation& AFormat, IInterface* AObjet,
                  IFormatter& AFormateur) {
  if (AObjet) AFormat.DeserialiserInterface(*AObjet, AFormateur);
}

}  // namespace calvane
