#include "storage/tables/etablissements/RuzTableMrv_Contrat.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyServiceInvocable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/etablissements/ServiceContrat.h"
#include "storage/tables/PremiereVersionSelonProduit.h"
#include "storage/tables/RuzXiMrvDeLigne.h"

namespace calvane {

namespace {

// The contract service of the base; null when the base lists none.
TRef<IServiceContrat> ServiceContrat(TBaseXi* ABase) {
  const TListeProxiesServicesInvocables* services = ABase ? ABase->Services() : nullptr;
  if (!services || !services->ProxyRecense(IServiceContrat::IID)) return {};
  return services->GetProxyParInterface<IServiceContrat>();
}

}  // namespace

void TGestionnaireArticlesInitiauxContrat::CreerArticlesPrealables(bool ACreationInterdite) {
  uint32_t numero = FTable.ContratDeCode("");
  if (numero == 0 && !ACreationInterdite) {
    try {
      if (const TRef<IServiceContrat> service = ServiceContrat(FBase)) {
        service->Creer("", numero);
        FJournal.push_back("Service " + std::to_string(numero));
      } else {
        TypeContrat contrat = FTable.NouvelArticle();
        contrat.Code.clear();
        numero = FTable.Creer(contrat);
        FJournal.push_back("Creer " + std::to_string(numero));
      }
    } catch (const std::exception&) {
      numero = 0;
    }
  }
  FTable.SetContratVide(numero);
}

TRuzXi* InstancierTableStockee(const TXiContrat*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom) {
  TRuzXi* table =
      ARuzBase.AjouterTable<TRuzXiMrvDeLigne<TXiContrat>, TXiContrat>(APremiereVersion, ANom);
  if (auto* contrats = dynamic_cast<TXiContrat*>(
          ARuzBase.BaseXi().GetTableFromType(TXiContrat::ClasseStatique())))
    ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
        TXiContrat::ClasseStatique(),
        Creer<TGestionnaireArticlesInitiauxContrat>(*contrats, &ARuzBase.BaseXi()));
  return table;
}

}  // namespace calvane
