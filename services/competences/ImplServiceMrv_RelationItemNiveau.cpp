#include "services/competences/ImplServiceMrv_RelationItemNiveau.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationItemNiveau& TServiceRelationItemNiveau::Relations() const {
  return TableDeBase<TXiRelationItemNiveau>(Base());
}

void TServiceRelationItemNiveau::Creer(uint32_t ANumeroNiveau, uint32_t ANumeroItem,
                                       uint32_t ANumeroMatiereLVE, uint32_t& ANumeroCree) {
  TypeRelationItemNiveau relation = Relations().NouvelArticle();
  relation.NumeroNiveau = ANumeroNiveau;
  relation.NumeroItem = ANumeroItem;
  relation.NumeroMatiereLVE = ANumeroMatiereLVE;
  ANumeroCree = Relations().Creer(relation);
}

TRef<IResultat> TServiceRelationItemNiveau::CreerTableau(uint32_t ANumeroNiveau,
                                                         const std::vector<uint32_t>& ATableauItems,
                                                         uint32_t ANumeroMatiereLVE,
                                                         TypeOptionOperationTableau AOption) {
  return CreerTableauService(ATableauItems, AOption, TableDeBase<TXiCompetence>(Base()),
                             [&](uint32_t AItem) {
                               uint32_t cree = 0;
                               Creer(ANumeroNiveau, AItem, ANumeroMatiereLVE, cree);
                             });
}

void TServiceRelationItemNiveau::Supprimer(uint32_t ANumeroRelationItemNiveau) {
  VerifierArticleSupprimable(*this, Relations(), ANumeroRelationItemNiveau);
  Relations().Supprimer(ANumeroRelationItemNiveau);
}

TRef<IResultat> TServiceRelationItemNiveau::SupprimerTableau(
    const std::vector<uint32_t>& ATableauArticles, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauArticles, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

void TServiceRelationItemNiveau::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationItemNiveau>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* relations = &Relations();
  for (const char* methode : {"Creer", "CreerTableau"}) {
    DeclarerNumeroArticleService(description, methode, "ANumeroNiveau", RuzBase(),
                                 &TableDeBase<TXiNiveau>(base));
    DeclarerNumeroArticleService(description, methode, "ANumeroMatiereLVE", RuzBase(),
                                 &TableDeBase<TXiMatiere>(base));
  }
  DeclarerNumeroArticleService(description, "Creer", "ANumeroItem", RuzBase(),
                               &TableDeBase<TXiCompetence>(base));
  DeclarerNumeroArticleService(description, "CreerTableau", "ATableauItems.Elements", RuzBase(),
                               &TableDeBase<TXiCompetence>(base));
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), relations);
  DeclarerNumeroArticleService(description, "Supprimer", "ANumeroRelationItemNiveau", RuzBase(),
                               relations);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauArticles.Elements",
                               RuzBase(), relations);
}

}  // namespace calvane
