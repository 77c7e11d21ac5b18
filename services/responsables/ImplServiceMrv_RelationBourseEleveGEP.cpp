#include "services/responsables/ImplServiceMrv_RelationBourseEleveGEP.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// Its parameters that carry row numbers.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationBourseEleveGEP() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Relation"},
      {"Creer", "ANumeroEleveGEP", "EleveGEP"},
      {"Creer", "ANumeroBourse", "Bourse"},
      {"Creer", "ANumeroCree", "Relation"},
      {"Supprimer", "ANumeroRelationBourseEleveGEP", "Relation"},
      {"SupprimerTableau", "ATableauRelations.Elements", "Relation"},
  };
  return numeros;
}

}  // namespace

void TServiceRelationBourseEleveGEP::CreerSurModele(
    TypeRelationBourseEleveGEP& ARelationBourseEleveGEP, uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiRelationBourseEleveGEP>(Base()).Creer(ARelationBourseEleveGEP);
}

void TServiceRelationBourseEleveGEP::Creer(uint32_t ANumeroEleveGEP, uint32_t ANumeroBourse,
                                           uint32_t& ANumeroCree) {
  auto& relations = TableDeBase<TXiRelationBourseEleveGEP>(Base());
  TypeRelationBourseEleveGEP relation = relations.NouvelArticle();
  relation.NumeroEleveGEP = ANumeroEleveGEP;
  relation.NumeroBourse = ANumeroBourse;
  ANumeroCree = relations.Creer(relation);
}

void TServiceRelationBourseEleveGEP::Supprimer(uint32_t ANumeroRelationBourseEleveGEP) {
  auto& relations = TableDeBase<TXiRelationBourseEleveGEP>(Base());
  VerifierArticleSupprimable(*this, relations, ANumeroRelationBourseEleveGEP);
  relations.Supprimer(ANumeroRelationBourseEleveGEP);
}

TRef<IResultat> TServiceRelationBourseEleveGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauRelations, AOption,
                                   TableDeBase<TXiRelationBourseEleveGEP>(Base()),
                                   [this](uint32_t ARelation) { Supprimer(ARelation); });
  });
}

void TServiceRelationBourseEleveGEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationBourseEleveGEP>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationBourseEleveGEP(), RuzBase(),
                          {{"Relation", &TableDeBase<TXiRelationBourseEleveGEP>(Base())},
                           {"EleveGEP", TableDeBaseSiPresente<TXiEleveGEP>(Base())},
                           {"Bourse", TableDeBaseSiPresente<TXiBourse>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "ARelationBourseEleveGEP", RuzBase(),
                         &TableDeBase<TXiRelationBourseEleveGEP>(Base()));
}

}  // namespace calvane
