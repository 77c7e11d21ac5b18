/*
 * Adds and removes rows that each tie one infirmary visit to one medical act. A link has its own
 * number, returned at creation, and that number is what both deletions expect, not the visit's or
 * the act's. The array deletion goes through the single one, and the proxies tell the three kinds
 * of number apart.
 */
#include "services/viescolaire/ImplServiceMrv_RelationActeMedicalPassageInfirmerie.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "schooldata/eleves/TableMrv_PassageInfirmerie.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRelationActeMedicalPassageInfirmerie& Liens(TBaseXi& ABase) {
  return TableDeBase<TXiRelationActeMedicalPassageInfirmerie>(ABase);
}

}  // namespace

void TServiceRelationActeMedicalPassageInfirmerie::CreerActeMedicalPassageInfirmerie(
    uint32_t ANumeroPassageInfirmerie, uint32_t ANumeroActeMedical, uint32_t& ANumeroCree) {
  // Both ends are set on a local row before Creer, so the table never receives a link with only
  // one of them filled in.
  TypeRelationActeMedicalPassageInfirmerie lien = Liens(Base()).NouvelArticle();
  lien.NumeroPassageInfirmerie = ANumeroPassageInfirmerie;
  lien.NumeroActeMedical = ANumeroActeMedical;
  ANumeroCree = Liens(Base()).Creer(lien);
}

void TServiceRelationActeMedicalPassageInfirmerie::SupprimerActeMedicalPassageInfirmerie(
    uint32_t ANumeroRelationActeMedicalPassageInfirmerie) {
  // The existence check precedes the deletion, and the array version gets it too because it calls
  // this method.
  Liens(Base()).VerifierArticleExiste(ANumeroRelationActeMedicalPassageInfirmerie, false);
  Liens(Base()).Supprimer(ANumeroRelationActeMedicalPassageInfirmerie);
}

TRef<IResultat> TServiceRelationActeMedicalPassageInfirmerie::SupprimerTableauPassageActes(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelations, AOption, Liens(Base()), [&](uint32_t ALien) {
    SupprimerActeMedicalPassageInfirmerie(ALien);
  });
}

void TServiceRelationActeMedicalPassageInfirmerie::DeclarerProxies() {
  // The creation appears three times because its three numbers belong to three different tables:
  // visit, act and the new link.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerActeMedicalPassageInfirmerie", "ANumeroPassageInfirmerie", "PassageInfirmerie"},
      {"CreerActeMedicalPassageInfirmerie", "ANumeroActeMedical", "ActeMedical"},
      {"CreerActeMedicalPassageInfirmerie", "ANumeroCree", "Lien"},
      {"SupprimerActeMedicalPassageInfirmerie", "ANumeroRelationActeMedicalPassageInfirmerie",
       "Lien"},
      {"SupprimerTableauPassageActes", "ATableauRelations.Elements", "Lien"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationActeMedicalPassageInfirmerie>(false, 10);
  // The link table is required, whereas the visit and act tables are passed as pointers that are
  // null when the base does not hold them.
  DeclarerNumerosArticles(
      *proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
      {{"Lien", &Liens(Base())},
       {"PassageInfirmerie", TableDeBaseSiPresente<TXiPassageInfirmerie>(Base())},
       {"ActeMedical", TableDeBaseSiPresente<TXiActeMedical>(Base())}});
}

}  // namespace calvane
