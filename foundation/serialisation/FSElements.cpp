#include "foundation/serialisation/FSElements.h"

namespace calvane {

const TFSElements& TFSElements::Format() {
  static const TFSElements format;
  return format;
}

void TFSElements::SerialiserInterface(IInterface& aObjet, IFormatter& aFormateur) const {
  if (TRef<IFSElements> objet = Interroger<IFSElements>(&aObjet))
    objet->SerialiserElements(aFormateur, *this);
  else
    TFSTout::SerialiserInterface(aObjet, aFormateur);
}

void TFSElements::DeserialiserInterface(IInterface& aObjet, IFormatter& aFormateur) const {
  if (TRef<IFSElements> objet = Interroger<IFSElements>(&aObjet))
    objet->DeserialiserElements(aFormateur, *this);
  else
    TFSTout::DeserialiserInterface(aObjet, aFormateur);
}

const TFSRollbackTransaction& TFSRollbackTransaction::Format() {
  static const TFSRollbackTransaction format;
  return format;
}

void TFSRollbackTransaction::SerialiserInterface(IInterface& aObjet, IFormatter& aFormateur) const {
  if (TRef<IFSRollbackTransaction> objet = Interroger<IFSRollbackTransaction>(&aObjet))
    objet->SerialiserRollback(aFormateur, *this);
  else
    TFSElements::SerialiserInterface(aObjet, aFormateur);
}

void TFSRollbackTransaction::DeserialiserInterface(IInterface& aObjet,
                                                   IFormatter& aFormateur) const {
  if (TRef<IFSRollbackTransaction> objet = Interroger<IFSRollbackTransaction>(&aObjet))
    objet->DeserialiserRollback(aFormateur, *this);
  else
    TFSElements::DeserialiserInterface(aObjet, aFormateur);
}

}  // namespace calvane
