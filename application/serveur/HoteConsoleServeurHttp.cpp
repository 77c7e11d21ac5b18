/*
 * Assembles the administration console's HTTP host and ties its lifetime to the services it relies
 * on. The constructor registers the publication helper and the WSDL resource, then creates and
 * builds the host, which does not listen until it is started. Starting and stopping are passed
 * straight on to that host.
 */
#include "application/serveur/HoteConsoleServeurHttp.h"

#include "application/publication/AuxSWPublicationServeurHttpCVL.h"
#include "application/publication/SWPublicationServeur.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/AdministrationHttpCalvaneServeurHttp.h"
#include "http/serveur/ServeurConnexionHttp.h"
#include "web/fichiers/DeclarationFichiersConsoleHttp.h"

namespace calvane {

namespace {
constexpr const char* KNomWsdl = "AdminServeurHttp.wsdl";
constexpr const char* KRessourceWsdl = "WsdlAdminServeurHttp";
}  // namespace

THoteConsoleServeurHttp::THoteConsoleServeurHttp(
    TBouclePrincipale* ABoucle, const std::string& ADossierDonnees,
    TRef<IPersistanceParametresApplicatif> AParametres,
    std::function<void(const std::string&)> AJournaliser,
    std::function<uint32_t(uint32_t)> ANombreUtilisateursEspace) {
  TSourcesAuxSWPublication sources;
  sources.NombreUtilisateursEspace = std::move(ANombreUtilisateursEspace);
  // Registered before the host is built and found there by interface, so the destructor has to
  // take it out again.
  TSingletonDictionnaireExtensions::Ajouter<IAuxSWPublicationServeurHttp>(
      TRef<IAuxSWPublicationServeurHttp>(Creer<TAuxSWPublicationServeurHttpCVL>(sources)));
  EnregistrerRessourceWsdlConsole(KRessourceWsdl, &EnregistrerSWPublicationServeur);
  // The folder is joined as plain text, so ADossierDonnees must end with a separator: "data/"
  // gives "data/Journaux/Console/".
  const std::string journaux = ADossierDonnees + "Journaux/Console/";
  FHote = std::make_unique<TAdministrationHttpCalvaneServeurHttp>(
      ABoucle, KRacineConsoleAdministration,
      [AJournaliser = std::move(AJournaliser)](const std::string& AMessage,
                                               const std::string& ADetail) {
        // The journal callback may be empty, and calling it then would throw.
        if (AJournaliser) AJournaliser("Arrêt de la console : " + AMessage + " - " + ADetail);
      },
      journaux + "TracesICS/.txt", journaux + "Traces/.txt", journaux + "Evenements/.log", KNomWsdl,
      KRessourceWsdl, nullptr, CreerDeclarationFichiersConsoleHttp(), std::move(AParametres));
  FHote->SetEnregistrementPublication(&EnregistrerSWPublicationServeur);
  FHote->Construire();
}

THoteConsoleServeurHttp::~THoteConsoleServeurHttp() {
  // The host goes first, while the extension it may still use is registered; the reverse order
  // would leave it running without it.
  FHote.reset();
  TSingletonDictionnaireExtensions::SupprimerExtension(IAuxSWPublicationServeurHttp::IID);
}

void THoteConsoleServeurHttp::Demarrer(const std::string& APort) {
  FHote->Start(false, APort);
}

uint16_t THoteConsoleServeurHttp::PortEcoute() const {
  // Without a server object there is no port to ask for, hence 0.
  return FHote->Serveur() ? FHote->Serveur()->PortEcoute() : 0;
}

void THoteConsoleServeurHttp::Arreter() {
  FHote->Stop();
}

}  // namespace calvane
