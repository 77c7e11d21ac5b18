#include "services/stages/ImplServiceMrv_RelationStageMaitreDeStage.h"

#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "services/stages/CreationOrdonneeLien.h"

namespace calvane {

namespace {

using F = TypeFormeStandard;
using TFormesLienMaitre = TFormesStandardLien<TXiRelationStageMaitreDeStage>;

}  // namespace

const TDescripteurServiceLien& TServiceRelationStageMaitreDeStage::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationStageMaitreDeStage",
      &IServiceRelationStageMaitreDeStage::Table,
      &TableLien<TXiRelationStageMaitreDeStage>,
      {{"CreerSurModele", F::CreationSurModele, "ARelationStageMaitreDeStage"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroStage", "NumeroStage", &TableLien<TXiStage>},
         {"ANumeroMaitreDeStage", "NumeroMaitreDeStage", &TableLien<TXiMaitreDeStage>}},
        TypeTestArticle::Aucun,
        {"NumeroStage", "NumeroMaitreDeStage"}},
       {"ModifierAppreciation",
        F::ModificationChamp,
        "ANumeroRelationStageMaitreDeStage",
        {},
        TypeTestArticle::Aucun,
        {"Appreciation"}},
       {"ModifierOrdreHierarchique",
        F::ModificationChamp,
        "ANumeroRelationStageMaitreDeStage",
        {},
        TypeTestArticle::Modifiable,
        {"OrdreHierarchique"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationStageMaitreDeStage",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationsStageMaitreDeStage",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceRelationStageMaitreDeStage::CreerSurModele(
    TypeRelationStageMaitreDeStage& ARelationStageMaitreDeStage, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesLienMaitre(*this, Descripteur()).CreerSurModele(ARelationStageMaitreDeStage);
}

void TServiceRelationStageMaitreDeStage::Creer(uint32_t ANumeroStage, uint32_t ANumeroMaitreDeStage,
                                               uint32_t& ANumeroCree) {
  ANumeroCree = CreerLienOrdonne<TXiRelationStageMaitreDeStage, TXiMaitreDeStage,
                                 &TypeRelationStageMaitreDeStage::NumeroMaitreDeStage>(
      TFormesLienMaitre(*this, Descripteur()), Base(), ANumeroStage, ANumeroMaitreDeStage);
}

void TServiceRelationStageMaitreDeStage::ModifierAppreciation(
    uint32_t ANumeroRelationStageMaitreDeStage, const std::string& AAppreciation) {
  TFormesLienMaitre(*this, Descripteur())
      .ModifierChamp("ModifierAppreciation", ANumeroRelationStageMaitreDeStage, AAppreciation);
}

void TServiceRelationStageMaitreDeStage::ModifierOrdreHierarchique(
    uint32_t ANumeroRelationStageMaitreDeStage, int32_t AOrdreHierarchique) {
  TFormesLienMaitre(*this, Descripteur())
      .ModifierChamp("ModifierOrdreHierarchique", ANumeroRelationStageMaitreDeStage,
                     AOrdreHierarchique);
}

void TServiceRelationStageMaitreDeStage::Supprimer(uint32_t ANumeroRelationStageMaitreDeStage) {
  TFormesLienMaitre(*this, Descripteur()).Supprimer("Supprimer", ANumeroRelationStageMaitreDeStage);
}

TRef<IResultat> TServiceRelationStageMaitreDeStage::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsStageMaitreDeStage,
    TypeOptionOperationTableau AOption) {
  return TFormesLienMaitre(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationsStageMaitreDeStage, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
