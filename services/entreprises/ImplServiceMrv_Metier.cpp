#include "services/entreprises/ImplServiceMrv_Metier.h"

#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesMetier = TFormesStandardLien<TXiMetier>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceMetier::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceMetier",
      &IServiceMetier::Table,
      &TableLien<TXiMetier>,
      {{"CreerSurModele", F::CreationSurModele, "AMetier"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Libelle"}},
       {"ModifierLibelle",
        F::ModificationChamp,
        "ANumeroMetier",
        {},
        TypeTestArticle::Modifiable,
        {"Libelle"}},
       {"Supprimer", F::Propre, "ANumeroMetier", {}, TypeTestArticle::Supprimable},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauMetier",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceMetier::CreerSurModele(TypeMetier& AMetier, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesMetier(*this, Descripteur()).CreerSurModele(AMetier);
}

void TServiceMetier::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesMetier(*this, Descripteur()).Creer("Creer", ALibelle);
}

void TServiceMetier::ModifierLibelle(uint32_t ANumeroMetier, const std::string& ALibelle) {
  TFormesMetier(*this, Descripteur()).ModifierChamp("ModifierLibelle", ANumeroMetier, ALibelle);
}

void TServiceMetier::Supprimer(uint32_t ANumeroMetier) {
  const TFormesMetier formes(*this, Descripteur());
  formes.VerifierArticle(TypeTestArticle::Supprimable, ANumeroMetier);
  EnTransaction([&]() -> TRef<IResultat> {
    // The trade takes the links of the companies that practise it, or stays whole.
    const std::vector<uint32_t> liens =
        TableDeBase<TXiRelationEntrepriseMetier>(Base()).NumerosDeMetier(ANumeroMetier);
    if (!liens.empty())
      ServiceDe<IServiceRelationEntrepriseMetier>(*this)->SupprimerTableau(liens,
                                                                           OOT_AnnulerSiErreur);
    formes.Table().Supprimer(ANumeroMetier);
    return {};
  });
}

TRef<IResultat> TServiceMetier::SupprimerTableau(const std::vector<uint32_t>& ATableauMetier,
                                                 TypeOptionOperationTableau AOption) {
  return TFormesMetier(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauMetier, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
