/*
 * Creates and deletes rows of the previous-years table, which both methods reach through Annees().
 */
#include "services/annee/ImplServiceMrv_AnneePrecedente.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiAnneePrecedente& TServiceAnneePrecedente::Annees() const {
  return TableDeBase<TXiAnneePrecedente>(Base());
}

void TServiceAnneePrecedente::CreerSurModele(TypeAnneePrecedente& AAnneePrecedente,
                                             uint32_t& ANumeroCree) {
  // Stores the caller's record with no field filled in here, and returns the new row's number.
  ANumeroCree = Annees().Creer(AAnneePrecedente);
}

void TServiceAnneePrecedente::Supprimer(uint32_t ANumeroAnneePrecedente) {
  // Nothing is read back from this check, so it can stop the deletion below just by raising; it
  // must therefore stay first.
  VerifierArticleSupprimable(*this, Annees(), ANumeroAnneePrecedente);
  Annees().Supprimer(ANumeroAnneePrecedente);
}

// The method and parameter names are plain text and have to follow any renaming in the interface.
void TServiceAnneePrecedente::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceAnneePrecedente>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumeroArticleService(description, "CreerSurModele", "ANumeroCree", RuzBase(), &Annees());
  DeclarerNumeroArticleService(description, "Supprimer", "ANumeroAnneePrecedente", RuzBase(),
                               &Annees());
  DeclarerArticleService(description, "CreerSurModele", "AAnneePrecedente", RuzBase(), &Annees());
}

}  // namespace calvane
