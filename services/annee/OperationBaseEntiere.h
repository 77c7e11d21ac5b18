#pragma once

// The frame of a long operation that rewrites a whole base: one transaction of the base; on
// any failure the transaction is rolled back, the year block put back as it was (the base's
// transaction undoes rows, not parameter blocks), the operation journalled in error and the
// failure raised again to the caller.

#include <exception>
#include <memory>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/annee/JournalOperationsBase.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

template <class F>
void ExecuterOperationBaseEntiere(const TServiceBaseTransactionnel& AService,
                                  TypeInfoBaseOperation AOperation, F&& ATravail) {
  TBaseXi& base = AService.Base();
  TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(base);
  std::unique_ptr<TParametresAnnee> copie;
  if (auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(base)) {
    copie = std::make_unique<TParametresAnnee>(*grille);
    copie->CopierDe(annee);
  }
  TRef<ITransactionBase> transaction;
  AService.OuvrirTransaction(false, transaction);
  try {
    ATravail();
  } catch (...) {
    if (transaction) transaction->Rollback();
    transaction = nullptr;
    if (copie) annee.CopierDe(*copie);
    try {
      JournaliserOperationBase(base, AOperation, IBR_Echec);
    } catch (const std::exception&) {
      // The operation's own failure is the one the caller must see.
    }
    throw;
  }
  TServiceBaseTransactionnel::FermerTransaction(transaction, {});
}

}  // namespace calvane
