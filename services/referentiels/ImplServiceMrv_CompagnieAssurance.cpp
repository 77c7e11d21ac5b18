#include "services/referentiels/ImplServiceMrv_CompagnieAssurance.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/entreprises/ServiceMrv_Entreprise.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

void TServiceCompagnieAssurance::CreerSurModele(TypeCompagnieAssurance& ACompagnieAssurance,
                                                uint32_t& ANumeroCree) {
  ANumeroCree = TableDeBase<TXiCompagnieAssurance>(Base()).Creer(ACompagnieAssurance);
}

void TServiceCompagnieAssurance::Creer(const std::string& ANom, uint32_t& ANumeroCree) {
  auto& compagnies = TableDeBase<TXiCompagnieAssurance>(Base());
  TypeCompagnieAssurance compagnie = compagnies.NouvelArticle();
  compagnie.Nom = ANom;
  ANumeroCree = compagnies.Creer(compagnie);
}

void TServiceCompagnieAssurance::ModifierNom(uint32_t ANumeroCompagnieAssurance,
                                             const std::string& ANom) {
  ModifierChampService(
      *this, TableDeBase<TXiCompagnieAssurance>(Base()), ANumeroCompagnieAssurance,
      [&](TypeCompagnieAssurance& ACompagnie) { ACompagnie.Nom = ANom; }, true);
}

void TServiceCompagnieAssurance::Supprimer(uint32_t ANumeroCompagnieAssurance) {
  TBaseXi& base = Base();
  auto& compagnies = TableDeBase<TXiCompagnieAssurance>(base);
  SupprimerArticleService(*this, compagnies, ANumeroCompagnieAssurance, [&] {
    if (auto* entreprises = TableDeBaseSiPresente<TXiEntreprise>(base))
      if (const std::vector<uint32_t> siennes =
              compagnies.ArticlesReferencantDepuisTable(ANumeroCompagnieAssurance, entreprises);
          !siennes.empty()) {
        const TRef<IServiceEntreprise> service = ServiceDe<IServiceEntreprise>(*this);
        for (const uint32_t entreprise : siennes)
          service->ModifierCompagnieAssurance(entreprise, 0);
      }
    if (auto* eleves = TableDeBaseSiPresente<TXiEleve>(base))
      for (const uint32_t eleve :
           compagnies.ArticlesReferencantDepuisTable(ANumeroCompagnieAssurance, eleves))
        ServiceDe<IServiceEleve>(*this)->ModifierCompagnieAssurance(eleve, 0);
  });
}

TRef<IResultat> TServiceCompagnieAssurance::SupprimerTableau(
    const std::vector<uint32_t>& ATableauCompagnie, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauCompagnie, AOption,
                                 TableDeBase<TXiCompagnieAssurance>(Base()),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceCompagnieAssurance::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceCompagnieAssurance>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* compagnies = &TableDeBase<TXiCompagnieAssurance>(Base());
  DeclarerArticleService(description, "CreerSurModele", "ACompagnieAssurance", RuzBase(),
                         compagnies);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), compagnies);
  for (const char* methode : {"ModifierNom", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCompagnieAssurance", RuzBase(),
                                 compagnies);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauCompagnie.Elements",
                               RuzBase(), compagnies);
}

}  // namespace calvane
