#pragma once

// A part of the school base that keeps state outside the tables and wants a record of it in
// each transaction. It is a local interface of the server, never invoked across the wire:
// the part recenses itself with its base, and the frames of the base, which cannot know the
// parts made above them, ask every recensed part for its record when a transaction opens.

#include <memory>
#include <vector>

#include "foundation/transactions/Transaction.h"

namespace calvane {

class IFournisseurInfosTransaction {
 public:
  virtual ~IFournisseurInfosTransaction() = default;
  // Null when the part has nothing to record.
  virtual std::unique_ptr<TInfosTransactionSupplementaire> CreerInfosTransaction() = 0;
};

// The parts recensed with one base. The base shares it so that a part that outlives the base's
// own fields (one freed with the base's registry of objects) finds it gone instead of reaching
// into a base half taken down.
class TFournisseursInfosTransaction {
 public:
  // Once per part.
  void Recenser(IFournisseurInfosTransaction* AFournisseur);
  void Retirer(IFournisseurInfosTransaction* AFournisseur);
  void AjouterInfos(TypeTableauInfosTransaction& AInfos) const;

 private:
  std::vector<IFournisseurInfosTransaction*> FFournisseurs;
};

}  // namespace calvane
