#include "services/administration/ImplServiceCP_RapportDImport.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/basestockee/ResultatBaseContexteIncorrect.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/fichiers/TableMrv_RapportDImport.h"
#include "storage/tables/fichiers/ServiceFichierExterne.h"

namespace calvane {

// Like the other readers of a file for the client, it carries the special authorisation 4.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRapportDImport,
                                        CALVANE_METHODES_IServiceRapportDImport,
                                        (RecupererStreamFichier, 4))

namespace {

TRef<IServiceFichierExterne> ServiceFichiers(TBaseXi& ABase) {
  TRef<IServiceFichierExterne> service = ServiceDeBase<IServiceFichierExterne>(&ABase);
  if (!service) throw Exception("Service non recensé " + IServiceFichierExterne::IID.Texte());
  return service;
}

std::string Octets(const std::vector<uint8_t>& AOctets) {
  return {reinterpret_cast<const char*>(AOctets.data()), AOctets.size()};
}

}  // namespace

void EnregistrerServiceRapportDImport() {
  EnregistrerResultatBaseContexteIncorrect();
  TRegistreInterfacesInvocables::Enregistrer(IServiceRapportDImport::Table());
}

TServiceRapportDImport::TServiceRapportDImport(TListeProxiesServicesInvocables& AListe,
                                               TXiFichierExterne& AFichiers,
                                               TXiRapportDImport& ARapports, TBaseXi& ABase)
    : TServiceBaseTransactionnel(AListe, ABase), FFichiers(AFichiers), FRapports(ARapports) {}

TRef<IResultat> TServiceRapportDImport::Creer(const std::string& ALibelle, TDateTime ADate,
                                              uint32_t ACreateur,
                                              const std::vector<uint8_t>& AStreamFichier,
                                              TypeProduitsMessage AProduitsUtilisateurs,
                                              uint32_t& ANumeroCree) {
  // Refused before anything is written.
  if (ALibelle.empty()) calvane::Creer<TResultatBaseContexteIncorrect>()->CreerException()->Lever();
  return EnTransaction([&]() -> TRef<IResultat> {
    uint32_t fichier = 0;
    ServiceFichiers(Base())->CreerFichier(ALibelle + ".xml", kGenreFichier, Octets(AStreamFichier),
                                          fichier);
    TypeRapportDImport rapport = FRapports.NouvelArticle();
    rapport.Libelle = ALibelle;
    rapport.Date = ADate;
    rapport.Createur = ACreateur;
    rapport.ProduitsUtilisateurs = AProduitsUtilisateurs;
    rapport.NumeroFichierExterne = fichier;
    ANumeroCree = FRapports.Creer(rapport);
    return nullptr;
  });
}

TRef<IResultat> TServiceRapportDImport::Modifier(uint32_t ANumeroRapportDImport, TDateTime ADate,
                                                 uint32_t ACreateur,
                                                 const std::vector<uint8_t>& AStreamFichier) {
  FRapports.VerifierArticleExiste(ANumeroRapportDImport, false);
  return EnTransaction([&]() -> TRef<IResultat> {
    TypeRapportDImport rapport = FRapports.Donnees(ANumeroRapportDImport);
    ServiceFichiers(Base())->ModifierFichier(rapport.NumeroFichierExterne, Octets(AStreamFichier),
                                             false);
    rapport.Date = ADate;
    rapport.Createur = ACreateur;
    FRapports.Modifier(ANumeroRapportDImport, rapport);
    return nullptr;
  });
}

TRef<IResultat> TServiceRapportDImport::Supprimer(uint32_t ANumeroRapportDImport) {
  return EnTransaction([&]() -> TRef<IResultat> {
    FRapports.VerifierArticleExiste(ANumeroRapportDImport, false);
    VerifierSuppressionArticle(FRapports, ANumeroRapportDImport);
    const uint32_t fichier = FRapports.Donnees(ANumeroRapportDImport).NumeroFichierExterne;
    FRapports.Supprimer(ANumeroRapportDImport);
    if (FFichiers.ArticleExiste(fichier)) ServiceFichiers(Base())->SupprimerFichier(fichier, true);
    return nullptr;
  });
}

void TServiceRapportDImport::RecupererStreamFichier(uint32_t ANumeroRapportDImport,
                                                    std::vector<uint8_t>& AStream) {
  FRapports.VerifierArticleExiste(ANumeroRapportDImport, false);
  std::unique_ptr<TMemoryStream> flux;
  ServiceFichiers(Base())->GetStreamFichier(
      FRapports.Donnees(ANumeroRapportDImport).NumeroFichierExterne, flux);
  const std::string_view octets = flux->Octets();
  AStream.assign(octets.begin(), octets.end());
}

}  // namespace calvane
