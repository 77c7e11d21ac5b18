#include "services/responsables/ImplServiceMrv_EleveHistorique.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

// Its parameters that carry row numbers.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceEleveHistorique() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroCree", "EleveHistorique"},
      {"Supprimer", "ANumeroEleveHistorique", "EleveHistorique"},
      {"SupprimerTableau", "ATableauElevesHistoriques.Elements", "EleveHistorique"},
  };
  return numeros;
}

}  // namespace

void TServiceEleveHistorique::Creer(const std::string& ANom, const std::string& APrenom,
                                    TDateTime ADateDeNaissance, const std::string& ANumeroNational,
                                    uint32_t& ANumeroCree) {
  auto& historiques = TableDeBase<TXiEleveHistorique>(Base());
  TypeEleveHistorique historique = historiques.NouvelArticle();
  historique.Nom = ANom;
  historique.Prenom = APrenom;
  historique.DateDeNaissance = ADateDeNaissance;
  historique.NumeroNational = ANumeroNational;
  ANumeroCree = historiques.Creer(historique);
}

void TServiceEleveHistorique::Supprimer(uint32_t ANumeroEleveHistorique) {
  auto& historiques = TableDeBase<TXiEleveHistorique>(Base());
  VerifierArticleSupprimable(*this, historiques, ANumeroEleveHistorique);
  historiques.Supprimer(ANumeroEleveHistorique);
}

TRef<IResultat> TServiceEleveHistorique::SupprimerTableau(
    const std::vector<uint32_t>& ATableauElevesHistoriques, TypeOptionOperationTableau AOption) {
  return EnTransactionSiAnnulation(*this, AOption, [&] {
    return SupprimerTableauService(ATableauElevesHistoriques, AOption,
                                   TableDeBase<TXiEleveHistorique>(Base()),
                                   [this](uint32_t AHistorique) { Supprimer(AHistorique); });
  });
}

void TServiceEleveHistorique::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceEleveHistorique>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(),
                          NumerosArticlesServiceEleveHistorique(), RuzBase(),
                          {{"EleveHistorique", &TableDeBase<TXiEleveHistorique>(Base())}});
}

}  // namespace calvane
