#include "transport/services/ServiceBase.h"

#include "foundation/erreurs/I_Resultat.h"
#include "foundation/basestockee/ResultatBase.h"
#include "foundation/xi/CustomXi.h"

namespace calvane {

namespace {

void LeverArticleParDefaut(const TCustomXi& ATable) {
  Creer<TResultatBaseArticleParDefaut>(std::string(ATable.Classe().Nom))->CreerException()->Lever();
}

}  // namespace

TServiceBase::TServiceBase(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase)
    : TServiceInvocable(AListe), FBase(ABase), FInvocateurs(ABase.Invocateurs()) {}

void TServiceBase::VerifierSuppressionArticle(TCustomXi& ATable, uint32_t ANumero) const {
  if (!ATable.SuppressionAutorisee(ANumero)) LeverArticleParDefaut(ATable);
}

void TServiceBase::VerifierModificationArticle(TCustomXi& ATable, uint32_t ANumero) const {
  if (!ATable.ModificationAutorisee(ANumero)) LeverArticleParDefaut(ATable);
}

void TServiceBase::VerifierArticleParDefaut(TCustomXi& ATable, uint32_t) const {
  LeverArticleParDefaut(ATable);
}

void TServiceBaseTransactionnel::OuvrirTransaction(bool ASimulation,
                                                   TRef<ITransactionBase>& ATransaction) const {
  Base().CreerTransaction(ASimulation, ATransaction);
}

void TServiceBaseTransactionnel::FermerTransaction(TRef<ITransactionBase>& ATransaction,
                                                   const TRef<IResultat>& AResultat) {
  if (!ATransaction) return;
  TRef<ITransactionBase> transaction = std::move(ATransaction);
  ATransaction = nullptr;
  if (AResultat && AResultat->EstErreur())
    transaction->Rollback();
  else
    transaction->Commit();
}

}  // namespace calvane
