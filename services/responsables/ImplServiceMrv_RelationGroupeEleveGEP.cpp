/*
 * Creates and deletes the rows that place a GEP pupil in a GEP group, with no change of an
 * existing row. Both creations end in the table's Creer, one from a row supplied by the caller and
 * the other from two numbers. The list deletion runs the single deletion on its rows, and
 * DeclarerProxies makes the interface callable by name with its row-number parameters described.
 */
#include "services/responsables/ImplServiceMrv_RelationGroupeEleveGEP.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

void TServiceRelationGroupeEleveGEP::CreerSurModele(
    TypeRelationGroupeEleveGEP& ARelationGroupeEleveGEP, uint32_t& ANumeroCree) {
  // The caller's row goes to the table as received, so its fields must be filled beforehand.
  ANumeroCree = TableDeBase<TXiRelationGroupeEleveGEP>(Base()).Creer(ARelationGroupeEleveGEP);
}

void TServiceRelationGroupeEleveGEP::Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroGroupeGEP,
                                           uint32_t& ANumeroCree) {
  auto& relations = TableDeBase<TXiRelationGroupeEleveGEP>(Base());
  // Starting from the table's new row gives the fields not set below their initial values.
  TypeRelationGroupeEleveGEP relation = relations.NouvelArticle();
  relation.NumeroEleveGEP = ANumeroEleveGEP;
  relation.NumeroGroupeGEP = ANumeroGroupeGEP;
  ANumeroCree = relations.Creer(relation);
}

void TServiceRelationGroupeEleveGEP::Supprimer(uint32_t ANumeroRelationGroupeEleveGEP) {
  auto& relations = TableDeBase<TXiRelationGroupeEleveGEP>(Base());
  relations.VerifierArticleExiste(ANumeroRelationGroupeEleveGEP, false);
  relations.Supprimer(ANumeroRelationGroupeEleveGEP);
}

TRef<IResultat> TServiceRelationGroupeEleveGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // Supprimer is applied row by row, so its existence check also covers lists.
  return SupprimerTableauService(
      ATableauRelations, AOption, TableDeBase<TXiRelationGroupeEleveGEP>(Base()),
      [this](uint32_t ARelation) { Supprimer(ARelation); }, false);
}

void TServiceRelationGroupeEleveGEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationGroupeEleveGEP>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationGroupeEleveGEP(), RuzBase(),
                          {{"Relation", &TableDeBase<TXiRelationGroupeEleveGEP>(Base())},
                           {"EleveGEP", TableDeBaseSiPresente<TXiEleveGEP>(Base())},
                           {"GroupeGEP", TableDeBaseSiPresente<TXiGroupeGEP>(Base())}});
  // CreerSurModele receives a complete row rather than a number, so its parameter is described
  // separately, by the table that defines the row.
  DeclarerArticleService(description, "CreerSurModele", "ARelationGroupeEleveGEP", RuzBase(),
                         &TableDeBase<TXiRelationGroupeEleveGEP>(Base()));
}

}  // namespace calvane
