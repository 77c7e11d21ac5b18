#include "storage/tables/previsionnel/RuzTableMrv_RelationServicesPrevisionnels.h"

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "storage/tables/PremiereVersionSelonProduit.h"

namespace calvane {

void TRuzRelationServicesPrevisionnels::ApresCreationArticleLu(
    const TypeRuzRelationServicesPrevisionnels&, uint32_t, TRef<IErreur>&,
    const TypeRelationServicesPrevisionnels& AArticle) {
  auto* services =
      dynamic_cast<TXiServicePrevisionnel*>(RuzBaseMrv().TableDeClasse<TXiServicePrevisionnel>());
  if (!services || AArticle.NumeroServiceFils == 0 ||
      !services->ArticleExiste(AArticle.NumeroServiceFils))
    return;
  TypeServicePrevisionnel fils = services->Donnees(AArticle.NumeroServiceFils);
  fils.NumeroServicePere = AArticle.NumeroServicePere;
  // A son that heads sons of its own, or whose father groups services, is a father too.
  fils.EstPere =
      fils.NombreDeFils > 0 ||
      (AArticle.NumeroServicePere != 0 && services->ArticleExiste(AArticle.NumeroServicePere) &&
       services->Donnees(AArticle.NumeroServicePere).EstRegroupement);
  // Directly into the table: the father is the table's own bookkeeping.
  services->TCustomXi::Modifier(AArticle.NumeroServiceFils, &fils);
}

}  // namespace calvane
