#pragma once

#include <functional>
#include <memory>
#include <string>

#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "http/compression/GestionnaireCompresseursHttp.h"
#include "http/journaux/I_FournisseurLogStatistiques.h"
#include "http/journaux/ListeJournauxHttp.h"
#include "http/routeur/AiguilleurHttp.h"
#include "http/serveur/GestionnaireJournauxHttp.h"
#include "http/serveur/ServeurConnexionHttp.h"
#include "http/soap/InvocateurSoap.h"

namespace calvane {

class TBouclePrincipale;
class TTraitementRequeteSoapAdmin;

// Invoke options of the console's interfaces.
inline constexpr uint32_t ioDocument = 1;
inline constexpr uint32_t ioHasNamespace = 2;

// The console's own files (its declarations and translations): whether some are incorrect, the
// handler of the translation files with the filter that recognises their addresses, and the
// handler of the published files answered to any GET without a route of its own. An object
// that also serves IPublicationPagesEspaces gives the console its page "index.html".
struct IDeclarationFichiersConsole : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{93F1B6D4-2A07-4C85-B1E9-5D30C7A2E864}");
  virtual bool ExisteFichiersIncorrects(std::string& AMessage) = 0;
  // False when the console has no translation files.
  virtual bool CreerTraitementTraductions(std::unique_ptr<TFiltreTraitementRequeteHttp>& AFiltre,
                                          std::unique_ptr<TTraitementRequeteHttp>& ATraitement) = 0;
  virtual std::unique_ptr<TTraitementRequeteHttp> CreerTraitementFichiersPublies() = 0;
};

// The host of the administration console: a small web site of its own under
// "http://+:<port><root>/", with its router, journals, compressor and SOAP invoker. The console
// runs only when the web-administration settings say it is administrable; their port beats the
// command line's. Main thread.
class TAdministrationADistanceHttp {
 public:
  // AConstruire is called by the creator right after construction (virtual steps).
  TAdministrationADistanceHttp(TBouclePrincipale* ABoucle, std::string ARacineServeur,
                               std::string ACheminLogConsoleTracesICS,
                               std::string ACheminLogConsoleTraces,
                               std::string ACheminLogConsoleEvenements, std::string ANomWsdl,
                               std::string ANomRessourceWsdl,
                               TRef<IListeFournisseurLogStatistiques> AListeFournisseursLog,
                               TRef<IDeclarationFichiersConsole> ADeclarationFichiers,
                               TRef<IPersistanceParametresApplicatif> AParametres);
  virtual ~TAdministrationADistanceHttp();
  TAdministrationADistanceHttp(const TAdministrationADistanceHttp&) = delete;
  TAdministrationADistanceHttp& operator=(const TAdministrationADistanceHttp&) = delete;

  // Journals, handlers and compressors.
  void Construire();
  // APortCommandeLigne: the command line's "Port" (empty when not given).
  virtual void Start(bool ARpcLitteral, const std::string& APortDefaut,
                     const std::string& APortCommandeLigne = {});
  virtual void Stop();

  bool Demarre() const { return FDemarrer; }
  TServeurConnexionHttp* Serveur() const { return FServeur.get(); }
  const std::string& PrefixeUrl() const { return FPrefixeUrl; }
  TInvocateurSoap& InvocateurSoap() { return FInvocateurSoap; }
  TAiguilleurHttp& Aiguilleur() { return *FAiguilleur; }

 protected:
  virtual void CreerJournaux();
  virtual void CreerTraitements();
  virtual void CreerCompresseurs();
  virtual void EnregistrerServices(uint32_t AOptionsInvocation) = 0;
  virtual void SignalerArret(const std::string& AMessage, const std::string& ADetail) = 0;

  TBouclePrincipale* FBoucle;
  std::string FRacineServeur;
  TRef<TAiguilleurHttp> FAiguilleur;
  TGestionnaireJournauxHttp FGestionnaireJournaux;
  TGestionnaireCompresseursHttp FGestionnaireCompresseurs;
  TRef<IDeclarationFichiersConsole> FDeclarationFichiers;
  TRef<IListeFournisseurLogStatistiques> FListeFournisseursLog;
  TRef<IPersistanceParametresApplicatif> FParametres;
  std::string FNomWsdl;
  std::string FNomRessourceWsdl;
  std::string FCheminLogConsoleEvenements;
  std::string FCheminLogConsoleTraces;
  std::string FCheminLogConsoleTracesICS;
  TInvocateurSoap FInvocateurSoap;
  TRef<IJournalHttp> FJournalHttpEvenements;
  TRef<IJournalHttp> FTracer;
  TRef<IJournalHttp> FTracerLogICS;
  std::unique_ptr<TListeJournauxHttp> FListeJournaux;
  // Kept here while the console does not run; the router's default POST handler meanwhile.
  std::unique_ptr<TTraitementRequeteSoapAdmin> FTraitementRequeteSoap;
  TRef<TServeurConnexionHttp> FServeur;
  std::string FPrefixeUrl;
  bool FDemarrer = false;
};

}  // namespace calvane
