#include "services/administration/ImplServiceMrv_DocJointEtablissement.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ImplServiceMrv_InternetRelationDocJointEtablissement.h"
#include "services/administration/OperationTableau.h"
#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDocJointEtablissement,
                                        CALVANE_METHODES_IServiceDocJointEtablissement)
// Like every retrieve-on-client operation, it carries the special authorisation 12.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDocJointEtablissementServeur,
                                        CALVANE_METHODES_IServiceDocJointEtablissementServeur,
                                        (RecupererSurLeClient, 12))

namespace {

// The service of the base's list that answers I; "Service non recensé" when there is none.
template <class I>
TRef<I> ServiceRecense(TBaseXi& ABase) {
  TRef<I> service = ServiceDeBase<I>(&ABase);
  if (!service) throw Exception("Service non recensé " + I::IID.Texte());
  return service;
}

std::string OctetsEnTexte(const std::vector<uint8_t>& AOctets) {
  return {reinterpret_cast<const char*>(AOctets.data()), AOctets.size()};
}

}  // namespace

void EnregistrerServiceDocJointEtablissement() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDocJointEtablissement::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceDocJointEtablissementServeur::Table());
}

TServiceDocJointEtablissement::TServiceDocJointEtablissement(
    TListeProxiesServicesInvocables& AListe, TRuzBase& ARuzBase, TBaseXi& ABase)
    : TServiceMorvex(AListe, ARuzBase, ABase),
      FTable(TableDeBase<TXiDocJointEtablissement>(ABase)) {}

void TServiceDocJointEtablissement::Creer(const TypeLienExterne& ALienExterne,
                                          uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    TypeDocJointEtablissement document = FTable.NouvelArticle();
    document.LienExterne = ALienExterne;
    ANumeroCree = FTable.Creer(document);
    return nullptr;
  });
}

void TServiceDocJointEtablissement::CreerPieceJointe(const std::string& AAdressePhysique,
                                                     const std::string& ALibellePublie,
                                                     const std::vector<uint8_t>& AStream,
                                                     uint32_t& ANumeroCree) {
  EnTransaction([&]() -> TRef<IResultat> {
    uint32_t fichier = 0;
    ServiceRecense<IServiceFichierExterne>(Base())->CreerFichier(
        TXiDocJointEtablissement::RepertoireEtablissement() + ALibellePublie, kGenreFichier,
        OctetsEnTexte(AStream), fichier);
    TypeLienExterne lien;
    lien.NatureDocument = DJ_Fichier;
    lien.LibellePublie = ALibellePublie;
    lien.AdressePhysique = AAdressePhysique.empty() ? ALibellePublie : AAdressePhysique;
    lien.NumeroFichierExterne = fichier;
    Creer(lien, ANumeroCree);
    return nullptr;
  });
}

void TServiceDocJointEtablissement::Modifier(uint32_t ANumeroDocJointEtablissement,
                                             const std::string& AAdressePhysique,
                                             const std::vector<uint8_t>& AStream) {
  FTable.VerifierArticleExiste(ANumeroDocJointEtablissement, false);
  VerifierModificationArticle(FTable, ANumeroDocJointEtablissement);
  TypeDocJointEtablissement document = FTable.Donnees(ANumeroDocJointEtablissement);
  EnTransaction([&]() -> TRef<IResultat> {
    const uint32_t fichier = document.LienExterne.NumeroFichierExterne;
    ServiceRecense<IServiceFichierExterne>(Base())->ModifierFichier(fichier, OctetsEnTexte(AStream),
                                                                    false);
    std::string adresse = AAdressePhysique;
    if (adresse.empty()) {
      const auto& fichiers = TableDeBase<TXiFichierExterne>(Base());
      if (fichiers.ArticleExiste(fichier)) {
        const std::string& chemin = fichiers.Donnees(fichier).CheminRelatif;
        const size_t separateur = chemin.find_last_of("\\:");
        adresse = separateur == std::string::npos ? chemin : chemin.substr(separateur + 1);
      }
    }
    document.LienExterne.AdressePhysique = adresse;
    FTable.Modifier(ANumeroDocJointEtablissement, document);
    return nullptr;
  });
}

void TServiceDocJointEtablissement::ModifierLibellePublie(uint32_t ANumeroDocJointEtablissement,
                                                          const std::string& ALibellePublie) {
  EnTransaction([&]() -> TRef<IResultat> {
    FTable.VerifierArticleExiste(ANumeroDocJointEtablissement, false);
    VerifierModificationArticle(FTable, ANumeroDocJointEtablissement);
    TypeDocJointEtablissement document = FTable.Donnees(ANumeroDocJointEtablissement);
    document.LienExterne.LibellePublie = ALibellePublie;
    FTable.Modifier(ANumeroDocJointEtablissement, document);
    ServiceRecense<IServiceFichierExterne>(Base())->ModifierNomFichier(
        document.LienExterne.NumeroFichierExterne,
        TXiDocJointEtablissement::RepertoireEtablissement() + ALibellePublie, true);
    return nullptr;
  });
}

