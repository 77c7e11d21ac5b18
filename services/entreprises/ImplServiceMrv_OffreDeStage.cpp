#include "services/entreprises/ImplServiceMrv_OffreDeStage.h"

#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_SujetDeStage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "services/interfaces/stages/ServiceStage.h"
#include "services/relations/FormesStandardLien.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

using TFormesOffreDeStage = TFormesStandardLien<TXiOffreDeStage>;
using F = TypeFormeStandard;

TXiStage* Stages(TBaseXi& ABase) {
  return TableDeBaseSiPresente<TXiStage>(ABase);
}

}  // namespace

const TDescripteurServiceLien& TServiceOffreDeStage::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceOffreDeStage",
      &IServiceOffreDeStage::Table,
      &TableLien<TXiOffreDeStage>,
      {{"CreerSurModele", F::CreationSurModele, "AOffreDeStage"},
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroEntreprise", "NumeroEntreprise", &TableLien<TXiEntreprise>},
         {"ANumeroTypeDeStage", "NumeroTypeDeStage", &TableLien<TXiTypeDeStage>},
         {"ANumeroSujetDeStage", "NumeroSujetDeStage", &TableLien<TXiSujetDeStage>}},
        TypeTestArticle::Aucun,
        {"NumeroEntreprise", "NumeroTypeDeStage", "NumeroSujetDeStage"}},
       {"ModifierSujetDeStage",
        F::Propre,
        "ANumeroOffreDeStage",
        {{"ANumeroSujetDeStage", "NumeroSujetDeStage", &TableLien<TXiSujetDeStage>}}},
       {"ModifierSujetDetaille",
        F::ModificationChamp,
        "ANumeroOffreDeStage",
        {},
        TypeTestArticle::Aucun,
        {"SujetDetaille"}},
       {"ModifierCommentaire",
        F::ModificationChamp,
        "ANumeroOffreDeStage",
        {},
        TypeTestArticle::Aucun,
        {"Commentaire"}},
       {"ModifierTypeDeStage",
        F::ModificationChamp,
        "ANumeroOffreDeStage",
        {{"ANumeroTypeDeStage", "NumeroTypeDeStage", &TableLien<TXiTypeDeStage>}},
        TypeTestArticle::Aucun,
        {"NumeroTypeDeStage"}},
       {"ModifierNombre",
        F::ModificationChamp,
        "ANumeroOffreDeStage",
        {},
        TypeTestArticle::Aucun,
        {"Nombre"}},
       {"Supprimer", F::Propre, "ANumeroOffreDeStage"},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauOffresDeStage",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression}}};
  return descripteur;
}

void TServiceOffreDeStage::CreerSurModele(TypeOffreDeStage& AOffreDeStage, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesOffreDeStage(*this, Descripteur()).CreerSurModele(AOffreDeStage);
}

void TServiceOffreDeStage::Creer(uint32_t ANumeroEntreprise, uint32_t ANumeroTypeDeStage,
                                 uint32_t ANumeroSujetDeStage, uint32_t& ANumeroCree) {
  const TFormesOffreDeStage formes(*this, Descripteur());
  TypeOffreDeStage offre = formes.Table().NouvelArticle();
  offre.NumeroEntreprise = ANumeroEntreprise;
  offre.NumeroTypeDeStage = ANumeroTypeDeStage;
  offre.NumeroSujetDeStage = ANumeroSujetDeStage;
  offre.Nombre = 1;
  formes.VerifierReferences(Descripteur().Operation("Creer"), offre);
  ANumeroCree = formes.Table().Creer(offre);
}

void TServiceOffreDeStage::ModifierSujetDeStage(uint32_t ANumeroOffreDeStage,
                                                uint32_t ANumeroSujetDeStage) {
  TableDeBase<TXiSujetDeStage>(Base()).VerifierArticleExiste(ANumeroSujetDeStage, false);
  EnTransaction([&]() -> TRef<IResultat> {
    ModifierChampService(
        *this, TableDeBase<TXiOffreDeStage>(Base()), ANumeroOffreDeStage,
        [&](TypeOffreDeStage& AOffre) { AOffre.NumeroSujetDeStage = ANumeroSujetDeStage; });
    // Every internship of the offer takes the new subject, or the offer keeps its own.
    if (TXiStage* stages = Stages(Base()))
      if (const std::vector<uint32_t> liste = stages->StagesDOffreDeStage(ANumeroOffreDeStage);
          !liste.empty())
        ServiceDe<IServiceStage>(*this)->ModifierSujetDeStageTableau(liste, ANumeroSujetDeStage,
                                                                     OOT_AnnulerSiErreur);
    return {};
  });
}

void TServiceOffreDeStage::ModifierSujetDetaille(uint32_t ANumeroOffreDeStage,
                                                 const std::string& ASujetDetaille) {
  TFormesOffreDeStage(*this, Descripteur())
      .ModifierChamp("ModifierSujetDetaille", ANumeroOffreDeStage, ASujetDetaille);
}

void TServiceOffreDeStage::ModifierCommentaire(uint32_t ANumeroOffreDeStage,
                                               const std::string& ACommentaire) {
  TFormesOffreDeStage(*this, Descripteur())
      .ModifierChamp("ModifierCommentaire", ANumeroOffreDeStage, ACommentaire);
}

void TServiceOffreDeStage::ModifierTypeDeStage(uint32_t ANumeroOffreDeStage,
                                               uint32_t ANumeroTypeDeStage) {
  TFormesOffreDeStage(*this, Descripteur())
      .ModifierChamp("ModifierTypeDeStage", ANumeroOffreDeStage, ANumeroTypeDeStage);
}

void TServiceOffreDeStage::ModifierNombre(uint32_t ANumeroOffreDeStage, int32_t ANombre) {
  TFormesOffreDeStage(*this, Descripteur())
      .ModifierChamp("ModifierNombre", ANumeroOffreDeStage, ANombre);
}

void TServiceOffreDeStage::Supprimer(uint32_t ANumeroOffreDeStage) {
  TXiOffreDeStage& offres = TableDeBase<TXiOffreDeStage>(Base());
  offres.VerifierArticleExiste(ANumeroOffreDeStage, false);
  EnTransaction([&]() -> TRef<IResultat> {
    if (TXiStage* stages = Stages(Base()))
      for (const uint32_t stage : stages->StagesDOffreDeStage(ANumeroOffreDeStage))
        ServiceDe<IServiceStage>(*this)->ModifierOffreDeStage(stage, 0);
    offres.Supprimer(ANumeroOffreDeStage);
    return {};
  });
}

TRef<IResultat> TServiceOffreDeStage::SupprimerTableau(
    const std::vector<uint32_t>& ATableauOffresDeStage, TypeOptionOperationTableau AOption) {
  return TFormesOffreDeStage(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauOffresDeStage, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
