/*
 * Records pairs of teachers who are marked as incompatible, using the standard link forms for
 * creation, deletion and list deletion. Both ends of a link refer to the same teacher table, so
 * the descriptor tells them apart only by parameter and field name. Each method finds its entry
 * through the name it passes.
 */
#include "services/relations/ImplServiceMrv_RelationProfsIncompatibles.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesProfsIncompatibles = TFormesStandardLien<TXiRelationProfsIncompatibles>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationProfsIncompatibles::DescripteurStatique() {
  // One shared object, built on first use. The list parameter has a longer name in this service,
  // and the descriptor spells it the same way as the signature.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationProfsIncompatibles",
      &IServiceRelationProfsIncompatibles::Table,
      &TableLien<TXiRelationProfsIncompatibles>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroProf1", "NumeroProf1", &TableLien<TXiProfesseur>, false, false},
         {"ANumeroProf2", "NumeroProf2", &TableLien<TXiProfesseur>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroProf1", "NumeroProf2"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationProfsIncompatibles",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationsProfsIncompatibles",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false}}};
  return descripteur;
}

void TServiceRelationProfsIncompatibles::Creer(uint32_t ANumeroProf1, uint32_t ANumeroProf2,
                                               uint32_t& ANumeroCree) {
  // The numbers are handed on in the order received: a call with 7 and 3 passes 7 as the first
  // teacher and 3 as the second.
  ANumeroCree =
      TFormesProfsIncompatibles(*this, Descripteur()).Creer("Creer", ANumeroProf1, ANumeroProf2);
}

void TServiceRelationProfsIncompatibles::Supprimer(uint32_t ANumeroRelationProfsIncompatibles) {
  TFormesProfsIncompatibles(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationProfsIncompatibles);
}

TRef<IResultat> TServiceRelationProfsIncompatibles::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsProfsIncompatibles,
    TypeOptionOperationTableau AOption) {
  // Each number in the list is deleted through Supprimer, so single and list deletion follow the
  // same path.
  return TFormesProfsIncompatibles(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationsProfsIncompatibles, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
