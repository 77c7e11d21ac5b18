#include "services/partenaires/ImplServiceMrv_Entete.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/etablissements/ServiceEtablissementBase.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TServiceEntete::TServiceEntete(TListeProxiesServicesInvocables& AListe, TBaseXi& ABase,
                               TRuzBase* ARuzBase)
    : TServiceEnteteCP(AListe, ABase, TableDeBase<TXiEntete>(ABase), ARuzBase) {}

void TServiceEntete::Supprimer(uint32_t ANumeroEntete) {
  SupprimerArticleService(*this, Entetes(), ANumeroEntete, [&] {
    std::vector<uint32_t> utilisateurs;
    if (auto* bases = TableDeBaseSiPresente<TXiEtablissementBase>(Base()))
      utilisateurs = Entetes().ArticlesReferencantDepuisTable(ANumeroEntete, bases);
    if (utilisateurs.empty()) return;
    const TRef<IResultat> resultat =
        ServiceDe<IServiceEtablissementBase>(*this)->ModifierEnteteParDefautTableau(
            utilisateurs, Entetes().EntetePrincipal(), OOT_AnnulerSiErreur);
    if (resultat && resultat->EstErreur()) throw EResultat(resultat);
  });
}

TRef<IResultat> TServiceEntete::SupprimerTableau(const std::vector<uint32_t>& ATableauEntetes,
                                                 TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauEntetes, AOption, Entetes(),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceEntete::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy = RecenserInterface<IServiceEntete>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  DeclarerArticles(description);
  if (!RuzBaseEntetes()) return;
  DeclarerNumeroArticleService(description, "Supprimer", "ANumeroEntete", *RuzBaseEntetes(),
                               &Entetes());
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauEntetes.Elements",
                               *RuzBaseEntetes(), &Entetes());
}

}  // namespace calvane
