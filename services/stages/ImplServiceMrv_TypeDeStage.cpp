#include "services/stages/ImplServiceMrv_TypeDeStage.h"

#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "services/entreprises/ServiceMrv_OffreDeStage.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using F = TypeFormeStandard;
using TFormesTypeDeStage = TFormesStandardLien<TXiTypeDeStage>;

}  // namespace

const TDescripteurServiceLien& TServiceTypeDeStage::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceTypeDeStage",
      &IServiceTypeDeStage::Table,
      &TableLien<TXiTypeDeStage>,
      {{"CreerSurModele", F::CreationSurModele, "ATypeDeStage"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Libelle"}},
       {"ModifierLibelle",
        F::ModificationChamp,
        "ANumeroTypeDeStage",
        {},
        TypeTestArticle::Modifiable,
        {"Libelle"}},
       {"Supprimer", F::Propre, "ANumeroTypeDeStage"},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauTypesDeStage",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceTypeDeStage::CreerSurModele(TypeTypeDeStage& ATypeDeStage, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesTypeDeStage(*this, Descripteur()).CreerSurModele(ATypeDeStage);
}

void TServiceTypeDeStage::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesTypeDeStage(*this, Descripteur()).Creer("Creer", ALibelle);
}

void TServiceTypeDeStage::ModifierLibelle(uint32_t ANumeroTypeDeStage,
                                          const std::string& ALibelle) {
  TFormesTypeDeStage(*this, Descripteur())
      .ModifierChamp("ModifierLibelle", ANumeroTypeDeStage, ALibelle);
}

// The sessions first, then the offers, each through its own deletion.
void TServiceTypeDeStage::Supprimer(uint32_t ANumeroTypeDeStage) {
  TBaseXi& base = Base();
  SupprimerArticleService(*this, TableDeBase<TXiTypeDeStage>(base), ANumeroTypeDeStage, [&] {
    if (const std::vector<uint32_t> sessions =
            TableDeBase<TXiSessionDeStage>(base).SessionsDeTypeDeStage(ANumeroTypeDeStage);
        !sessions.empty())
      ServiceDe<IServiceSessionDeStage>(*this)->SupprimerTableau(sessions, OOT_AnnulerSiErreur);
    if (const std::vector<uint32_t> offres =
            TableDeBase<TXiOffreDeStage>(base).OffresDeTypeDeStage(ANumeroTypeDeStage);
        !offres.empty())
      ServiceDe<IServiceOffreDeStage>(*this)->SupprimerTableau(offres, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceTypeDeStage::SupprimerTableau(
    const std::vector<uint32_t>& ATableauTypesDeStage, TypeOptionOperationTableau AOption) {
  return TFormesTypeDeStage(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauTypesDeStage, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
