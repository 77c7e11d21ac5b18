/*
 * Links forecast teaching services to subject–curriculum relations, with nothing to keep in step
 * beyond the link row itself. Each method therefore builds a short-lived standard form over this
 * service and its descriptor, and names the descriptor entry to apply. Creation, the two field
 * changes and deletion are described there; SupprimerTableau adds only the callback that deletes
 * one link.
 */
#include "services/previsionnel/ImplServiceMrv_RelationServicePrevisionnelMatiereMEF.h"

#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesServicePrevisionnelMatiereMEF =
    TFormesStandardLien<TXiRelationServicePrevisionnelMatiereMEF>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien&
TServiceRelationServicePrevisionnelMatiereMEF::DescripteurStatique() {
  // One descriptor serves all instances, built on first use. An entry gives the method, its form,
  // the parameter that names the link, and the parameters paired with a field and a table:
  // ANumeroService of ModifierServicePrev goes with the field NumeroServicePrev.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationServicePrevisionnelMatiereMEF",
      &IServiceRelationServicePrevisionnelMatiereMEF::Table,
      &TableLien<TXiRelationServicePrevisionnelMatiereMEF>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroServicePrev", "NumeroServicePrev", &TableLien<TXiServicePrevisionnel>, false,
          false},
         {"ANumeroRelationMatiereMEF", "NumeroRelationMatiereMEF",
          &TableLien<TXiRelationMatiereMEF>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroServicePrev", "NumeroRelationMatiereMEF"}},
       {"ModifierServicePrev",
        F::ModificationChamp,
        "ANumeroRelationServicePrevisionnelMatiereMEF",
        {{"ANumeroService", "NumeroServicePrev", &TableLien<TXiServicePrevisionnel>}},
        TypeTestArticle::Aucun,
        {"NumeroServicePrev"}},
       {"ModifierRelationMatiereMEF",
        F::ModificationChamp,
        "ANumeroRelationServicePrevisionnelMatiereMEF",
        {{"ANumeroRelationMatiereMEF", "NumeroRelationMatiereMEF",
          &TableLien<TXiRelationMatiereMEF>}},
        TypeTestArticle::Aucun,
        {"NumeroRelationMatiereMEF"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationServicePrevisionnelMatiereMEF",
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

void TServiceRelationServicePrevisionnelMatiereMEF::Creer(uint32_t ANumeroServicePrev,
                                                          uint32_t ANumeroRelationMatiereMEF,
                                                          uint32_t& ANumeroCree) {
  // The two numbers are passed in the order of the entry's parameters, service first and relation
  // second. Both are uint32_t, so the compiler would not notice a swap.
  ANumeroCree = TFormesServicePrevisionnelMatiereMEF(*this, Descripteur())
                    .Creer("Creer", ANumeroServicePrev, ANumeroRelationMatiereMEF);
}

void TServiceRelationServicePrevisionnelMatiereMEF::ModifierServicePrev(
    uint32_t ANumeroRelationServicePrevisionnelMatiereMEF, uint32_t ANumeroService) {
  // The string selects the descriptor entry, and through it the one field that changes; the
  // relation held by the link is not named there.
  TFormesServicePrevisionnelMatiereMEF(*this, Descripteur())
      .ModifierChamp("ModifierServicePrev", ANumeroRelationServicePrevisionnelMatiereMEF,
                     ANumeroService);
}

void TServiceRelationServicePrevisionnelMatiereMEF::ModifierRelationMatiereMEF(
    uint32_t ANumeroRelationServicePrevisionnelMatiereMEF, uint32_t ANumeroRelationMatiereMEF) {
  TFormesServicePrevisionnelMatiereMEF(*this, Descripteur())
      .ModifierChamp("ModifierRelationMatiereMEF", ANumeroRelationServicePrevisionnelMatiereMEF,
                     ANumeroRelationMatiereMEF);
}

void TServiceRelationServicePrevisionnelMatiereMEF::Supprimer(
    uint32_t ANumeroRelationServicePrevisionnelMatiereMEF) {
  TFormesServicePrevisionnelMatiereMEF(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationServicePrevisionnelMatiereMEF);
}

TRef<IResultat> TServiceRelationServicePrevisionnelMatiereMEF::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  // The callback goes through the public Supprimer, so a link deleted in an array follows the same
  // path as one deleted alone.
  return TFormesServicePrevisionnelMatiereMEF(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelations, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
