#pragma once

// The base classes of the school services: bound to a base, they check the
// rows they are asked to change and run their modifying operations in a
// transaction of that base.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/I_Resultat.h"
#include "foundation/transactions/Transaction.h"
#include "foundation/invocation/ServiceInvocable.h"

namespace calvane {

class TCustomXi;
class TRuzBase;

class TServiceBase : public TServiceInvocable {
  CALVANE_CLASSE(TServiceBase, TServiceInvocable)

 public:
  TServiceBase(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase);

  TBaseXi& Base() const { return FBase; }
  // The base's notification multicaster, taken when the service was made.
  TGestionnaireInvocateursMultiplesCS& Invocateurs() const { return FInvocateurs; }

  // Each raises the exception of a default-row result bound to ATable when
  // the row may not be deleted, may not be changed, or (always) is a default row.
  void VerifierSuppressionArticle(TCustomXi& ATable, uint32_t ANumero) const;
  void VerifierModificationArticle(TCustomXi& ATable, uint32_t ANumero) const;
  void VerifierArticleParDefaut(TCustomXi& ATable, uint32_t ANumero) const;

 private:
  TBaseXi& FBase;
  TGestionnaireInvocateursMultiplesCS& FInvocateurs;
};

class TServiceBaseTransactionnel : public TServiceBase {
  CALVANE_CLASSE(TServiceBaseTransactionnel, TServiceBase)

 public:
  using TServiceBase::TServiceBase;

  // A transaction of the base; ASimulation is the flag that annex data also uses.
  void OuvrirTransaction(bool ASimulation, TRef<ITransactionBase>& ATransaction) const;
  void OuvrirTransactionSimulation(TRef<ITransactionBase>& ATransaction) const {
    OuvrirTransaction(true, ATransaction);
  }
  // Abandons the transaction when AResultat is present and reports a failure,
  // validates it otherwise; nothing without a transaction. The reference is
  // released either way.
  static void FermerTransaction(TRef<ITransactionBase>& ATransaction,
                                const TRef<IResultat>& AResultat);

  // The services' own pattern: a transaction around AOperation, abandoned and
  // the exception raised again when it raises, closed with its result otherwise.
  template <class F>
  TRef<IResultat> EnTransaction(F&& AOperation, bool ASimulation = false) const {
    TRef<ITransactionBase> transaction;
    OuvrirTransaction(ASimulation, transaction);
    TRef<IResultat> resultat;
    try {
      resultat = AOperation();
    } catch (...) {
      if (transaction) transaction->Rollback();
      throw;
    }
    FermerTransaction(transaction, resultat);
    return resultat;
  }
};

// The base class of the school services: the school base and its network base.
class TServiceMorvex : public TServiceBaseTransactionnel {
  CALVANE_CLASSE(TServiceMorvex, TServiceBaseTransactionnel)

 public:
  TServiceMorvex(TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase, TBaseXi& ABase)
      : TServiceBaseTransactionnel(AListe, ABase), FRuzBase(ARuzBase) {}

  TRuzBase& RuzBase() const { return FRuzBase; }

 private:
  TRuzBase& FRuzBase;
};

}  // namespace calvane
