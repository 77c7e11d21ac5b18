#include "foundation/serialisation/FSElements.h"

namespace calvane {

const TFSElements& TFSElements::Format() {
  static const TFSElements format;
  return format;
}

void TFSElements::SerialiserInterface(IInterface& AAObjet, IFormatter& AAFormateur) const {
  if (TRef<IFSElements> objet = Interroger<IFSElements>(&AAObjet))
    objet->SerialiserElements(AAFormateur, *this);
  else
    TFSTout::SerialiserInterface(AAObjet, AAFormateur);
}

void TFSElements::DeserialiserInterface(IInterface& AAObjet, IFormatter& AAFormateur) const {
  if (TRef<IFSElements> objet = Interroger<IFSElements>(&AAObjet))
    objet->DeserialiserElements(AAFormateur, *this);
  else
    TFSTout::DeserialiserInterface(AAObjet, AAFormateur);
}

const TFSRollbackTransaction& TFSRollbackTransaction::Format() {
  static const TFSRollbackTransaction format;
  return format;
}

void TFSRollbackTransaction::SerialiserInterface(IInterface& AAObjet,
                                                 IFormatter& AAFormateur) const {
  if (TRef<IFSRollbackTransaction> objet = Interroger<IFSRollbackTransaction>(&AAObjet))
    objet->SerialiserRollback(AAFormateur, *this);
  else
    TFSElements::SerialiserInterface(AAObjet, AAFormateur);
}

void TFSRollbackTransaction::DeserialiserInterface(IInterface& AAObjet,
                                                   IFormatter& AAFormateur) const {
  if (TRef<IFSRollbackTransaction> objet = Interroger<IFSRollbackTransaction>(&AAObjet))
    objet->DeserialiserRollback(AAFormateur, *this);
  else
    TFSElements::DeserialiserInterface(AAObjet, AAFormateur);
}

}  // namespace calvane
