#include "services/entreprises/ImplServiceMrv_DomaineProfessionnel.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/entreprises/ServiceMrv_Entreprise.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {

TXiDomaineProfessionnel& Domaines(TBaseXi& ABase) {
  return TableDeBase<TXiDomaineProfessionnel>(ABase);
}

}  // namespace

void TServiceDomaineProfessionnel::CreerSurModele(TypeDomaineProfessionnel& ADomaineProfessionnel,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = Domaines(Base()).Creer(ADomaineProfessionnel);
}

void TServiceDomaineProfessionnel::Creer(const std::string& ALibelle, uint32_t& ANumeroCree) {
  TXiDomaineProfessionnel& domaines = Domaines(Base());
  TypeDomaineProfessionnel domaine = domaines.NouvelArticle();
  domaine.Libelle = ALibelle;
  ANumeroCree = domaines.Creer(domaine);
}

void TServiceDomaineProfessionnel::ModifierLibelle(uint32_t ANumeroDomaineProfessionnel,
                                                   const std::string& ALibelle) {
  ModifierChampService(*this, Domaines(Base()), ANumeroDomaineProfessionnel,
                       [&](TypeDomaineProfessionnel& ADomaine) { ADomaine.Libelle = ALibelle; });
}

void TServiceDomaineProfessionnel::Supprimer(uint32_t ANumeroDomaineProfessionnel) {
  TBaseXi& base = Base();
  TXiDomaineProfessionnel& domaines = Domaines(base);
  domaines.VerifierArticleExiste(ANumeroDomaineProfessionnel, false);
  EnTransaction([&]() -> TRef<IResultat> {
    if (auto* entreprises = TableDeBaseSiPresente<TXiEntreprise>(base)) {
      const std::vector<uint32_t> siennes =
          entreprises->EntreprisesDeDomaineProfessionnel(ANumeroDomaineProfessionnel);
      if (!siennes.empty()) {
        const TRef<IServiceEntreprise> service = ServiceDe<IServiceEntreprise>(*this);
        for (const uint32_t entreprise : siennes)
          service->ModifierDomaineProfessionnel(entreprise, 0);
      }
    }
    domaines.Supprimer(ANumeroDomaineProfessionnel);
    return {};
  });
}

TRef<IResultat> TServiceDomaineProfessionnel::SupprimerTableau(
    const std::vector<uint32_t>& ATableauDomainesProfessionnel,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauDomainesProfessionnel, AOption, Domaines(Base()),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceDomaineProfessionnel::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceDomaineProfessionnel>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* domaines = &Domaines(Base());
  DeclarerArticleService(description, "CreerSurModele", "ADomaineProfessionnel", RuzBase(),
                         domaines);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), domaines);
  for (const char* methode : {"ModifierLibelle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDomaineProfessionnel", RuzBase(),
                                 domaines);
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauDomainesProfessionnel.Elements", RuzBase(), domaines);
}

}  // namespace calvane
