/*
 * Creates and deletes the links between groups and national divisions, writing straight to the
 * table that Relations() finds. A link comes either from a row filled by the caller or from
 * separate numbers, where the genre decides which number is stored. DeclarerProxies then tells the
 * invocation layer which parameters carry row numbers, and of which table.
 */
#include "services/structure/ImplServiceMrv_RelationGroupeDivisionGEP.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationGroupeDivisionGEP& TServiceRelationGroupeDivisionGEP::Relations() const {
  return TableDeBase<TXiRelationGroupeDivisionGEP>(Base());
}

void TServiceRelationGroupeDivisionGEP::CreerSurModele(
    TypeRelationGroupeDivisionGEP& ARelationGroupeDivisionGEP, uint32_t& ANumeroCree) {
  ANumeroCree = Relations().Creer(ARelationGroupeDivisionGEP);
}

void TServiceRelationGroupeDivisionGEP::Creer(
    TypeGenreRelationRessourceGEP AGenreRelationRessourceGEP, uint32_t ANumeroGroupe,
    uint32_t ANumeroDivisionSiPasGroupe, uint32_t ANumeroDivision, uint32_t& ANumeroCree) {
  TypeRelationGroupeDivisionGEP relation = Relations().NouvelArticle();
  // The genre must be read along with NumeroGroupe, as it tells what that number points at. With
  // group 7 and replacement division 12, tgr_GroupeComposante stores 7; another genre stores 12
  // and ignores the 7.
  relation.GenreRelationRessourceGEP = AGenreRelationRessourceGEP;
  // A division standing for a class takes the place of the group.
  relation.NumeroGroupe = AGenreRelationRessourceGEP == tgr_GroupeComposante
                              ? ANumeroGroupe
                              : ANumeroDivisionSiPasGroupe;
  relation.NumeroDivision = ANumeroDivision;
  ANumeroCree = Relations().Creer(relation);
}

void TServiceRelationGroupeDivisionGEP::Supprimer(uint32_t ANumeroRelationGroupeDivisionGEP) {
  // The check comes first, so a number it refuses does not reach the table's deletion.
  Relations().VerifierArticleExiste(ANumeroRelationGroupeDivisionGEP, false);
  Relations().Supprimer(ANumeroRelationGroupeDivisionGEP);
}

TRef<IResultat> TServiceRelationGroupeDivisionGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsGroupeDivisionGEP,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauRelationsGroupeDivisionGEP, AOption, Relations(),
      [&](uint32_t ARelation) { Supprimer(ARelation); }, false);
}

void TServiceRelationGroupeDivisionGEP::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationGroupeDivisionGEP>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  // The link table is taken by reference and has to exist; the two others go in as the pointers
  // that TableDeBaseSiPresente returns.
  DeclarerNumerosArticles(description, NumerosArticlesServiceRelationGroupeDivisionGEP(), RuzBase(),
                          {{"RelationGroupeDivisionGEP", &Relations()},
                           {"GroupeGEP", TableDeBaseSiPresente<TXiGroupeGEP>(Base())},
                           {"DivisionGEP", TableDeBaseSiPresente<TXiDivisionGEP>(Base())}});
  DeclarerArticleService(description, "CreerSurModele", "ARelationGroupeDivisionGEP", RuzBase(),
                         &Relations());
}

}  // namespace calvane
