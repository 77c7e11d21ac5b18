#pragma once

// What the external-file service does on disk inside a base transaction, undone with it. A file
// removed is put aside at once (a new file may take its name in the same transaction) and goes
// only when the outermost level commits; a file written for a new row goes when a level it was
// written in rolls back. A rollback undoes a level's files last done first, so that a file
// replaced by one of the same name is the old one again. Without a transaction, a removal is
// done at once and a written file stays.

#include <string>

#include "foundation/objet/Interface.h"
#include "foundation/transactions/Transaction.h"

namespace calvane {

// False when the file is not there or cannot be moved.
bool SupprimerFichierALaValidation(const TRef<ITransactionBase>& ATransaction,
                                   const std::string& AChemin);
void RetenirFichierCree(const TRef<ITransactionBase>& ATransaction, const std::string& AChemin);

}  // namespace calvane
