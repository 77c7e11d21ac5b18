/*
 * Runs a small administration web site: one HTTP server fed by a router, journals, compressors and
 * a SOAP invoker. Construire prepares these parts once; Start then reads the settings to decide
 * whether to open the server and on which port, and Stop closes it while keeping the parts for
 * another Start. The SOAP handler changes owner on the way: this object holds it while stopped,
 * the router while running. A derived class supplies the services and the way a stop is reported.
 */
#include "http/console/AdministrationADistanceHttp.h"

#include "http/compression/CompresseurHttp.h"
#include "http/console/I_GestionParametresServiceWebAdmin.h"
#include "http/console/ServicesConsole.h"
#include "http/journaux/JournalHttpCommun.h"
#include "http/journaux/TraitementRequeteConsultationJournalHttp.h"
#include "http/soap/TraitementRequeteSoapAdmin.h"
#include "http/soap/TraitementRequeteWsdl.h"

namespace calvane {

namespace {

constexpr const char* KMessageArret = "La console d'administration s'est arretée.";

}  // namespace

// The three log paths are neighbours of one type, ICS traces first and events last, so a swapped
// pair still compiles. Construire has to be called afterwards: its steps are virtual and would not
// reach a derived class from a constructor.
TAdministrationADistanceHttp::TAdministrationADistanceHttp(
    TBouclePrincipale* ABoucle, std::string ARacineServeur, std::string ACheminLogConsoleTracesICS,
    std::string ACheminLogConsoleTraces, std::string ACheminLogConsoleEvenements,
    std::string ANomWsdl, std::string ANomRessourceWsdl,
    TRef<IListeFournisseurLogStatistiques> AListeFournisseursLog,
    TRef<IDeclarationFichiersConsole> ADeclarationFichiers,
    TRef<IPersistanceParametresApplicatif> AParametres)
    : FBoucle(ABoucle),
      FRacineServeur(std::move(ARacineServeur)),
      FAiguilleur(Creer<TAiguilleurHttp>()),
      FDeclarationFichiers(std::move(ADeclarationFichiers)),
      FListeFournisseursLog(std::move(AListeFournisseursLog)),
      FParametres(std::move(AParametres)),
      FNomWsdl(std::move(ANomWsdl)),
      FNomRessourceWsdl(std::move(ANomRessourceWsdl)),
      FCheminLogConsoleEvenements(std::move(ACheminLogConsoleEvenements)),
      FCheminLogConsoleTraces(std::move(ACheminLogConsoleTraces)),
      FCheminLogConsoleTracesICS(std::move(ACheminLogConsoleTracesICS)),
      FInvocateurSoap("urn:CvAdminServeurHttp", "urn:CvSvcAdminServeurHttp") {}

// From a destructor, Stop runs this class's version only, so a derived class must stop its own
// parts in its own destructor. The event journal also leaves the shared supplier list that
// CreerJournaux entered it in.
TAdministrationADistanceHttp::~TAdministrationADistanceHttp() {
  Stop();
  FGestionnaireJournaux.Vider();
  if (FListeFournisseursLog)
    if (TRef<IFournisseurLogStatistiques> fournisseur =
            Interroger<IFournisseurLogStatistiques>(FJournalHttpEvenements))
      FListeFournisseursLog->Enlever(fournisseur);
  FGestionnaireCompresseurs.Vider();
}

// The order matters: CreerTraitements dereferences FListeJournaux, which CreerJournaux creates. An
// override of either step has to keep that true.
void TAdministrationADistanceHttp::Construire() {
  CreerJournaux();
  CreerTraitements();
  CreerCompresseurs();
  FGestionnaireCompresseurs.Actif = true;
}

void TAdministrationADistanceHttp::CreerJournaux() {
  auto evenements = Creer<TJournalHttpEvenementsStats>(
      "EvenementsConsole", "Console_Evenements", "", true, 5, true, FCheminLogConsoleEvenements);
  evenements->SetActif(false);
  if (FListeFournisseursLog)
    FListeFournisseursLog->Ajouter(TRef<IFournisseurLogStatistiques>(evenements.get()));
  auto traces =
      Creer<TTraceHttpCommun>("Console_Traces", "", true, 5, true, FCheminLogConsoleTraces);
  // Set before the journal is attached to anything, so no exchange can be traced without the list
  // of secret elements.
  traces->SetElementsSecrets(ElementsSecretsConsole());
  auto tracesICS =
      Creer<TTraceHttpICS>("Console_TracesICS", "", true, 5, true, FCheminLogConsoleTracesICS);
  FJournalHttpEvenements = TRef<IJournalHttp>(evenements.get());
  FTracer = TRef<IJournalHttp>(traces.get());
  FTracerLogICS = TRef<IJournalHttp>(tracesICS.get());
  // The same three journals go to two places: the manager that the server is given, and the list
  // behind the log.html page.
  FGestionnaireJournaux.AjouterJournal(FJournalHttpEvenements);
  FGestionnaireJournaux.AjouterJournal(FTracer);
  FGestionnaireJournaux.AjouterJournal(FTracerLogICS);
  FListeJournaux = std::make_unique<TListeJournauxHttp>(FParametres);
  FListeJournaux->AjouterJournal(TRef<IAdministrationJournal>(evenements.get()), "");
  FListeJournaux->AjouterJournal(TRef<IAdministrationJournal>(traces.get()), "");
  FListeJournaux->AjouterJournal(TRef<IAdministrationJournal>(tracesICS.get()),
                                 std::string(KNoeudJournalTracesICS));
}

void TAdministrationADistanceHttp::CreerTraitements() {
  FTraitementRequeteSoap = std::make_unique<TTraitementRequeteSoapAdmin>(FInvocateurSoap);
  FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, FNomWsdl,
                           std::make_unique<TTraitementRequeteWsdl>(FNomRessourceWsdl));
  FAiguilleur->AjouterLien(
      TypeGenreRequeteHttp::GRH_Get, "log.html",
      std::make_unique<TTraitementRequeteConsultationJournalHttp>(*FListeJournaux));
  if (!FDeclarationFichiers) return;
  std::unique_ptr<TFiltreTraitementRequeteHttp> filtre;
  std::unique_ptr<TTraitementRequeteHttp> traductions;
  if (FDeclarationFichiers->CreerTraitementTraductions(filtre, traductions) && filtre &&
      traductions)
    FAiguilleur->AjouterFiltre(std::move(filtre), std::move(traductions));
  if (auto fichiers = FDeclarationFichiers->CreerTraitementFichiersPublies())
    FAiguilleur->SetTraitementParDefaut(TypeGenreRequeteHttp::GRH_Get, std::move(fichiers));
}

