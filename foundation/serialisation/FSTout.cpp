#include "foundation/serialisation/FSTout.h"

#include "foundation/objet/ListeMetaInfo.h"

namespace calvane {

const TFSTout& TFSTout::Format() {
  static const TFSTout format;
  return format;
}

void TFSTout::SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const {
  if (TRef<IFSTout> objet = Interroger<IFSTout>(&AObjet)) objet->Serialiser(AFormateur, *this);
}

void TFSTout::DeserialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const {
  if (TRef<IFSTout> objet = Interroger<IFSTout>(&AObjet)) objet->Deserialiser(AFormateur, *this);
}

void EnregistrerFSTout() {
  TVerrouMetaInfo verrou;
  TSingletonMetaInfo::GetMetaInfo(IFSTout::IID, "IFSTout");
}

}  // namespace calvane
