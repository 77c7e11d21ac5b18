/*
 * Links classes to curricula, one table row per link. Creation fills a row and hands back the
 * number the table gives it, while the array deletion leads back to the single deletion.
 * LiensClasseMEF is the shared way to the table, and DeclarerProxies describes the interface and
 * its row numbers to the invocation layer. Nothing is kept here between calls.
 */
#include "services/structure/ImplServiceMrv_RelationClasseMEF.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiRelationClasseMEF& LiensClasseMEF(TBaseXi& ABase) {
  return TableDeBase<TXiRelationClasseMEF>(ABase);
}

}  // namespace

void TServiceRelationClasseMEF::CreerSurModele(TypeRelationClasseMEF& ARelationClasseMEF,
                                               uint32_t& ANumeroCree) {
  ANumeroCree = LiensClasseMEF(Base()).Creer(ARelationClasseMEF);
}

// Neither number is checked here, so a refusal of the class or of the curriculum has to come from
// the table's own Creer.
void TServiceRelationClasseMEF::Creer(uint32_t ANumeroClasse, uint32_t ANumeroMEF,
                                      uint32_t& ANumeroCree) {
  TXiRelationClasseMEF& liens = LiensClasseMEF(Base());
  TypeRelationClasseMEF lien = liens.NouvelArticle();
  lien.NumeroClasse = ANumeroClasse;
  lien.NumeroMEF = ANumeroMEF;
  ANumeroCree = liens.Creer(lien);
}

void TServiceRelationClasseMEF::Supprimer(uint32_t ANumeroRelationClasseMEF) {
  TXiRelationClasseMEF& liens = LiensClasseMEF(Base());
  // The check comes before the deletion, so an unknown number is refused while the table is still
  // untouched.
  liens.VerifierArticleExiste(ANumeroRelationClasseMEF, false);
  liens.Supprimer(ANumeroRelationClasseMEF);
}

TRef<IResultat> TServiceRelationClasseMEF::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // Going through Supprimer gives array deletions the same existence check as single ones.
  return SupprimerTableauService(
      ATableauRelations, AOption, LiensClasseMEF(Base()),
      [this](uint32_t ALien) { Supprimer(ALien); }, false);
}

void TServiceRelationClasseMEF::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationClasseMEF>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The link table must be there, while the two others are looked up as optional and are needed
  // here only to describe row numbers.
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationClasseMEF(), RuzBase(),
                          {{"RelationClasseMEF", &LiensClasseMEF(Base())},
                           {"Classe", TableDeBaseSiPresente<TXiClasse>(Base())},
                           {"MEF", TableDeBaseSiPresente<TXiMEF>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "ARelationClasseMEF", RuzBase(),
                         &LiensClasseMEF(Base()));
}

}  // namespace calvane
