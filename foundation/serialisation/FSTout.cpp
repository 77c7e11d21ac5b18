#include "foundation/serialisation/FSTout.h"

#include "foundation/objet/ListeMetaInfo.h"

namespace calvane {

const TFSTout& TFSTout::Format() {
  static const TFSTout format;
  return format;
}

void TFSTout::SerialiserInterface(IInterface& AAObjet, IFormatter& AAFormateur) const {
  if (TRef<IFSTout> objet = Interroger<IFSTout>(&AAObjet)) objet->Serialiser(AAFormateur, *this);
}

void TFSTout::DeserialiserInterface(IInterface& AAObjet, IFormatter& AAFormateur) const {
  if (TRef<IFSTout> objet = Interroger<IFSTout>(&AAObjet)) objet->Deserialiser(AAFormateur, *this);
}

void EnregistrerFSTout() {
  TVerrouMetaInfo verrou;
  TSingletonMetaInfo::GetMetaInfo(IFSTout::IID, "IFSTout");
}

}  // namespace calvane
