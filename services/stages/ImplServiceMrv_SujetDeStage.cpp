#include "services/stages/ImplServiceMrv_SujetDeStage.h"

#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "services/entreprises/ServiceMrv_OffreDeStage.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using F = TypeFormeStandard;
using TFormesSujetDeStage = TFormesStandardLien<TXiSujetDeStage>;

}  // namespace

const TDescripteurServiceLien& TServiceSujetDeStage::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceSujetDeStage",
      &IServiceSujetDeStage::Table,
      &TableLien<TXiSujetDeStage>,
      {{"CreerSurModele", F::CreationSurModele, "ASujetDeStage"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"Libelle"}},
       {"ModifierLibelle",
        F::ModificationChamp,
        "ANumeroSujetDeStage",
        {},
        TypeTestArticle::Aucun,
        {"Libelle"}},
       {"Supprimer", F::Propre, "ANumeroSujetDeStage"},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauSujetsDeStage",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceSujetDeStage::CreerSurModele(TypeSujetDeStage& ASujetDeStage, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSujetDeStage(*this, Descripteur()).CreerSurModele(ASujetDeStage);
}

void TServiceSujetDeStage::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSujetDeStage(*this, Descripteur()).Creer("Creer", ALibelle);
}

void TServiceSujetDeStage::ModifierLibelle(uint32_t ANumeroSujetDeStage,
                                           const std::string& ALibelle) {
  TFormesSujetDeStage(*this, Descripteur())
      .ModifierChamp("ModifierLibelle", ANumeroSujetDeStage, ALibelle);
}

// The offers first, then the internships, each through its own deletion.
void TServiceSujetDeStage::Supprimer(uint32_t ANumeroSujetDeStage) {
  TBaseXi& base = Base();
  TXiSujetDeStage& sujets = TableDeBase<TXiSujetDeStage>(base);
  sujets.VerifierArticleExiste(ANumeroSujetDeStage, false);
  EnTransaction([&]() -> TRef<IResultat> {
    if (const std::vector<uint32_t> offres =
            TableDeBase<TXiOffreDeStage>(base).OffresDeSujetDeStage(ANumeroSujetDeStage);
        !offres.empty())
      ServiceDe<IServiceOffreDeStage>(*this)->SupprimerTableau(offres, OOT_AnnulerSiErreur);
    if (const std::vector<uint32_t> stages =
            TableDeBase<TXiStage>(base).StagesDeSujetDeStage(ANumeroSujetDeStage);
        !stages.empty())
      ServiceDe<IServiceStage>(*this)->SupprimerTableau(stages, OOT_AnnulerSiErreur);
    sujets.Supprimer(ANumeroSujetDeStage);
    return {};
  });
}

TRef<IResultat> TServiceSujetDeStage::SupprimerTableau(
    const std::vector<uint32_t>& ATableauSujetsDeStage, TypeOptionOperationTableau AOption) {
  return TFormesSujetDeStage(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauSujetsDeStage, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
