#include "services/notation/ImplServiceMrv_ItemLivretScolaire.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/notation/ServiceEvaluationLivretScolaire.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiItemLivretScolaire& TServiceItemLivretScolaire::Items() const {
  return TableDeBase<TXiItemLivretScolaire>(Base());
}

void TServiceItemLivretScolaire::Creer(uint32_t ANumeroEnseignementLivretScolaire,
                                       int32_t ARangAffichage, const std::string& ALibelle,
                                       uint32_t& ANumeroCree) {
  TypeItemLivretScolaire item = Items().NouvelArticle();
  item.NumeroEnseignementLivretScolaire = ANumeroEnseignementLivretScolaire;
  item.RangAffichage = ARangAffichage;
  item.Libelle = ALibelle;
  ANumeroCree = Items().Creer(item);
}

void TServiceItemLivretScolaire::Supprimer(uint32_t ANumeroItemLivretScolaire) {
  SupprimerArticleService(*this, Items(), ANumeroItemLivretScolaire, [&] {
    const TRef<IServiceEvaluationLivretScolaire> evaluations =
        ServiceDe<IServiceEvaluationLivretScolaire>(*this);
    for (const uint32_t evaluation :
         TableDeBase<TXiEvaluationLivretScolaire>(Base()).ListerParItem(ANumeroItemLivretScolaire))
      evaluations->Supprimer(evaluation);
  });
}

void TServiceItemLivretScolaire::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceItemLivretScolaire>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroEnseignementLivretScolaire", RuzBase(),
                               &TableDeBase<TXiEnseignementLivretScolaire>(Base()));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), &Items());
  DeclarerNumeroArticleService(description, "Supprimer", "ANumeroItemLivretScolaire", RuzBase(),
                               &Items());
}

}  // namespace calvane
