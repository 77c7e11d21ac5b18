/*
 * Chooses how an object is written or read from the interfaces it answers to, the most specific
 * first. The rollback format asks for IFSRollbackTransaction, then falls back on the elements
 * format, which asks for IFSElements and then leaves the work to TFSTout. Reading repeats the
 * choice made in writing, so both must change together.
 */
#include "foundation/serialisation/FSElements.h"

namespace calvane {

const TFSElements& TFSElements::Format() {
  static const TFSElements format;
  return format;
}

void TFSElements::SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const {
  if (TRef<IFSElements> objet = Interroger<IFSElements>(&AObjet))
    objet->SerialiserElements(AFormateur, *this);
  else
    TFSTout::SerialiserInterface(AObjet, AFormateur);
}

void TFSElements::DeserialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const {
  if (TRef<IFSElements> objet = Interroger<IFSElements>(&AObjet))
    objet->DeserialiserElements(AFormateur, *this);
  else
    TFSTout::DeserialiserInterface(AObjet, AFormateur);
}

const TFSRollbackTransaction& TFSRollbackTransaction::Format() {
  static const TFSRollbackTransaction format;
  return format;
}

// In the fallback *this is still the rollback format, so SerialiserElements receives that object,
// not the one from TFSElements::Format().
void TFSRollbackTransaction::SerialiserInterface(IInterface& AObjet, IFormatter& AFormateur) const {
  if (TRef<IFSRollbackTransaction> objet = Interroger<IFSRollbackTransaction>(&AObjet))
    objet->SerialiserRollback(AFormateur, *this);
  else
    TFSElements::SerialiserInterface(AObjet, AFormateur);
}

void TFSRollbackTransaction::DeserialiserInterface(IInterface& AObjet,
                                                   IFormatter& AFormateur) const {
  if (TRef<IFSRollbackTransaction> objet = Interroger<IFSRollbackTransaction>(&AObjet))
    objet->DeserialiserRollback(AFormateur, *this);
  else
    TFSElements::DeserialiserInterface(AObjet, AFormateur);
}

}  // namespace calvane
