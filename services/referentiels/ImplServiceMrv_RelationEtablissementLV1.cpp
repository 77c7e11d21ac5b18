#include "services/referentiels/ImplServiceMrv_RelationEtablissementLV1.h"

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesEtablissementLV1 = TFormesStandardLien<TXiRelationEtablissementLV1>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationEtablissementLV1::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationEtablissementLV1",
      &IServiceRelationEtablissementLV1::Table,
      &TableLien<TXiRelationEtablissementLV1>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationEtablissementLV1"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroEtablissementAccueil", "NumeroEtablissement", &TableLien<TXiEtablissement>},
         {"ANumeroLV1", "NumeroLV1", &TableLien<TXiLV1>}},
        TypeTestArticle::Aucun,
        {"NumeroEtablissement", "NumeroLV1"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationEtablissementLV1",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationEtablissementLV1",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceRelationEtablissementLV1::CreerSurModele(
    TypeRelationEtablissementLV1& ARelationEtablissementLV1, uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesEtablissementLV1(*this, Descripteur()).CreerSurModele(ARelationEtablissementLV1);
}

void TServiceRelationEtablissementLV1::Creer(uint32_t ANumeroEtablissementAccueil,
                                             uint32_t ANumeroLV1, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesEtablissementLV1(*this, Descripteur())
                    .Creer("Creer", ANumeroEtablissementAccueil, ANumeroLV1);
}

void TServiceRelationEtablissementLV1::Supprimer(uint32_t ANumeroRelationEtablissementLV1) {
  TFormesEtablissementLV1(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationEtablissementLV1);
}

TRef<IResultat> TServiceRelationEtablissementLV1::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationEtablissementLV1,
    TypeOptionOperationTableau AOption) {
  return TFormesEtablissementLV1(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationEtablissementLV1, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
