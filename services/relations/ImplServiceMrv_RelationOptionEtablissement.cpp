#include "services/relations/ImplServiceMrv_RelationOptionEtablissement.h"

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesOptionEtablissement = TFormesStandardLien<TXiRelationOptionEtablissement>;

}  // namespace

const TDescripteurServiceLien& TServiceRelationOptionEtablissement::DescripteurStatique() {
  using F = TypeFormeStandard;
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationOptionEtablissement",
      &IServiceRelationOptionEtablissement::Table,
      &TableLien<TXiRelationOptionEtablissement>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroRelationSpecialiteOption", "NumeroRelationSpecialiteOption",
          &TableLien<TXiRelationSpecialiteOption>},
         {"ANumeroEtablissement", "NumeroEtablissement", &TableLien<TXiEtablissement>}},
        TypeTestArticle::Aucun,
        {"NumeroRelationSpecialiteOption", "NumeroEtablissement"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationOptionEtablissement",
        {},
        TypeTestArticle::Supprimable},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationOptionEtablissement",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceRelationOptionEtablissement::Creer(uint32_t ANumeroRelationSpecialiteOption,
                                                uint32_t ANumeroEtablissement,
                                                uint32_t& ANumeroCree) {
  ANumeroCree = TFormesOptionEtablissement(*this, Descripteur())
                    .Creer("Creer", ANumeroRelationSpecialiteOption, ANumeroEtablissement);
}

void TServiceRelationOptionEtablissement::Supprimer(uint32_t ANumeroRelationOptionEtablissement) {
  TFormesOptionEtablissement(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationOptionEtablissement);
}

TRef<IResultat> TServiceRelationOptionEtablissement::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationOptionEtablissement,
    TypeOptionOperationTableau AOption) {
  return TFormesOptionEtablissement(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationOptionEtablissement, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
