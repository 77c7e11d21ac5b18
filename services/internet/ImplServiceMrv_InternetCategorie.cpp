#include "services/internet/ImplServiceMrv_InternetCategorie.h"

#include <string>
#include <vector>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/internet/ServiceInternetInfosDiverses.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

namespace {

std::string OctetsEnTexte(const std::vector<uint8_t>& AOctets) {
  return {AOctets.begin(), AOctets.end()};
}

}  // namespace

TXiInternetCategorie& TServiceInternetCategorie::Categories() const {
  return TableDeBase<TXiInternetCategorie>(Base());
}

void TServiceInternetCategorie::CreerSurModele(TypeInternetCategorie& AInternetCategorie,
                                               uint32_t& ANumeroCree) {
  ANumeroCree = Categories().Creer(AInternetCategorie);
}

void TServiceInternetCategorie::Creer(const std::string& ANom, bool AAvecReponse, bool APubliee,
                                      uint32_t& ANumeroCree) {
  TypeInternetCategorie categorie = Categories().NouvelArticle();
  categorie.Nom = ANom;
  categorie.AvecReponse = AAvecReponse;
  categorie.Publiee = APubliee;
  ANumeroCree = Categories().Creer(categorie);
}

void TServiceInternetCategorie::ModifierNom(uint32_t ANumeroInternetCategorie,
                                            const std::string& ANom) {
  ModifierChampService(
      *this, Categories(), ANumeroInternetCategorie,
      [&](TypeInternetCategorie& ACategorie) { ACategorie.Nom = ANom; }, true);
}

void TServiceInternetCategorie::ModifierPubliee(uint32_t ANumeroInternetCategorie, bool APubliee) {
  ModifierChampService(
      *this, Categories(), ANumeroInternetCategorie,
      [&](TypeInternetCategorie& ACategorie) { ACategorie.Publiee = APubliee; }, true);
}

void TServiceInternetCategorie::CreerImage(uint32_t ANumeroInternetCategorie,
                                           const std::vector<uint8_t>& AStreamImage) {
  TypeInternetCategorie categorie;
  Categories().LireArticle(ANumeroInternetCategorie, categorie);
  EnTransaction([&]() -> TRef<IResultat> {
    ServiceDe<IServiceFichierExterne>(*this)->CreerFichier(
        std::to_string(categorie.Ident) + ".jpg", kGenreFichier, OctetsEnTexte(AStreamImage),
        categorie.NumeroFichierExterne);
    Categories().Modifier(ANumeroInternetCategorie, categorie);
    return {};
  });
}

void TServiceInternetCategorie::ModifierImage(uint32_t ANumeroInternetCategorie,
                                              const std::vector<uint8_t>& AStreamImage) {
  TypeInternetCategorie categorie;
  Categories().LireArticle(ANumeroInternetCategorie, categorie);
  EnTransaction([&]() -> TRef<IResultat> {
    ServiceDe<IServiceFichierExterne>(*this)->ModifierFichier(categorie.NumeroFichierExterne,
                                                              OctetsEnTexte(AStreamImage), false);
    Categories().Modifier(ANumeroInternetCategorie, categorie);
    return {};
  });
}

void TServiceInternetCategorie::LireToutesImages(
    const std::vector<uint8_t>& /*AStreamToutesImages*/) {}

void TServiceInternetCategorie::SupprimerImage(uint32_t ANumeroInternetCategorie,
                                               bool ASuppressionFichierExterne) {
  TypeInternetCategorie categorie;
  if (!Categories().LireArticleSiExistant(ANumeroInternetCategorie, categorie) ||
      categorie.NumeroFichierExterne == 0)
    return;
  EnTransaction([&]() -> TRef<IResultat> {
    const uint32_t image = categorie.NumeroFichierExterne;
    categorie.NumeroFichierExterne = 0;
    Categories().Modifier(ANumeroInternetCategorie, categorie);
    const TListeProxiesServicesInvocables* services = Base().Services();
    if (services && services->ProxyRecense(IServiceFichierExterne::IID)) {
      const TRef<IServiceFichierExterne> fichiers = ServiceDe<IServiceFichierExterne>(*this);
      if (ASuppressionFichierExterne)
        fichiers->SupprimerFichier(image, true);
      else
        fichiers->SupprimerArticle(image);
    }
    return {};
  });
}

void TServiceInternetCategorie::Supprimer(uint32_t ANumeroInternetCategorie) {
  // A predefined category stays, and with it the news filed under it.
  VerifierArticleSupprimable(*this, Categories(), ANumeroInternetCategorie);
  TypeInternetCategorie categorie;
  Categories().LireArticle(ANumeroInternetCategorie, categorie);
  EnTransaction([&]() -> TRef<IResultat> {
    if (auto* infos = TableDeBaseSiPresente<TXiInternetInfosDiverses>(Base())) {
      const std::vector<uint32_t> actualites = infos->InfosDeCategorie(ANumeroInternetCategorie);
      for (const uint32_t actualite : actualites)
        ServiceDe<IServiceInternetInfosDiverses>(*this)->Supprimer(actualite);
    }
    Categories().Supprimer(ANumeroInternetCategorie);
    if (categorie.NumeroFichierExterne != 0)
      ServiceDe<IServiceFichierExterne>(*this)->SupprimerFichier(categorie.NumeroFichierExterne,
                                                                 true);
    return {};
  });
}

TRef<IResultat> TServiceInternetCategorie::LireImage(uint32_t ANumeroInternetCategorie,
                                                     std::vector<uint8_t>& AStream) {
  TypeInternetCategorie categorie;
  Categories().LireArticle(ANumeroInternetCategorie, categorie);
  const std::unique_ptr<TMemoryStream> flux =
      TableDeBase<TXiFichierExterne>(Base()).LireFluxFichier(categorie.NumeroFichierExterne);
  const std::string_view octets = flux->Octets();
  AStream.assign(octets.begin(), octets.end());
  return {};
}

void TServiceInternetCategorie::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"CreerSurModele", "ANumeroCree", "Categorie"},
      {"Creer", "ANumeroCree", "Categorie"},
      {"ModifierNom", "ANumeroInternetCategorie", "Categorie"},
      {"ModifierPubliee", "ANumeroInternetCategorie", "Categorie"},
      {"CreerImage", "ANumeroInternetCategorie", "Categorie"},
      {"ModifierImage", "ANumeroInternetCategorie", "Categorie"},
      {"SupprimerImage", "ANumeroInternetCategorie", "Categorie"},
      {"Supprimer", "ANumeroInternetCategorie", "Categorie"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceInternetCategorie>(false, 10);
  DeclarerNumerosArticles(*proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
                          {{"Categorie", &Categories()}});
  DeclarerArticleService(*proxy->GetInfoServiceInvocable(), "CreerSurModele", "AInternetCategorie",
                         RuzBase(), &Categories());
  static const std::vector<TNumeroArticleParametre> numerosServeur = {
      {"LireImage", "ANumeroInternetCategorie", "Categorie"}};
  const TRef<TProxyGeneriqueServiceInvocable> serveur =
      RecenserInterface<IServiceInternetCategorieServeur>(false, 10);
  DeclarerNumerosArticles(*serveur->GetInfoServiceInvocable(), numerosServeur, RuzBase(),
                          {{"Categorie", &Categories()}});
}

}  // namespace calvane