void TAdministrationADistanceHttp::CreerCompresseurs() {
  FGestionnaireCompresseurs.AjouterCompresseur(Creer<TZCompresseurHttp>());
}

void TAdministrationADistanceHttp::Start(bool ARpcLitteral, const std::string& APortDefaut,
                                         const std::string& APortCommandeLigne) {
  // From weakest to strongest: default port, command line, stored setting. With "8080", "9000" and
  // "8443" in that order the port is 8443; an empty stored port leaves 9000.
  std::string port = APortCommandeLigne.empty() ? APortDefaut : APortCommandeLigne;
  FDemarrer = false;
  // Without a settings object FDemarrer stays false and no server is opened.
  if (TRef<IGestionParametresServiceWebAdmin> parametres = GestionParametresServiceWebAdmin()) {
    FDemarrer = parametres->GetAdministrable();
    std::string portStocke;
    parametres->GetPortTcp(portStocke);
    if (!portStocke.empty()) port = portStocke;
  }
  if (!FDemarrer || FServeur) return;
  std::string message;
  if (FDeclarationFichiers && FDeclarationFichiers->ExisteFichiersIncorrects(message)) {
    FDemarrer = false;
    SignalerArret(KMessageArret, message);
    return;
  }
  EnregistrerServices(ARpcLitteral ? (ioDocument | ioHasNamespace) : ioHasNamespace);
  // The root is joined directly to the port, so it must be empty or begin with "/"; the closing
  // "/" is added here.
  FPrefixeUrl = "http://+:" + port + FRacineServeur + "/";
  // The server is given plain addresses of members, so it must go before they do; Stop releases it
  // ahead of the destructor's clearing.
  FServeur = Creer<TServeurConnexionHttp>(FPrefixeUrl, &FGestionnaireJournaux,
                                          &FGestionnaireCompresseurs, FAiguilleur.get(), FBoucle);
  FServeur->Racine = FRacineServeur;
  // Attached before SetActif, so that an error while the server opens is reported too.
  FServeur->AjouterSurException(
      [this](const std::string& AMessage) { SignalerArret(KMessageArret, AMessage); });
  // The move leaves FTraitementRequeteSoap null, which tells Stop that the handler has to be
  // fetched back. It also has to precede SetActif, so that the first POST finds its handler.
  FAiguilleur->SetTraitementParDefaut(TypeGenreRequeteHttp::GRH_Post,
                                      std::move(FTraitementRequeteSoap));
  FServeur->SetActif(true);
}

void TAdministrationADistanceHttp::Stop() {
  if (FServeur) {
    FServeur->SetActif(false);
    FServeur = nullptr;
  }
  if (!FTraitementRequeteSoap) {
    std::unique_ptr<TTraitementRequeteHttp> soap =
        FAiguilleur->SetTraitementParDefaut(TypeGenreRequeteHttp::GRH_Post, nullptr);
    // The cast relies on Start having put this type there: nothing else may replace the router's
    // default POST handler while the console runs.
    FTraitementRequeteSoap.reset(static_cast<TTraitementRequeteSoapAdmin*>(soap.release()));
  }
}

}  // namespace calvane
