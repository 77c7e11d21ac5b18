/*
 * Creates and deletes the rows that link a division to a MEF. Everything goes through a temporary
 * TFormesDivisionMEFGEP guided by the descriptor, including the single deletion: there is no step
 * table here, so deleting a link changes neither of the two rows it joins.
 */
#include "services/referentiels/ImplServiceMrv_RelationDivisionMEFGEP.h"

#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesDivisionMEFGEP = TFormesStandardLien<TXiRelationDivisionMEFGEP>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationDivisionMEFGEP::DescripteurStatique() {
  // The Creer entry ties each parameter to its field and to the table it refers to,
  // ANumeroDivision to TXiDivisionGEP and ANumeroMEF to TXiMEFGEP. The closing false of the array
  // entry is placed by position, right after the verb.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationDivisionMEFGEP",
      &IServiceRelationDivisionMEFGEP::Table,
      &TableLien<TXiRelationDivisionMEFGEP>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroDivision", "NumeroDivision", &TableLien<TXiDivisionGEP>},
         {"ANumeroMEF", "NumeroMEF", &TableLien<TXiMEFGEP>}},
        TypeTestArticle::Aucun,
        {"NumeroDivision", "NumeroMEF"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationDivisionMEFGEP",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationsDivisionMEFGEP",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false}}};
  return descripteur;
}

void TServiceRelationDivisionMEFGEP::Creer(uint32_t ANumeroDivision, uint32_t ANumeroMEF,
                                           uint32_t& ANumeroCree) {
  // Both arguments are plain numbers, so a swap would compile; division first, then MEF, as in the
  // descriptor's field list.
  ANumeroCree =
      TFormesDivisionMEFGEP(*this, Descripteur()).Creer("Creer", ANumeroDivision, ANumeroMEF);
}

void TServiceRelationDivisionMEFGEP::Supprimer(uint32_t ANumeroRelationDivisionMEFGEP) {
  TFormesDivisionMEFGEP(*this, Descripteur()).Supprimer("Supprimer", ANumeroRelationDivisionMEFGEP);
}

TRef<IResultat> TServiceRelationDivisionMEFGEP::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsDivisionMEFGEP,
    TypeOptionOperationTableau AOption) {
  // Each number goes back through Supprimer, hence through the existence test its descriptor entry
  // asks for.
  return TFormesDivisionMEFGEP(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationsDivisionMEFGEP, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
