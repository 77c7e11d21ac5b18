#include "services/relations/ImplServiceMrv_RelationMetaMatiereEleve.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesMetaMatiereEleve = TFormesStandardLien<TXiRelationMetaMatiereEleve>;

TOperationLien ChangementMetaMatiereEleve(std::string_view ANom, std::string_view AParametre,
                                          std::string_view AChamp, TFonctionTableLien ATable,
                                          bool AZeroAccepte) {
  return {ANom,
          TypeFormeStandard::ModificationChamp,
          "ANumeroRelationMetaMatiereEleve",
          {{AParametre, AChamp, ATable, AZeroAccepte}},
          TypeTestArticle::Aucun,
          {AChamp}};
}

TOperationLien TableauMetaMatiereEleve(std::string_view ANom, std::string_view AUnitaire,
                                       std::string_view AParametre, TFonctionTableLien ATable) {
  return {ANom,
          TypeFormeStandard::Tableau,
          "ATableauRelationMetaMatiereEleve",
          {{AParametre, "", ATable}},
          TypeTestArticle::Aucun,
          {},
          AUnitaire};
}

}  // namespace

const TDescripteurServiceLien& TServiceRelationMetaMatiereEleve::DescripteurStatique() {
  using F = TypeFormeStandard;
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationMetaMatiereEleve",
      &IServiceRelationMetaMatiereEleve::Table,
      &TableLien<TXiRelationMetaMatiereEleve>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroMetaMatiere", "NumeroMetaMatiere", &TableLien<TXiMetaMatiere>},
         {"ANumeroEleve", "NumeroEleve", &TableLien<TXiEleve>},
         {"ANumeroService", "NumeroService", &TableLien<TXiService>, true},
         {"ANumeroMatiere", "NumeroMatiere", &TableLien<TXiMatiere>, true}},
        TypeTestArticle::Aucun,
        {"NumeroMetaMatiere", "NumeroEleve", "NumeroService", "NumeroMatiere"}},
       // Its result names the pupils that failed.
       {"CreerTableauPourTableauEleve",
        F::Tableau,
        "ATableauEleves",
        {{"ANumeroMetaMatiere", "", &TableLien<TXiMetaMatiere>},
         {"ANumeroService", "", &TableLien<TXiService>},
         {"ANumeroMatiere", "", &TableLien<TXiMatiere>}},
        TypeTestArticle::Aucun,
        {},
        "Creer",
        TypeVerbeTableau::Creation,
        true,
        TypeTransactionTableau::Aucune,
        &TableLien<TXiEleve>},
       ChangementMetaMatiereEleve("ModifierMetaMatiere", "ANumeroMetaMatiere", "NumeroMetaMatiere",
                                  &TableLien<TXiMetaMatiere>, false),
       TableauMetaMatiereEleve("ModifierMetaMatiereTableau", "ModifierMetaMatiere",
                               "ANumeroMetaMatiere", &TableLien<TXiMetaMatiere>),
       ChangementMetaMatiereEleve("ModifierService", "ANumeroService", "NumeroService",
                                  &TableLien<TXiService>, true),
       TableauMetaMatiereEleve("ModifierServiceTableau", "ModifierService", "ANumeroService",
                               &TableLien<TXiService>),
       ChangementMetaMatiereEleve("ModifierMatiere", "ANumeroMatiere", "NumeroMatiere",
                                  &TableLien<TXiMatiere>, true),
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationMetaMatiereEleve",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationMetaMatiereEleve",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceRelationMetaMatiereEleve::Creer(uint32_t ANumeroMetaMatiere, uint32_t ANumeroEleve,
                                             uint32_t ANumeroService, uint32_t ANumeroMatiere,
                                             uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesMetaMatiereEleve(*this, Descripteur())
          .Creer("Creer", ANumeroMetaMatiere, ANumeroEleve, ANumeroService, ANumeroMatiere);
}

TRef<IResultat> TServiceRelationMetaMatiereEleve::CreerTableauPourTableauEleve(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroMetaMatiere,
    uint32_t ANumeroService, uint32_t ANumeroMatiere, TypeOptionOperationTableau AOption) {
  return TFormesMetaMatiereEleve(*this, Descripteur())
      .Tableau("CreerTableauPourTableauEleve", ATableauEleves, AOption, [&](uint32_t AEleve) {
        uint32_t cree = 0;
        Creer(ANumeroMetaMatiere, AEleve, ANumeroService, ANumeroMatiere, cree);
      });
}

void TServiceRelationMetaMatiereEleve::ModifierMetaMatiere(uint32_t ANumeroRelationMetaMatiereEleve,
                                                           uint32_t ANumeroMetaMatiere) {
  TFormesMetaMatiereEleve(*this, Descripteur())
      .ModifierChamp("ModifierMetaMatiere", ANumeroRelationMetaMatiereEleve, ANumeroMetaMatiere);
}

TRef<IResultat> TServiceRelationMetaMatiereEleve::ModifierMetaMatiereTableau(
    const std::vector<uint32_t>& ATableauRelationMetaMatiereEleve, uint32_t ANumeroMetaMatiere,
    TypeOptionOperationTableau AOption) {
  return TFormesMetaMatiereEleve(*this, Descripteur())
      .Tableau("ModifierMetaMatiereTableau", ATableauRelationMetaMatiereEleve, AOption,
               [&](uint32_t ANumero) { ModifierMetaMatiere(ANumero, ANumeroMetaMatiere); });
}

void TServiceRelationMetaMatiereEleve::ModifierService(uint32_t ANumeroRelationMetaMatiereEleve,
                                                       uint32_t ANumeroService) {
  TFormesMetaMatiereEleve(*this, Descripteur())
      .ModifierChamp("ModifierService", ANumeroRelationMetaMatiereEleve, ANumeroService);
}

TRef<IResultat> TServiceRelationMetaMatiereEleve::ModifierServiceTableau(
    const std::vector<uint32_t>& ATableauRelationMetaMatiereEleve, uint32_t ANumeroService,
    TypeOptionOperationTableau AOption) {
  return TFormesMetaMatiereEleve(*this, Descripteur())
      .Tableau("ModifierServiceTableau", ATableauRelationMetaMatiereEleve, AOption,
               [&](uint32_t ANumero) { ModifierService(ANumero, ANumeroService); });
}

void TServiceRelationMetaMatiereEleve::ModifierMatiere(uint32_t ANumeroRelationMetaMatiereEleve,
                                                       uint32_t ANumeroMatiere) {
  TFormesMetaMatiereEleve(*this, Descripteur())
      .ModifierChamp("ModifierMatiere", ANumeroRelationMetaMatiereEleve, ANumeroMatiere);
}

void TServiceRelationMetaMatiereEleve::Supprimer(uint32_t ANumeroRelationMetaMatiereEleve) {
  TFormesMetaMatiereEleve(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationMetaMatiereEleve);
}

TRef<IResultat> TServiceRelationMetaMatiereEleve::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationMetaMatiereEleve,
    TypeOptionOperationTableau AOption) {
  return TFormesMetaMatiereEleve(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationMetaMatiereEleve, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
