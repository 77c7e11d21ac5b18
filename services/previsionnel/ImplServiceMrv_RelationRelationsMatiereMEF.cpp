/*
 * Keeps the links that put one subject–curriculum relation under another, and mirrors each link in
 * the relations themselves. Creer and Supprimer take only the table from the standard form and do
 * the writes themselves, because a link and the mother recorded on its relations have to change in
 * the same transaction. SupprimerTableau hands its numbers to the standard array form with
 * Supprimer as callback, so an array deletion restores the daughters in the same way.
 */
#include "services/previsionnel/ImplServiceMrv_RelationRelationsMatiereMEF.h"

#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "services/relations/FormesStandardLien.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/niveaux/ServiceRelationMatiereMEF.h"

namespace calvane {

namespace {

using TFormesRelationsMatiereMEF = TFormesStandardLien<TXiRelationRelationsMatiereMEF>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationRelationsMatiereMEF::DescripteurStatique() {
  // Built on the first call and shared afterwards. The strings repeat the method and parameter
  // names of the service, and the compiler does not compare them.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationRelationsMatiereMEF",
      &IServiceRelationRelationsMatiereMEF::Table,
      &TableLien<TXiRelationRelationsMatiereMEF>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroRelationMere", "NumeroRelationMere", &TableLien<TXiRelationMatiereMEF>, false,
          false},
         {"ANumeroRelationFille", "NumeroRelationFille", &TableLien<TXiRelationMatiereMEF>, false,
          false}},
        TypeTestArticle::Aucun,
        {"NumeroRelationMere", "NumeroRelationFille"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationRelationsMatiereMEF",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelations",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false}}};
  return descripteur;
}

void TServiceRelationRelationsMatiereMEF::Creer(uint32_t ANumeroRelationMere,
                                                uint32_t ANumeroRelationFille,
                                                uint32_t& ANumeroCree) {
  auto& liens = TFormesRelationsMatiereMEF(*this, Descripteur()).Table();
  TypeRelationRelationsMatiereMEF lien = liens.NouvelArticle();
  lien.NumeroRelationMere = ANumeroRelationMere;
  lien.NumeroRelationFille = ANumeroRelationFille;
  uint32_t cree = 0;
  // The link and both relations are written in the same transaction. With mother 5 and daughter 9,
  // relation 5 gets mother 5 and relation 9 gets mother 5. ANumeroCree is filled only after
  // EnTransaction has returned.
  EnTransaction([&]() -> TRef<IResultat> {
    cree = liens.Creer(lien);
    const TRef<IServiceRelationMatiereMEF> relations = ServiceDe<IServiceRelationMatiereMEF>(*this);
    relations->ModifierRelationMere(ANumeroRelationMere, ANumeroRelationMere);
    relations->ModifierRelationMere(ANumeroRelationFille, ANumeroRelationMere);
    return {};
  });
  ANumeroCree = cree;
}

void TServiceRelationRelationsMatiereMEF::Supprimer(uint32_t ANumeroRelationRelationsMatiereMEF) {
  auto& liens = TFormesRelationsMatiereMEF(*this, Descripteur()).Table();
  liens.VerifierArticleExiste(ANumeroRelationRelationsMatiereMEF, false);
  TypeRelationRelationsMatiereMEF lien;
  // The daughter's number has to be read before the link goes, since the caller gives only the
  // link's number. Undoing 5 → 9 gives relation 9 the mother 9; relation 5 already has itself and
  // is left alone.
  liens.LireArticle(ANumeroRelationRelationsMatiereMEF, lien);
  EnTransaction([&]() -> TRef<IResultat> {
    ServiceDe<IServiceRelationMatiereMEF>(*this)->ModifierRelationMere(lien.NumeroRelationFille,
                                                                       lien.NumeroRelationFille);
    liens.Supprimer(ANumeroRelationRelationsMatiereMEF);
    return {};
  });
}

TRef<IResultat> TServiceRelationRelationsMatiereMEF::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return TFormesRelationsMatiereMEF(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelations, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
