#include "foundation/serialisation/FSTout.h"

#include "foundation/objet/ListeMetaInfo.h"

namespace calvane {

const TFSTout& TFSTout::Format() {
  static const TFSTout format;
  return format;
}

void TFSTout::SerialiserInterface(IInterface& aObjet, IFormatter& aFormateur) const {
  if (TRef<IFSTout> objet = Interroger<IFSTout>(&aObjet)) objet->Serialiser(aFormateur, *this);
}

void TFSTout::DeserialiserInterface(IInterface& aObjet, IFormatter& aFormateur) const {
  if (TRef<IFSTout> objet = Interroger<IFSTout>(&aObjet)) objet->Deserialiser(aFormateur, *this);
}

void EnregistrerFSTout() {
  TVerrouMetaInfo verrou;
  TSingletonMetaInfo::GetMetaInfo(IFSTout::IID, "IFSTout");
}

}  // namespace calvane
