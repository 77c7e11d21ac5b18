#include "services/referentiels/ImplServiceMrv_Situation.h"

#include "schooldata/responsables/TableMrv_RelationProfessionSituation.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "services/referentiels/LiensProfessionSituation.h"
#include "services/referentiels/ReportVille.h"
#include "services/referentiels/SuppressionReferentiel.h"
#include "services/relations/FormesStandardLien.h"
#include "services/responsables/ServiceMrv_ResponsableGEP.h"
#include "storage/tables/responsables/ServiceResponsable.h"

namespace calvane {

namespace {

using TFormesSituation = TFormesStandardLien<TXiSituation>;
using F = TypeFormeStandard;

const TEtapeSuppression<TServiceSituation> kEtapesSuppressionSituation[] = {
    {[](TBaseXi& ABase, uint32_t ASituation) {
       return LignesDeTable<TXiRelationProfessionSituation>(
           ABase,
           [&](TXiRelationProfessionSituation& AT) { return AT.NumerosDeSituation(ASituation); });
     },
     &SupprimerLiensProfessionSituation<TServiceSituation>},
    {[](TBaseXi& ABase, uint32_t ASituation) {
       return LignesDeTable<TXiResponsable>(
           ABase, [&](TXiResponsable& AT) { return AT.ResponsablesDeSituation(ASituation); });
     },
     [](const TServiceSituation& AService, const std::vector<uint32_t>& ALignes) {
       VerifierResultat(ServiceDe<IServiceResponsable>(AService)->ModifierSituationTableau(
           ALignes, 0, OOT_AnnulerSiErreur));
     }},
    {[](TBaseXi& ABase, uint32_t ASituation) {
       return LignesDeTable<TXiResponsableGEP>(
           ABase, [&](TXiResponsableGEP& AT) { return AT.NumerosDeSituation(ASituation); });
     },
     [](const TServiceSituation& AService, const std::vector<uint32_t>& ALignes) {
       VerifierResultat(ServiceDe<IServiceResponsableGEP>(AService)->ModifierSituationTableau(
           ALignes, 0, OOT_AnnulerSiErreur));
     }},
};

}  // namespace

const TDescripteurServiceLien& TServiceSituation::DescripteurStatique() {
  static const TDescripteurServiceLien descripteur{
      "TServiceSituation",
      &IServiceSituation::Table,
      &TableLien<TXiSituation>,
      {{"CreerSurModele", F::CreationSurModele, "ASituation"},
       {"Creer", F::Creation, "", {}, TypeTestArticle::Aucun, {"LibelleLong", "LibelleCourt"}},
       {"ModifierLibelleLong",
        F::ModificationChamp,
        "ANumeroSituation",
        {},
        TypeTestArticle::Aucun,
        {"LibelleLong"}},
       {"ModifierLibelleCourt",
        F::ModificationChamp,
        "ANumeroSituation",
        {},
        TypeTestArticle::Aucun,
        {"LibelleCourt"}},
       {"ModifierCodeSconet",
        F::ModificationChamp,
        "ANumeroSituation",
        {},
        TypeTestArticle::Aucun,
        {"CodeSconet"}},
       {"Supprimer", F::Propre, "ANumeroSituation", {}, TypeTestArticle::Existence}}};
  return descripteur;
}

void TServiceSituation::CreerSurModele(TypeSituation& ASituation, uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSituation(*this, Descripteur()).CreerSurModele(ASituation);
}

void TServiceSituation::Creer(const std::string& ALibelleLong, const std::string& ALibelleCourt,
                              uint32_t& ANumeroCree) {
  ANumeroCree = TFormesSituation(*this, Descripteur()).Creer("Creer", ALibelleLong, ALibelleCourt);
}

void TServiceSituation::ModifierLibelleLong(uint32_t ANumeroSituation,
                                            const std::string& ALibelleLong) {
  TFormesSituation(*this, Descripteur())
      .ModifierChamp("ModifierLibelleLong", ANumeroSituation, ALibelleLong);
}

void TServiceSituation::ModifierLibelleCourt(uint32_t ANumeroSituation,
                                             const std::string& ALibelleCourt) {
  TFormesSituation(*this, Descripteur())
      .ModifierChamp("ModifierLibelleCourt", ANumeroSituation, ALibelleCourt);
}

void TServiceSituation::ModifierCodeSconet(uint32_t ANumeroSituation,
                                           const std::string& ACodeSconet) {
  TFormesSituation(*this, Descripteur())
      .ModifierChamp("ModifierCodeSconet", ANumeroSituation, ACodeSconet);
}

void TServiceSituation::Supprimer(uint32_t ANumeroSituation) {
  SupprimerReferentiel<TServiceSituation>(*this, TFormesSituation(*this, Descripteur()).Table(),
                                          ANumeroSituation, false, kEtapesSuppressionSituation);
}

}  // namespace calvane
