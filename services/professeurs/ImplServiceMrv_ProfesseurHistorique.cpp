#include "services/professeurs/ImplServiceMrv_ProfesseurHistorique.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/competences/ServiceMrv_RelationEleveCompetence.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/competences/ServiceEvaluation.h"
#include "services/interfaces/competences/ServiceRelationEleveSousItem.h"
#include "services/structure/CascadeSuppression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiProfesseurHistorique& Historiques(TBaseXi& ABase) {
  return TableDeBase<TXiProfesseurHistorique>(ABase);
}

// The rows of table X that the history teacher authored.
template <class X>
std::vector<uint32_t> DeLHistorique(TBaseXi& ABase, uint32_t AHistorique) {
  if (!TableDeBaseSiPresente<X>(ABase)) return {};
  return LignesTellesQue<X>(ABase, [&](const auto& ALigne) {
    return ALigne.GenreIndividu == GIA_ProfesseurHistorique && ALigne.NumeroIndividu == AHistorique;
  });
}

}  // namespace

void TServiceProfesseurHistorique::Creer(const std::string& ANom, const std::string& APrenom,
                                         uint32_t ANumeroCivilite, uint32_t& ANumeroCree) {
  TypeProfesseurHistorique historique = Historiques(Base()).NouvelArticle();
  historique.Nom = ANom;
  historique.Prenom = APrenom;
  historique.NumeroCivilite = ANumeroCivilite;
  ANumeroCree = Historiques(Base()).Creer(historique);
}

void TServiceProfesseurHistorique::Supprimer(uint32_t ANumeroProfesseurHistorique) {
  TBaseXi& base = Base();
  SupprimerArticleService(*this, Historiques(base), ANumeroProfesseurHistorique, [&] {
    // The results he authored stay, the administration's; his evaluation histories go.
    if (const auto competences =
            DeLHistorique<TXiRelationEleveCompetence>(base, ANumeroProfesseurHistorique);
        !competences.empty())
      ServiceDe<IServiceRelationEleveCompetence>(*this)->ModifierIndividuTableau(
          competences, GIA_Administratif, 0, OOT_ContinuerSiErreur);
    if (const auto sousItems =
            DeLHistorique<TXiRelationEleveSousItem>(base, ANumeroProfesseurHistorique);
        !sousItems.empty())
      ServiceDe<IServiceRelationEleveSousItem>(*this)->ModifierIndividuTableau(
          sousItems, GIA_Administratif, 0, OOT_ContinuerSiErreur);
    if (const auto evaluations =
            DeLHistorique<TXiEvaluationHistorique>(base, ANumeroProfesseurHistorique);
        !evaluations.empty())
      ServiceDe<IServiceEvaluationHistorique>(*this)->SupprimerTableau(evaluations,
                                                                       OOT_ContinuerSiErreur);
  });
}

TRef<IResultat> TServiceProfesseurHistorique::SupprimerTableau(
    const std::vector<uint32_t>& ATableauProfesseursHistoriques,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauProfesseursHistoriques, AOption, Historiques(Base()),
                                 [&](uint32_t AHistorique) { Supprimer(AHistorique); });
}

void TServiceProfesseurHistorique::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCivilite", "Civilite"},
      {"Creer", "ANumeroCree", "Historique"},
      {"Supprimer", "ANumeroProfesseurHistorique", "Historique"},
      {"SupprimerTableau", "ATableauProfesseursHistoriques.Elements", "Historique"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceProfesseurHistorique>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerNumerosArticles(
      description, numeros, RuzBase(),
      {{"Historique", &Historiques(Base())}, {"Civilite", &TableDeBase<TXiCivilite>(Base())}});
}

}  // namespace calvane
