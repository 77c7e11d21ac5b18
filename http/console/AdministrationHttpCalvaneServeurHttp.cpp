/*
 * Completes the administration console with its services, its extra pages and a second HTTP server
 * that answers the redirection page. The second server has a router of its own, opens only once
 * the base class has a server, and closes before it. Both servers use the same compressor manager,
 * but their errors part ways: the console's go to the stop callback, the redirection's only to a
 * journal.
 */
#include "http/console/AdministrationHttpCalvaneServeurHttp.h"

#include "foundation/texte/Ressources.h"
#include "http/commun/CustomJournal.h"
#include "http/console/ServicesConsole.h"
#include "http/console/TraitementRequeteAdministrationADistance.h"
#include "http/console/TraitementRequeteHebergementRedirection.h"
#include "http/console/TraitementRequeteInstallClientRiche.h"
#include "http/espaces/Type_GenreEspace.h"
#include "http/soap/GenerateurWsdl.h"

namespace calvane {

// Fills a temporary invoker through the same function as EnregistrerServices, so the WSDL
// describes what the console registers. That holds only if AEnregistrerPublication is also the
// function given to SetEnregistrementPublication.
void EnregistrerRessourceWsdlConsole(const std::string& ANomRessource,
                                     void (*AEnregistrerPublication)(TInvocateurSoap&)) {
  TInvocateurSoap invocateur{std::string(KNamespaceConsole), std::string(KPrefixeServicesConsole)};
  EnregistrerServicesConsole(invocateur, AEnregistrerPublication);
  // The literal ends right after the mark because a hex escape would absorb any hex digit that
  // followed it.
  TRessources::AjouterDonneesBrutes(TRessources::ModulePrincipal(), ANomRessource,
                                    "\xEF\xBB\xBF" + GenererWsdl(invocateur, "CvAdminServeurHttp"));
}

TAdministrationHttpCalvaneServeurHttp::TAdministrationHttpCalvaneServeurHttp(
    TBouclePrincipale* ABoucle, std::string ARacineServeur, TypeSignalementArret ASignalement,
    std::string ACheminLogConsoleTracesICS, std::string ACheminLogConsoleTraces,
    std::string ACheminLogConsoleEvenements, std::string ANomWsdl, std::string ANomRessourceWsdl,
    TRef<IListeFournisseurLogStatistiques> AListeFournisseursLog,
    TRef<IDeclarationFichiersConsole> ADeclarationFichiers,
    TRef<IPersistanceParametresApplicatif> AParametres, std::string APortRedirection)
    : TAdministrationADistanceHttp(
          ABoucle, std::move(ARacineServeur), std::move(ACheminLogConsoleTracesICS),
          std::move(ACheminLogConsoleTraces), std::move(ACheminLogConsoleEvenements),
          std::move(ANomWsdl), std::move(ANomRessourceWsdl), std::move(AListeFournisseursLog),
          std::move(ADeclarationFichiers), std::move(AParametres)),
      FSignalement(std::move(ASignalement)),
      FPortRedirection(std::move(APortRedirection)),
      FAiguilleurHebergementRedirection(Creer<TAiguilleurHttp>()) {}

// Stops here, while the derived part still exists: the base destructor would run only its own
// Stop, and the console server's error handler calls SignalerArret, which this class implements.
TAdministrationHttpCalvaneServeurHttp::~TAdministrationHttpCalvaneServeurHttp() {
  Stop();
}

void TAdministrationHttpCalvaneServeurHttp::CreerTraitements() {
  TAdministrationADistanceHttp::CreerTraitements();
  // The page "index.html" exists only if the declaration object also serves
  // IPublicationPagesEspaces; otherwise no route is added for it.
  if (TRef<IPublicationPagesEspaces> pages =
          Interroger<IPublicationPagesEspaces>(FDeclarationFichiers))
    FAiguilleur->AjouterLien(
        TypeGenreRequeteHttp::GRH_Get, "index.html",
        std::make_unique<TTraitementRequeteAdministrationADistance>(
            "Console d'Administration du serveur Trelvix", pages, Espace_Commun));
  for (const char* fichier : {"ParamClient.pccvn", "ParamClient.pczav"})
    FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, fichier,
                             std::make_unique<TTraitementRequeteInstallClientRiche>());
  // As the default GET handler of a router without other routes, it answers whatever address is
  // asked for.
  FAiguilleurHebergementRedirection->SetTraitementParDefaut(
      TypeGenreRequeteHttp::GRH_Get, std::make_unique<TTraitementRequeteHebergementRedirection>());
}

// The options are ignored, so both values that Start can pass, 3 and 2, register the same
// services. FEnregistrerPublication is read at this moment and must be set before Start.
void TAdministrationHttpCalvaneServeurHttp::EnregistrerServices(uint32_t /*AOptionsInvocation*/) {
  // Every interface is rpc/encoded with its namespace; the document style is not served.
  EnregistrerServicesConsole(FInvocateurSoap, FEnregistrerPublication);
}

void TAdministrationHttpCalvaneServeurHttp::Start(bool ARpcLitteral, const std::string& APortDefaut,
                                                  const std::string& APortCommandeLigne) {
  TAdministrationADistanceHttp::Start(ARpcLitteral, APortDefaut, APortCommandeLigne);
  // The base class may have declined to start, and then there is no redirection either. A
  // redirection server already running is kept.
  if (!FServeur || FServeurHebergementRedirection) return;
  // No journal manager is passed, so these requests stay out of the console's journals.
  FServeurHebergementRedirection = Creer<TServeurConnexionHttp>(
      "http://+:" + FPortRedirection + "/", nullptr, &FGestionnaireCompresseurs,
      FAiguilleurHebergementRedirection.get(), FBoucle);
  // Attached before SetActif to catch a failure to open. It does not call SignalerArret, since the
  // console itself goes on running.
  FServeurHebergementRedirection->AjouterSurException([](const std::string& AMessage) {
    TCustomJournal::TracerDansJournal("Exceptions", AMessage);
  });
  FServeurHebergementRedirection->SetActif(true);
}

void TAdministrationHttpCalvaneServeurHttp::Stop() {
  if (FServeurHebergementRedirection) {
    FServeurHebergementRedirection->SetActif(false);
    // Cleared so that the next Start creates the server again.
    FServeurHebergementRedirection = nullptr;
  }
  TAdministrationADistanceHttp::Stop();
}

void TAdministrationHttpCalvaneServeurHttp::SignalerArret(const std::string& AMessage,
                                                          const std::string& ADetail) {
  // Calling an empty std::function would throw, so a console without a callback reports nothing.
  if (FSignalement) FSignalement(AMessage, ADetail);
}

}  // namespace calvane
