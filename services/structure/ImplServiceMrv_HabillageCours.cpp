/*
 * Both operations end in the same method of the direct service, told apart by its test flag. The
 * real call passes false and hands back the group number. The trial passes true and adds an outer
 * transaction that is rolled back on the normal path and on an exception, so the set of refusals
 * is all that leaves it.
 */
#include "services/structure/ImplServiceMrv_HabillageCours.h"

#include "foundation/transactions/Transaction.h"
#include "services/cours/ServiceDirectFacade.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

TRef<IServiceHabillageCoursDirect> TAPIHabillageCours::Direct() const {
  return ServiceDirectDeFacade<IServiceHabillageCoursDirect>(ListeProxies());
}

TypeRefusNommageGroupeCours TAPIHabillageCours::NommerGroupe(
    const std::vector<uint32_t>& AListeCours, const std::string& ANom, const TypeDomaine& ADomaine,
    bool APourZAV, uint32_t& ANumeroGroupe) {
  const TRef<IServiceHabillageCoursDirect> direct = Direct();
  const TBlocageApiFacade blocage(Base());
  return direct->NommerGroupe(AListeCours, ANom, ADomaine, APourZAV, false, ANumeroGroupe);
}

TypeRefusNommageGroupeCours TAPIHabillageCours::TesterNommerGroupe(
    const std::vector<uint32_t>& AListeCours, const TypeDomaine& ADomaine) {
  const TRef<IServiceHabillageCoursDirect> direct = Direct();
  const TBlocageApiFacade blocage(Base());
  // Declared after the blocking: undone before the publisher is freed.
  TRef<ITransactionBase> transaction;
  OuvrirTransaction(true, transaction);
  TypeRefusNommageGroupeCours refus;
  try {
    uint32_t groupe = 0;
    // The name can stay empty: with the test flag set, the direct method returns before it looks
    // any group up by name.
    refus = direct->NommerGroupe(AListeCours, "", ADomaine, true, true, groupe);
  } catch (...) {
    if (transaction) transaction->Rollback();
    throw;
  }
  if (transaction) transaction->Rollback();
  return refus;
}

void TAPIHabillageCours::DeclarerProxies() {
  RecenserProxy(Creer<TProxyServiceLocal>(IServiceHabillageCours::IID));
}

}  // namespace calvane
