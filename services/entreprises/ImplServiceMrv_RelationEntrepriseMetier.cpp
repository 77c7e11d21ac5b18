#include "services/entreprises/ImplServiceMrv_RelationEntrepriseMetier.h"

#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesRelationEntrepriseMetier = TFormesStandardLien<TXiRelationEntrepriseMetier>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationEntrepriseMetier::DescripteurStatique() {
  // The table alone checks the company and the trade.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationEntrepriseMetier",
      &IServiceRelationEntrepriseMetier::Table,
      &TableLien<TXiRelationEntrepriseMetier>,
      {{"Creer",
        F::Creation,
        "",
        {{"ANumeroEntreprise", "NumeroEntreprise", &TableLien<TXiEntreprise>, false, false},
         {"ANumeroMetier", "NumeroMetier", &TableLien<TXiMetier>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroEntreprise", "NumeroMetier"}},
       {"ModifierEntreprise",
        F::ModificationChamp,
        "ANumeroRelationEntrepriseMetier",
        {{"ANumeroEntreprise", "NumeroEntreprise", &TableLien<TXiEntreprise>, false, false}},
        TypeTestArticle::Modifiable,
        {"NumeroEntreprise"}},
       {"ModifierMetier",
        F::ModificationChamp,
        "ANumeroRelationEntrepriseMetier",
        {{"ANumeroMetier", "NumeroMetier", &TableLien<TXiMetier>, false, false}},
        TypeTestArticle::Modifiable,
        {"NumeroMetier"}},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationEntrepriseMetier",
        {},
        TypeTestArticle::Supprimable},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelations",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceRelationEntrepriseMetier::Creer(uint32_t ANumeroEntreprise, uint32_t ANumeroMetier,
                                             uint32_t& ANumeroCree) {
  ANumeroCree = TFormesRelationEntrepriseMetier(*this, Descripteur())
                    .Creer("Creer", ANumeroEntreprise, ANumeroMetier);
}

void TServiceRelationEntrepriseMetier::ModifierEntreprise(uint32_t ANumeroRelationEntrepriseMetier,
                                                          uint32_t ANumeroEntreprise) {
  TFormesRelationEntrepriseMetier(*this, Descripteur())
      .ModifierChamp("ModifierEntreprise", ANumeroRelationEntrepriseMetier, ANumeroEntreprise);
}

void TServiceRelationEntrepriseMetier::ModifierMetier(uint32_t ANumeroRelationEntrepriseMetier,
                                                      uint32_t ANumeroMetier) {
  TFormesRelationEntrepriseMetier(*this, Descripteur())
      .ModifierChamp("ModifierMetier", ANumeroRelationEntrepriseMetier, ANumeroMetier);
}

void TServiceRelationEntrepriseMetier::Supprimer(uint32_t ANumeroRelationEntrepriseMetier) {
  TFormesRelationEntrepriseMetier(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationEntrepriseMetier);
}

TRef<IResultat> TServiceRelationEntrepriseMetier::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelations, TypeOptionOperationTableau AOption) {
  return TFormesRelationEntrepriseMetier(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelations, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
