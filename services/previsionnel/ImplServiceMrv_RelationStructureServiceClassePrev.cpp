/*
 * Ties the needs of forecast classes to the teaching services that cover them, purely by standard
 * forms. The methods build a form over this service and pass it their arguments, and the form
 * works on the link row. Neither the need nor the service is updated by this code, so a caller
 * that splits or regroups needs has to do that itself.
 */
#include "services/previsionnel/ImplServiceMrv_RelationStructureServiceClassePrev.h"

#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesStructureServiceClassePrev =
    TFormesStandardLien<TXiRelationStructureServiceClassePrev>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationStructureServiceClassePrev::DescripteurStatique() {
  // The array entry uses the longer parameter name ATableauRelationsStructureServiceClassePrev,
  // the same as in the method below.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationStructureServiceClassePrev",
      &IServiceRelationStructureServiceClassePrev::Table,
      &TableLien<TXiRelationStructureServiceClassePrev>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationStructureServiceClassePrev"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroStructure", "NumeroStructure", &TableLien<TXiStructureClassePrev>, false, false},
         {"ANumeroService", "NumeroService", &TableLien<TXiServicePrevisionnel>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroStructure", "NumeroService"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationStructureServiceClassePrev",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationsStructureServiceClassePrev",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false}}};
  return descripteur;
}

void TServiceRelationStructureServiceClassePrev::CreerSurModele(
    TypeRelationStructureServiceClassePrev& ARelationStructureServiceClassePrev,
    uint32_t& ANumeroCree) {
  // No method name is passed here, unlike the other calls; the descriptor holds a single entry of
  // the CreationSurModele form.
  ANumeroCree = TFormesStructureServiceClassePrev(*this, Descripteur())
                    .CreerSurModele(ARelationStructureServiceClassePrev);
}

void TServiceRelationStructureServiceClassePrev::Creer(uint32_t ANumeroStructure,
                                                       uint32_t ANumeroService,
                                                       uint32_t& ANumeroCree) {
  // Structure first, service second, like the parameters of the entry; both are plain numbers that
  // the compiler cannot tell apart.
  ANumeroCree = TFormesStructureServiceClassePrev(*this, Descripteur())
                    .Creer("Creer", ANumeroStructure, ANumeroService);
}

void TServiceRelationStructureServiceClassePrev::Supprimer(
    uint32_t ANumeroRelationStructureServiceClassePrev) {
  TFormesStructureServiceClassePrev(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationStructureServiceClassePrev);
}

TRef<IResultat> TServiceRelationStructureServiceClassePrev::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsStructureServiceClassePrev,
    TypeOptionOperationTableau AOption) {
  // Deletes through the public Supprimer, whose own entry declares the existence test for the
  // link.
  return TFormesStructureServiceClassePrev(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationsStructureServiceClassePrev, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
