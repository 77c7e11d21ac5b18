#include "services/administration/ImplServiceMrv_ClasseHistorique.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "services/administration/OperationTableau.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceClasseHistorique,
                                        CALVANE_METHODES_IServiceClasseHistorique)

void EnregistrerServiceClasseHistorique() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceClasseHistorique::Table());
}

TServiceClasseHistorique::TServiceClasseHistorique(TListeProxiesServicesInvocables& AListe,
                                                   TXiClasseHistorique& ATable, TBaseXi& ABase)
    : TServiceBaseTransactionnel(AListe, ABase), FTable(ATable) {}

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

}  // namespace calvane
