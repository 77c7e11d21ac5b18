/*
 * Stores a web entry's result and reads it back; both directions must keep the same order of
 * fields, or the message is read from the wrong place.
 */
#include "sessions/saisie/ResultatSaisieHttp.h"

namespace calvane {

void TResultatSaisieHttp::Serialiser(IFormatter& AFormateur,
                                     const TCustomFormatSerialisation& AFormat) {
  TResultat::Serialiser(AFormateur, AFormat);
  AFormateur.EcrireString(FMessage);
}

void TResultatSaisieHttp::Deserialiser(IFormatter& AFormateur,
                                       const TCustomFormatSerialisation& AFormat) {
  TResultat::Deserialiser(AFormateur, AFormat);
  // Nothing of an earlier message stays in a reused object.
  FMessage.clear();
  AFormateur.LireString(FMessage);
}

void EnregistrerResultatSaisieHttp() {
  TObjetSerialisable::DeclarerMetaInfo<TResultatSaisieHttp>();
}

}  // namespace calvane