void TServiceDocJointEtablissement::Supprimer(uint32_t ANumeroDocJointEtablissement) {
  FTable.VerifierArticleExiste(ANumeroDocJointEtablissement, false);
  VerifierSuppressionArticle(FTable, ANumeroDocJointEtablissement);
  EnTransaction([&]() -> TRef<IResultat> {
    const TypeDocJointEtablissement document = FTable.Donnees(ANumeroDocJointEtablissement);
    const std::vector<uint32_t> actualites =
        TableDeBase<TXiInternetRelationActualiteDocJointEtablissement>(Base()).RelationsDeDocument(
            ANumeroDocJointEtablissement);
    if (!actualites.empty())
      ServiceRecense<IServiceInternetRelationActualiteDocJointEtablissement>(Base())
          ->SupprimerTableau(actualites, OOT_AnnulerSiErreur);
    const std::vector<uint32_t> evenements =
        TableDeBase<TXiInternetRelationEvenementDocJointEtablissement>(Base()).RelationsDeDocument(
            ANumeroDocJointEtablissement);
    if (!evenements.empty())
      ServiceRecense<IServiceInternetRelationEvenementDocJointEtablissement>(Base())
          ->SupprimerTableau(evenements, OOT_AnnulerSiErreur);
    FTable.Supprimer(ANumeroDocJointEtablissement);
    // A link to an address has no external file to delete.
    if (document.LienExterne.NumeroFichierExterne != 0)
      ServiceRecense<IServiceFichierExterne>(Base())->SupprimerFichier(
          document.LienExterne.NumeroFichierExterne, true);
    return nullptr;
  });
}

TRef<IResultat> TServiceDocJointEtablissement::SupprimerTableau(
    std::span<const uint32_t> ATableau, TypeOptionOperationTableau AOption) {
  return OperationSurTableau(
      ATableau, AOption, FTable, [this](uint32_t ANumero) { Supprimer(ANumero); },
      calvane::Creer<TResultatBaseSuppressionTableauPartielle>());
}

TRef<IResultat> TServiceDocJointEtablissement::RecupererSurLeClient(
    uint32_t ANumeroDocJointEtablissement, std::vector<uint8_t>& AStream) {
  FTable.VerifierArticleExiste(ANumeroDocJointEtablissement, false);
  VerifierModificationArticle(FTable, ANumeroDocJointEtablissement);
  const std::unique_ptr<TMemoryStream> flux =
      TableDeBase<TXiFichierExterne>(Base()).LireFluxFichier(
          FTable.Donnees(ANumeroDocJointEtablissement).LienExterne.NumeroFichierExterne);
  const std::string_view octets = flux->Octets();
  AStream.assign(octets.begin(), octets.end());
  return nullptr;
}

void TServiceDocJointEtablissement::DeclarerProxies() {
  static const std::vector<TNumeroArticleParametre> numeros = {
      {"Creer", "ALienExterne.NumeroFichierExterne", "Fichier"},
      {"Creer", "ANumeroCree", "Document"},
      {"CreerPieceJointe", "ANumeroCree", "Document"},
      {"Modifier", "ANumeroDocJointEtablissement", "Document"},
      {"ModifierLibellePublie", "ANumeroDocJointEtablissement", "Document"},
      {"Supprimer", "ANumeroDocJointEtablissement", "Document"},
      {"SupprimerTableau", "ATableau.Elements", "Document"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceDocJointEtablissement>(false, 10);
  DeclarerNumerosArticles(
      *proxy->GetInfoServiceInvocable(), numeros, RuzBase(),
      {{"Document", &FTable}, {"Fichier", TableDeBaseSiPresente<TXiFichierExterne>(Base())}});
  static const std::vector<TNumeroArticleParametre> contenu = {
      {"RecupererSurLeClient", "ANumeroDocJointEtablissement", "Document"},
  };
  const TRef<TProxyGeneriqueServiceInvocable> serveur =
      RecenserInterface<IServiceDocJointEtablissementServeur>(false, 10);
  DeclarerNumerosArticles(*serveur->GetInfoServiceInvocable(), contenu, RuzBase(),
                          {{"Document", &FTable}});
}

}  // namespace calvane
