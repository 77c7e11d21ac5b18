#include "services/referentiels/ImplServiceMrv_Departement.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/contacts/ServiceCoordonnees.h"
#include "schooldata/contacts/ServiceVille.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/referentiels/ReportVille.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

namespace {}  // namespace

void TServiceDepartement::CreerSurModele(TypeDepartement& ADepartement, uint32_t& ANumeroCree) {
  ADepartement.Code = CodeDepartementNormalise(ADepartement.Code);
  ANumeroCree = TableDeBase<TXiDepartement>(Base()).Creer(ADepartement);
}

void TServiceDepartement::Creer(const std::string& ACode, const std::string& ALibelle,
                                uint32_t& ANumeroCree) {
  auto& departements = TableDeBase<TXiDepartement>(Base());
  TypeDepartement departement = departements.NouvelArticle();
  departement.Code = CodeDepartementNormalise(ACode);
  departement.Libelle = ALibelle;
  ANumeroCree = departements.Creer(departement);
}

void TServiceDepartement::Modifier(uint32_t ANumeroDepartement, TypeDepartement& ADepartement) {
  ModifierArticleService(*this, TableDeBase<TXiDepartement>(Base()), ANumeroDepartement,
                         ADepartement, false);
}

void TServiceDepartement::ModifierCode(uint32_t ANumeroDepartement, const std::string& ACode) {
  auto& departements = TableDeBase<TXiDepartement>(Base());
  departements.VerifierArticleExiste(ANumeroDepartement, false);
  ModifierChampService(*this, departements, ANumeroDepartement,
                       [&](TypeDepartement& ADepartement) { ADepartement.Code = ACode; });
}

void TServiceDepartement::ModifierLibelle(uint32_t ANumeroDepartement,
                                          const std::string& ALibelle) {
  auto& departements = TableDeBase<TXiDepartement>(Base());
  departements.VerifierArticleExiste(ANumeroDepartement, false);
  ModifierChampService(*this, departements, ANumeroDepartement,
                       [&](TypeDepartement& ADepartement) { ADepartement.Libelle = ALibelle; });
}

void TServiceDepartement::Supprimer(uint32_t ANumeroDepartement) {
  TBaseXi& base = Base();
  auto& departements = TableDeBase<TXiDepartement>(base);
  auto& villes = TableDeBase<TXiVille>(base);
  departements.VerifierArticleExiste(ANumeroDepartement, false);
  EnTransaction([&]() -> TRef<IResultat> {
    for (uint32_t ville : villes.VillesDeDepartement(ANumeroDepartement)) {
      const uint32_t jumelle = villes.VilleDeLibelle(villes.Donnees(ville).Libelle, 0);
      const TRef<IServiceVille> service = ServiceDe<IServiceVille>(*this);
      if (jumelle == 0 || jumelle == ville) {
        // The town stays, without department.
        service->ModifierDepartement(ville, 0);
        continue;
      }
      ReporterVille(*this, ville, jumelle);
      service->Supprimer(ville);
    }
    if (const std::vector<uint32_t> contacts = departements.ArticlesReferencantDepuisTable(
            ANumeroDepartement, &TableDeBase<TXiCoordonnees>(base));
        !contacts.empty())
      VerifierResultat(ServiceDe<IServiceCoordonnees>(*this)->ModifierNumeroDepartementTableau(
          contacts, 0, OOT_AnnulerSiErreur));
    departements.Supprimer(ANumeroDepartement);
    return {};
  });
}

TRef<IResultat> TServiceDepartement::SupprimerTableau(
    const std::vector<uint32_t>& ATableauDepartements, TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauDepartements, AOption, TableDeBase<TXiDepartement>(Base()),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceDepartement::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceDepartement>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* departements = &TableDeBase<TXiDepartement>(Base());
  for (const char* methode : {"CreerSurModele", "Modifier"})
    DeclarerArticleService(description, methode, "ADepartement", RuzBase(), departements);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), departements);
  for (const char* methode : {"Modifier", "ModifierCode", "ModifierLibelle", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroDepartement", RuzBase(),
                                 departements);
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauDepartements.Elements",
                               RuzBase(), departements);
}

}  // namespace calvane
