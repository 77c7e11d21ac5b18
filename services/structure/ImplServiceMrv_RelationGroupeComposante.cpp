/*
 * Adds and deletes the rows that tie a group to a component, reaching the base's table through
 * Composantes(). Creer and Supprimer do their write inside EnTransaction, and the array deletion
 * passes Supprimer as its step for a single row.
 */
#include "services/structure/ImplServiceMrv_RelationGroupeComposante.h"

#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

TXiRelationGroupeComposante& TServiceRelationGroupeComposante::Composantes() const {
  return TableDeBase<TXiRelationGroupeComposante>(Base());
}

void TServiceRelationGroupeComposante::Creer(uint32_t ANumeroGroupe, uint32_t ANumeroComposante,
                                             TypeGenreRessource AGenreComposante,
                                             uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    // NouvelArticle gives the starting row, so the fields not set below keep its values.
    TypeRelationGroupeComposante relation = Composantes().NouvelArticle();
    relation.NumeroGroupe = ANumeroGroupe;
    relation.NumeroComposante = ANumeroComposante;
    relation.GenreComposante = AGenreComposante;
    // If the table's Creer raises, the caller's ANumeroCree is left unassigned.
    ANumeroCree = Composantes().Creer(relation);
    return {};
  });
}

void TServiceRelationGroupeComposante::Supprimer(uint32_t ANumeroRelationGroupeComposante) {
  // Checked ahead of EnTransaction: a check that raises opens no transaction.
  Composantes().VerifierArticleExiste(ANumeroRelationGroupeComposante, false);
  EnTransaction([&]() -> TRef<IResultat> {
    Composantes().Supprimer(ANumeroRelationGroupeComposante);
    return {};
  });
}

TRef<IResultat> TServiceRelationGroupeComposante::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsGroupeComposante,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(
      ATableauRelationsGroupeComposante, AOption, Composantes(),
      [&](uint32_t ARelation) { Supprimer(ARelation); }, false);
}

void TServiceRelationGroupeComposante::DeclarerProxies() {
  // The qualifier is needed, since this class's own Creer would hide the namespace's function.
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceRelationGroupeComposante::IID));
}

}  // namespace calvane
