#pragma once

#include <string>

#include "foundation/objet/Interface.h"
#include "foundation/transactions/Transaction.h"

namespace calvane {

// Removes a file of the base's external files as its row goes, inside a base transaction: the
// file is put aside at once (a new file may take its name in the same transaction) and goes only
// when the outermost level commits; a rollback of any level before that puts it back where it
// was. Without a transaction, the file goes at once. False when the file is not there or cannot
// be moved.
bool SupprimerFichierALaValidation(const TRef<ITransactionBase>& ATransaction,
                                   const std::string& AChemin);

}  // namespace calvane
