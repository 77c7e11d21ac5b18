/*
 * Maintains the rows that give a pupil a bonus on a RelationPeriodeNotationService row. Creation
 * and changes work on a copy: a new or stored row is taken, its fields are set, and the table's
 * Creer or Modifier stores the result. The numbers of a pupil or period setting are checked before
 * the link is written, and the list deletion goes back through the single one. DeclarerProxies
 * registers the interface and describes which parameters are row numbers, and of which table.
 */
#include "services/responsables/ImplServiceMrv_RelationEleveService.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// Its parameters that carry row numbers.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationEleveService() {
  // An entry holds a method, a parameter and a table key; the key must be one of those listed in
  // DeclarerProxies. A list parameter is designated through its .Elements. The names are plain
  // strings, so renaming a method or parameter in the interface calls for the same change here,
  // without help from the compiler.
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroEleve", "Eleve"},
      {"Creer", "ANumeroRelationPeriodeNotationService", "RelationPeriodeNotationService"},
      {"Creer", "ANumeroCree", "Relation"},
      {"ModifierBonus", "ANumeroRelationEleveService", "Relation"},
      {"ModifierRelationPeriodeNotationService", "ANumeroRelationEleveService", "Relation"},
      {"ModifierRelationPeriodeNotationService", "ANumeroRelationPeriodeNotationService",
       "RelationPeriodeNotationService"},
      {"Supprimer", "ANumeroRelationEleveService", "Relation"},
      {"SupprimerTableau", "ATableauRelationsEleveService.Elements", "Relation"},
  };
  // The list is static, built on the first call, so the returned reference stays valid afterwards.
  return numeros;
}

}  // namespace

void TServiceRelationEleveService::Creer(uint32_t ANumeroEleve,
                                         uint32_t ANumeroRelationPeriodeNotationService,
                                         uint16_t ABonus, uint32_t& ANumeroCree) {
  // Both references are checked before a row is prepared, so a refused number leaves no link
  // behind. Zero has no exemption: a link needs its pupil and its period setting.
  TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  TableDeBase<TXiRelationPeriodeNotationService>(Base()).VerifierArticleExiste(
      ANumeroRelationPeriodeNotationService, false);
  auto& relations = TableDeBase<TXiRelationEleveService>(Base());
  TypeRelationEleveService relation = relations.NouvelArticle();
  relation.NumeroEleve = ANumeroEleve;
  relation.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
  relation.Bonus = ABonus;
  // The caller's number is assigned only once the table has accepted the row; after an exception
  // it keeps its former value.
  ANumeroCree = relations.Creer(relation);
}

void TServiceRelationEleveService::ModifierBonus(uint32_t ANumeroRelationEleveService,
                                                 uint16_t ABonus) {
  auto& relations = TableDeBase<TXiRelationEleveService>(Base());
  // The full row is read, one field replaced and the full row written back, so the pupil and the
  // period setting keep their stored values.
  TypeRelationEleveService relation = relations.Donnees(ANumeroRelationEleveService);
  relation.Bonus = ABonus;
  relations.Modifier(ANumeroRelationEleveService, relation);
}

void TServiceRelationEleveService::ModifierRelationPeriodeNotationService(
    uint32_t ANumeroRelationEleveService, uint32_t ANumeroRelationPeriodeNotationService) {
  // The new target is checked before the link is read or altered; the pupil and the bonus stay as
  // they were.
  TableDeBase<TXiRelationPeriodeNotationService>(Base()).VerifierArticleExiste(
      ANumeroRelationPeriodeNotationService, false);
  auto& relations = TableDeBase<TXiRelationEleveService>(Base());
  TypeRelationEleveService relation = relations.Donnees(ANumeroRelationEleveService);
  relation.NumeroRelationPeriodeNotationService = ANumeroRelationPeriodeNotationService;
  relations.Modifier(ANumeroRelationEleveService, relation);
}

void TServiceRelationEleveService::Supprimer(uint32_t ANumeroRelationEleveService) {
  auto& relations = TableDeBase<TXiRelationEleveService>(Base());
  relations.VerifierArticleExiste(ANumeroRelationEleveService, false);
  relations.Supprimer(ANumeroRelationEleveService);
}

TRef<IResultat> TServiceRelationEleveService::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveService,
    TypeOptionOperationTableau AOption) {
  // Each row goes through Supprimer, so a list gets the same existence check as a single deletion;
  // AOption governs what an error does to the rest.
  return SupprimerTableauService(
      ATableauRelationsEleveService, AOption, TableDeBase<TXiRelationEleveService>(Base()),
      [this](uint32_t ARelation) { Supprimer(ARelation); }, false);
}

void TServiceRelationEleveService::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationEleveService>(false, 10);
  // The description belongs to the proxy, which the local reference keeps alive while it is being
  // filled.
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The links' own table is required, hence the address of a reference. The two others are passed
  // as pointers that are null when the base does not hold the table.
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationEleveService(), RuzBase(),
                          {{"Relation", &TableDeBase<TXiRelationEleveService>(Base())},
                           {"Eleve", TableDeBaseSiPresente<TXiEleve>(Base())},
                           {"RelationPeriodeNotationService",
                            TableDeBaseSiPresente<TXiRelationPeriodeNotationService>(Base())}});
}

}  // namespace calvane
