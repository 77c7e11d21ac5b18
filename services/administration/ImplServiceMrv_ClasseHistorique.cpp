#include "services/administration/ImplServiceMrv_ClasseHistorique.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/OperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceClasseHistorique,
                                        CALVANE_METHODES_IServiceClasseHistorique)

void EnregistrerServiceClasseHistorique() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceClasseHistorique::Table());
}

TServiceClasseHistorique::TServiceClasseHistorique(TListeProxiesServicesInvocables& AListe,
                                                   TRuzBase& ARuzBase, TXiClasseHistorique& ATable,
                                                   TBaseXi& ABase)
    : TServiceMorvex(AListe, ARuzBase, ABase), FTable(ATable) {}

void TServiceClasseHistorique::Creer(const std::string& ANom, uint32_t ANumeroNiveau,
                                     uint32_t& ANumeroCree) {
  TypeClasseHistorique classe = FTable.NouvelArticle();
  classe.Nom = ANom;
  classe.NumeroNiveau = ANumeroNiveau;
  ANumeroCree = FTable.Creer(classe);
}

void TServiceClasseHistorique::Supprimer(uint32_t ANumeroClasseHistorique) {
  FTable.VerifierArticleExiste(ANumeroClasseHistorique, false);
  VerifierSuppressionArticle(FTable, ANumeroClasseHistorique);
  FTable.Supprimer(ANumeroClasseHistorique);
}

TRef<IResultat> TServiceClasseHistorique::SupprimerTableau(
    const std::vector<uint32_t>& ATableauClassesHistoriques, TypeOptionOperationTableau AOption) {
  return OperationSurTableau(ATableauClassesHistoriques, AOption, FTable,
                             [this](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceClasseHistorique::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ANumeroNiveau", "Niveau"},
      {"Creer", "ANumeroCree", "ClasseHistorique"},
      {"Supprimer", "ANumeroClasseHistorique", "ClasseHistorique"},
      {"SupprimerTableau", "ATableauClassesHistoriques.Elements", "ClasseHistorique"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceClasseHistorique>(false, 10);
  DeclarerNumerosArticles(
      *proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
      {{"ClasseHistorique", &FTable}, {"Niveau", TableDeBaseSiPresente<TXiNiveau>(Base())}});
}

}  // namespace calvane
