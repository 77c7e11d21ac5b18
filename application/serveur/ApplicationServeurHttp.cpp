/*
 * Assembles the HTTP server of the school spaces, runs it and takes it apart again. CreerObjets
 * walks an ordered table of creation functions, which register services by interface in a shared
 * dictionary and keep in members the objects that later rows need by their concrete type. Demarrer
 * opens the journals, claims the single-instance lock, starts the console and then the state
 * machine that follows the data server. A base at rank 0 of the base list reaches the web spaces
 * through SuivreBaseListe and SurBaseEspaces. Arreter ends the traffic and frees the bases, after
 * which LibererObjets follows a second ordered table that withdraws services and drops the members
 * behind them.
 */
#include "application/serveur/ApplicationServeurHttp.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <string_view>

#include "application/administration/ClientDonneesPourAdministrationAS.h"
#include "application/administration/ClientMajPourAdministrationAS.h"
#include "application/administration/GestionAdministrationADistanceServeurHttp.h"
#include "application/administration/ParametresServiceWebAdmin.h"
#include "application/administration/PublicationAdministrationServeurHttp.h"
#include "application/administration/ServiceASAuthentification.h"
#include "application/bases/BaseCouranteCAS.h"
#include "application/bases/CacheFichiersExternesServeur.h"
#include "application/bases/GestionnaireRuzBaseAffichee.h"
#include "application/bases/IdentificationBaseXiMrv.h"
#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/ListeRuzBases.h"
#include "application/bases/MajGlobalesTablesXiMrv.h"
#include "application/bases/ReglagesBasesServeur.h"
#include "application/bases/SynchronisationFichiersPubliesServeur.h"
#include "application/connexion/FichierMDPSPRPourServiceNT.h"
#include "application/connexion/GestionMemorisationServeurPourMaj.h"
#include "application/connexion/ImplInformationsMachineAEtats.h"
#include "application/connexion/ImplInfosBasePublieeServeur.h"
#include "application/connexion/ImplStockageConnexionServeurPourMaj.h"
#include "application/connexion/InfosServeurConnecte.h"
#include "application/connexion/MachineAEtatsServeurHttp.h"
#include "application/connexion/ModuleClientDonneesServeurHttpCVL.h"
#include "application/connexion/ParametresConnexionClientRiche.h"
#include "application/connexion/ParametresConnexionServiceNTClient.h"
#include "application/connexion/StockageParametresConnexionClient.h"
#include "application/connexion/VerificateurEnvoiOrdresSynchrones.h"
#include "application/droits/ConvertisseurDroitProfDeZAV.h"
#include "application/droits/ImplDroitDeCV.h"
#include "application/hebergement/InfosHebergementClient.h"
#include "application/journaux/ImplAdminServeur_JournalEvenement.h"
#include "application/journaux/JournalEvenements.h"
#include "application/journaux/JournalException.h"
#include "application/journaux/ProgressionNotificationsAS.h"
#include "application/maj/ImplClientSvcMajNonGraphique.h"
#include "application/messages/GestionMessageALireClient.h"
#include "application/messages/GestionMessageJournalAdmin.h"
#include "application/messages/NotifieurMessagesEvenementsReseau.h"
#include "application/modeexclusif/AbonneChangementModeExclusifClientsCVL.h"
#include "application/modeexclusif/GestionEtatModeExclusif.h"
#include "application/options/ChargementOptions.h"
#include "application/options/OptionsWrapperCALVANE.h"
#include "application/options/OptionsWrapperCommunProduitsFichiersInternet.h"
#include "application/options/OptionsWrapperCommunProduitsServeurHttp.h"
#include "application/options/OptionsWrapperImpressionCALVANE.h"
#include "application/options/OptionsWrapperMorvex.h"
#include "application/options/OptionsWrapperServeurHttp.h"
#include "application/parametres/ParametresENT.h"
#include "application/parametres/RecuperateurConfiguration.h"
#include "application/publication/GestionPublicationServeurHttpEspacesMrv.h"
#include "application/publication/ParametresPublicationServeurHttpXCFG.h"
#include "application/publication/ServiceWebENTServeur.h"
#include "application/rapports/GestionRapportErreurService.h"
#include "application/rapports/StockagePolitiqueRapportErreur.h"
#include "application/routes/GestionServeurHttpCalvane.h"
#include "application/serveur/AnalyseRequeteServeur.h"
#include "application/serveur/GestionMessageConsole.h"
#include "application/serveur/HoteConsoleServeurHttp.h"
#include "application/serveur/OptionsProduitEspacesServeur.h"
#include "application/surveillance/EtatServeurConsole.h"
#include "application/surveillance/InfosSurveillanceServeurHttp.h"
#include "application/telechargement/GestionCacheRuzBase.h"
#include "application/transferts/CommandesTransfertFlux.h"
#include "application/transferts/GestionnaireTransfertFluxClient.h"
#include "application/transferts/InfosFlux.h"
#include "application/utilisateurs/BaseUtilisateursReseauServeur.h"
#include "application/utilisateurs/InitialisationDroitBUDeMRV.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/temps/OutilDuree.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/Ressources.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "http/blacklist/BlackListServeurHttp.h"
#include "http/commun/CustomJournal.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "http/espaces/TraitementRequeteTrelvixHtml.h"
#include "http/journaux/GestionEvenementsPourTraceApplicationServeurHttp.h"
#include "platform/erreurs/Exception.h"
#include "platform/fichiers/VerrouNomme.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"
#include "platform/tubes/PointDAttacheTubes.h"
#include "printing/moteur/ImpressionDessin.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/BaseCouranteNotes.h"
#include "sessions/cryptage/CryptageInternet.h"
#include "sessions/dialogue/CleRsaEspaces.h"
#include "sessions/liveedu/InfosLiveEdu.h"
#include "sessions/reponses/UtilitaireHttpPage.h"
#include "shared/administration/ReglagesAuthentificationAdministration.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/application/ParametresMessagerieMachine.h"
#include "shared/application/PersistanceInfosServeursAdministres.h"
#include "shared/application/PersistanceParametresApplicatif.h"
#include "shared/application/RepertoiresApplication.h"
#include "shared/application/TachesPlanifiees.h"
#include "shared/demarrage/DemarrageUnitesPartagees.h"
#include "shared/differe/GestionTraitementDiffere.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/options/OptionsWrapperLibrairies.h"
#include "shared/reseau/QSIPAddress.h"
#include "shared/systeme/ImplParametresServiceNT.h"
#include "shared/systeme/QSRegistry.h"
#include "storage/verificateurs/VerificateursDonneesMrv.h"
#include "timetable/superposition/AnalyseSuperpositionCoursMrv.h"
#include "transport/client/GestionUtilisateurConnecte.h"
#include "transport/client/InterlocuteurReseau.h"
#include "web/fichiers/DeclarationFichiersHttp.h"
#include "web/fichiers/GestionnaireFichiersPublies.h"
#include "web/fichiers/GestionnaireTraductionHttp.h"
#include "web/fichiers/PublicationPagesEspaces.h"
#include "web/gadgets/CleGadget.h"
#include "web/gadgets/GestionnaireGadgets.h"
#include "web/gadgets/GestionnaireInstallGadgets.h"
#include "web/ical/CleCalendrier.h"
#include "web/ical/TraitementRequeteFichierCalendrier.h"

namespace calvane {

namespace {

using A = TApplicationServeurHttp;

// Waiting time announced to the service manager while the server stops.
constexpr uint32_t KEstimationArretMs = 10000;

// CALVANE_DELAI_RECONNEXION, in seconds, shortens (or lengthens) the wait between two
// connection attempts to the data server, so that a run can watch a retry without waiting the
// product's quarter of a minute; unset, empty or not a positive number, the default holds.
std::optional<double> DelaiReconnexionDeLEnvironnement() {
  const char* valeur = std::getenv("CALVANE_DELAI_RECONNEXION");
  if (!valeur || !*valeur) return std::nullopt;
  // Read with a dot whatever the locale.
  const std::string_view texte(valeur);
  double secondes = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), secondes);
  // The whole text must be a number, so "5s" is refused, and so are "0" and "-3". The finiteness
  // test is needed because from_chars also accepts "inf" and "nan".
  if (erreur != std::errc() || fin != texte.data() + texte.size() || !std::isfinite(secondes) ||
      secondes <= 0)
    return std::nullopt;
  // The state machine's delay is in minutes: "30" gives 0.5 and "15" gives 0.25.
  return secondes / 60;
}

// One entry of the administrators' journal, when it is registered.
void EcrireJournalAdmin(const std::string& ACategorie, int32_t AStatut,
                        const std::string& AMessage) {
  // Without a registered journal the entry is dropped, so this may be called before row 12 has run
  // and after the journal has been withdrawn.
  if (const TRef<IAdminJournalEvenement> journal = AdminJournalEvenement())
    journal->AjouterEvenement(ACategorie, AStatut, AMessage);
}

// The private run folder of this account, created when missing; empty when it cannot be used.
std::string DossierExecution() {
  if (PreparerDossierExecution() != 0) return {};
  // The folder is taken from the path of a pipe socket, so the instance lock lies where the
  // sockets lie. The name "instance" serves to build that path and is cut off again.
  return std::filesystem::path(CheminSocketTube("instance")).parent_path().string();
}

}  // namespace

// The order of the rows is the order of dependencies, because most functions look up or
// dereference what an earlier row left behind. Row 22 reads the connected-server information of
// row 19, row 23 reads the users base of row 22, and row 26 needs both the journal of row 17 and
// the client of row 18. Moving a row means checking what it reads and who reads it. The number and
// the name appear in the journal when a row has no function.
const std::vector<A::TypeComposant>& TApplicationServeurHttp::Composants() {
  static const std::vector<TypeComposant> composants = {
      {1, "TApplicationCommuneQuelm", &A::CreerHeritage},
      {2, "StockageParametresSMTPFichier", &A::SelectionnerFichierParametresSmtp},
      {3, "TOptionsWrapper", &A::ChargerFichiersOptions},
      {4, "TInitialisationDroitBUDeMRV", &A::CreerInitialisationDroitBU},
      {5, "TConvertisseurDroitProfDeZAV", &A::CreerConvertisseurDroitProf},
      {6, "TDroitDeCV", &A::CreerDroitDeCV},
      {7, "TNotifieurMessagesServeur", &A::CreerNotifieurMessagesServeur},
      {8, "TNotifieurMessagesEvenementsReseau", &A::CreerRelaisMessagesReseau},
      {9, "TRecuperateurConfiguration", &A::CreerRecuperateurConfiguration},
      {10, "TPersistanceParametresApplicatif", &A::CreerPersistance},
      {11, "TParametresServicesNTMultiServeurInfosXFCG", &A::CreerParametresServiceNT},
      {12, "TAdminServeurJournalEvenement", &A::CreerJournalAdmin},
      {13, "TPileGestionMessageSimple", &A::CreerPileMessages},
      {14, "TListeRuzBases", &A::CreerListeRuzBases},
      {15, "TInstanciateurPatienceNotificationsAS", &A::CreerInstanciateurProgression},
      {16, "TJournalException", &A::CreerJournalException},
      {17, "TJournalHttpPeriodiqueSimple", &A::CreerJournalApplication},
      {18, "TModuleClientDonneesServeurHttpCVL", &A::CreerModuleClientDonnees},
      {19, "TInfosServeurConnecteClientGraphiqueMorvex", &A::CreerInfosServeurConnecte},
      {20, "TStockageConnexionServeurPourMaj", &A::CreerStockageConnexionServeurPourMaj},
      {21, "TGestionMemorisationServeurPourMaj", &A::CreerMemorisationServeurPourMaj},
      {22, "TGestionBaseUtilisateurs", &A::CreerBaseUtilisateurs},
      {23, "TGestionUtilisateurConnecte", &A::CreerUtilisateurConnecte},
      {24, "TGestionMessageALireClient", &A::CreerMessagesALire},
      {25, "TVerificateurEnvoiOrdresSynchrones", &A::CreerVerificateurEnvoiOrdres},
      {26, "TGestionEvenementsPourTraceApplicationServeurHttp", &A::CreerPontTrace},
      {27, "TStockageParametresConnexionClient", &A::CreerStockageParametresConnexionClient},
      {28, "TMachineAEtatsServeurHttp", &A::CreerMachineAEtats},
      {29, "TInformationsMachineAEtats", &A::CreerInformationsMachineAEtats},
      {30, "TGestionnaireFichiersPubliesTrelvix", &A::CreerFichiersPublies},
      {31, "TListeFournisseurLogStatistiques", &A::CreerListeFournisseursLog},
      {32, "TBlackListServeurHttp", &A::CreerBlackList},
      {33, "TDeclarationFichiersHttp", &A::CreerDeclarationFichiers},
      {34, "TAnalyseRequeteXMLCvl", &A::CreerAnalyseRequete},
      {35, "TParametresPublicationServeurHttpXCFG", &A::CreerParametresPublication},
      {36, "TMrvGestionnaireTraductionHttp", &A::CreerTraductionsEspaces},
      {37, "TGestionServeurHttpCalvane", &A::CreerServeurEspaces},
      {38, "TParametresENT", &A::CreerParametresENT},
      {39, "TGestionPublicationServeurHttpEspacesMrv", &A::CreerPublicationEspaces},
      {40, "TInstanciateurGestionRuzBaseAfficheeServeurSecondaire",
       &A::CreerInstanciateurBaseAffichee},
      {41, "TParametresConnexionServiceNTClient", &A::CreerParametresConnexionServiceNT},
      {42, "TParametresServiceWebAdmin", &A::CreerParametresServiceWebAdmin},
      {43, "TParametresConnexionClientRiche", &A::CreerParametresConnexionClientRiche},
      {44, "TGestionnaireGadgets", &A::CreerGestionnaireGadgets},
      {45, "TFichierMDPSPRPourServiceNT", &A::CreerFichierMDPSPR},
      {46, "TGestionnaireTransfertFluxClient", &A::CreerGestionnaireTransfertFlux},
      {47, "TServiceTransfertFlux", &A::CreerServiceTransfertFlux},
      {48, "TInfosFluxRuzBase", &A::DeclarerInfosFlux},
      {49, "TGestionCacheRuzBase", &A::CreerCacheRuzBase},
      {50, "TInfosSurveillanceServeurHttpCVL", &A::CreerInfosSurveillance},
      {51, "TCommandeTransfertFlux", &A::DeclarerCommandesTransfertFlux},
      {52, "TGestionEtatModeExclusifClient", &A::CreerModeExclusif},
      {53, "TOutilDuree", &A::CreerOutilDuree},
      {54, "TJournaux", &A::CreerJournauxEvenements},
      {55, "TGestionTraitementDiffere", &A::CreerTraitementDiffere},
      {56, "TClientSvcMajNonGraphiqueSecondaire", &A::CreerClientSvcMaj},
      {57, "TStockagePolitiqueRapportErreur", &A::CreerPolitiqueRapportErreur},
      {58, "TGestionRapportErreurService", &A::CreerGestionRapportErreur},
      {59, "TGestionAdministrationADistanceServeurHttp", &A::CreerAdministrationADistance},
  };
  return composants;
}

// Each entry either names an interface to withdraw or, with an empty name, calls a method.
// Withdrawal usually comes just before the method that drops the member holding the same object.
// Some places matter: CesserSuiviMotDePasseSPR finds its object through the dictionary, so it
// precedes that object's withdrawal, and LibererPontTrace precedes LibererModuleClientDonnees
// because the bridge points into the client. Entries for optional services do no harm when the
// service was not registered.
const std::vector<A::TypeEtapeLiberation>& TApplicationServeurHttp::EtapesLiberation() {
  static const std::vector<TypeEtapeLiberation> etapes = {
      {"IGestionAdministrationADistance", nullptr},
      {{}, &A::LibererAdministrationADistance},
      {"IGestionRapportErreur", nullptr},
      {{}, &A::LibererGestionRapportErreur},
      {"IStockagePolitiqueRapportErreur", nullptr},
      {"IInfosBasePublieeServeur", nullptr},
      {"IClientSvcMaj", nullptr},
      {"IGestionTraitementDiffere", nullptr},
      {"IJournauxEvenements", nullptr},
      {"IOutilDuree", nullptr},
      {"IConsultationEtatModeExclusif", nullptr},
      {"IManipulationEtatModeExclusif", nullptr},
      {"IEtatServeurConsole", nullptr},
      {"IInfosSurveillanceServeur", nullptr},
      {"IGestionCacheRuzBase", nullptr},
      {"IServiceTransfertFlux", nullptr},
      {"IGestionnaireTransfertFluxClient", nullptr},
      {"IFichierMDPSPRPourServiceNT", nullptr},
      {"IGestionnaireGadgets", nullptr},
      {"IParametresConnexionClientRiche", nullptr},
      {"IGestionParametresServiceWebAdmin", nullptr},
      {{}, &A::CesserSuiviMotDePasseSPR},
      {"IParametresConnexionServiceNTClient", nullptr},
      {"IInstanciateurGestionRuzBaseAffichee", nullptr},
      {"IGestionPublicationServeurHttpEspaces", nullptr},
      {"IGestionPublicationServeurHttpEspacesMrv", nullptr},
      {"IPublicationDesEspaces", nullptr},
      {"IBaseCouranteCAS", nullptr},
      {"IGestionParametresENT", nullptr},
      {"IServeurHttpEspaces", nullptr},
      {{}, &A::LibererEspaces},
      {"IParametresPublicationServeurHttp", nullptr},
      {"IBlackListServeurHttp", nullptr},
      {"IListeFournisseurLogStatistiques", nullptr},
      {"IInformationsMachineAEtats", nullptr},
      {"IMachineAEtatsServeurHttp", nullptr},
      {"IMachineAEtatsClientMorvex", nullptr},
      {"IMachineAEtatsClientQuelm", nullptr},
      {"IStockageParametresConnexionClient", nullptr},
      {{}, &A::LibererPontTrace},
      {"IVerificateurEnvoiOrdresSynchrones", nullptr},
      {"IGestionMessageALireClient", nullptr},
      {"IGestionUtilisateurConnecte", nullptr},
      {"IBaseUtilisateursReseau", nullptr},
      {"IGestionBaseUtilisateurs", nullptr},
      {"IGestionRuzBaseUtilisateurs", nullptr},
      {"IGestionMemorisationServeurPourMaj", nullptr},
      {"IStockageConnexionServeurPourMaj", nullptr},
      {"IInfosServeurConnecte", nullptr},
      {"IGestionClientDonnees", nullptr},
      {{}, &A::LibererModuleClientDonnees},
      {"IJournalException", nullptr},
      {"IGestionnaireCacheFichiersExternes", nullptr},
      {"IListeRuzBases", nullptr},
      {"IIdentificationBaseXiMrv", nullptr},
      {"IAnalyseSuperpositionCours", nullptr},
      {"IVerificateursDonnees", nullptr},
      {"IInstanciateurProgression", nullptr},
      {"IPileGestionMessageSimple", nullptr},
      {"IAdminJournalEvenement", nullptr},
      {{}, &A::ReinitialiserParametresServiceNT},
      {"IParametresServicesNT", nullptr},
      {"IPersistanceParametresApplicatif", nullptr},
      {"IGestionMessagesEvenementsReseau", nullptr},
      {"INotifieurMessagesServeur", nullptr},
      {"IDroitDeMRV", nullptr},
      {"IConversionDroitProfDeZAV", nullptr},
      {"IInitialisationDroitBUDeMRV", nullptr},
      {{}, &A::LibererFichierParametresSmtp},
      {{}, &A::LibererJournalApplication},
      {"IOptionsProduitEspaces", nullptr},
      {"IContexteExecution", nullptr},
  };
  return etapes;
}

// Only the major version enters the key. Title "T", version 3.2 and context "C" give "T 3 C", so
// 3.1 and 3.2 exclude each other in one context while 4.0 does not. A version without numbers
// counts as 0.
std::string TApplicationServeurHttp::CleInstanceUnique(const std::string& ATitre,
                                                       const TypeVersion& AVersion,
                                                       const std::string& AContexte) {
  const std::string majeure =
      AVersion.Numeros.empty() ? std::string("0") : std::to_string(AVersion.Numeros[0]);
  return ATitre + " " + majeure + " " + AContexte;
}

// Builds no component: the command line waits for DemarrerConsole and the clock for
// CreerAnalyseRequete.
TApplicationServeurHttp::TApplicationServeurHttp(TBouclePrincipale* ABoucle,
                                                 TLigneDeCommande ALigne,
                                                 const THorlogeSessions& AHorloge)
    : TApplicationCommuneQuelm(ABoucle), FLigne(std::move(ALigne)), FHorloge(AHorloge) {}

TApplicationServeurHttp::~TApplicationServeurHttp() = default;

// Creates the product information and the execution context on the first call and returns the same
// object afterwards. Many rows dereference FInformation directly, so this must have been called
// before they run.
TRef<IInformationApplication> TApplicationServeurHttp::GetInformationApplication() {
  if (!FInformation) {
    FInformation = CreerInformationApplicationServeurHttp(TypeVersion{});
    TRef<IContexteExecution> contexte;
    CreerContexteExecutionServeurHttp(FInformation, {}, contexte);
    FContexte = contexte;
    Enregistrer<IContexteExecution>("IContexteExecution", FContexte);
  }
  return FInformation;
}

// The folder belongs to the execution context, so the answer is empty until
// GetInformationApplication has made that context.
std::string TApplicationServeurHttp::DossierDonnees() const {
  return FContexte ? FContexte->GetDossier() : std::string();
}

// Adds the object to the dictionary under its identifier and remembers the pair of name and
// identifier. That record is what lets the release table work with names alone.
void TApplicationServeurHttp::Enregistrer(std::string_view ANom, const TGUID& AIID,
                                          TRef<IInterface> AInterface) {
  TSingletonDictionnaireExtensions::AjouterExtension(AIID, std::move(AInterface));
  FEnregistrements.emplace_back(std::string(ANom), AIID);
}

// Undoes one registration by name. A name that was not registered, or was already withdrawn, is
// ignored, which is what allows optional services to be listed for release.
void TApplicationServeurHttp::Retirer(std::string_view ANom) {
  for (auto enregistrement = FEnregistrements.begin(); enregistrement != FEnregistrements.end();
       ++enregistrement) {
    if (enregistrement->first != ANom) continue;
    TSingletonDictionnaireExtensions::SupprimerExtension(enregistrement->second);
    // Erasing invalidates the iterator, hence the return straight after. If a name had been
    // registered twice, one call would remove the earlier record and leave the other.
    FEnregistrements.erase(enregistrement);
    return;
  }
}

bool TApplicationServeurHttp::EstLanceSurDisqueDistant() {
  return TSingletonLancementADistance::EstLanceSurDisqueDistant();
}

bool TApplicationServeurHttp::EstLanceEnService() {
  return TSingletonServiceNTQuelm::EstLance();
}

// The inherited initialisation runs first and the shared units follow it.
void TApplicationServeurHttp::InitialiserApplication() {
  TApplicationCommuneQuelm::InitialiserApplication();
  InitialiserUnitesPartagees();
}

// Text is dropped while no application journal exists, that is before row 17 and after
// LibererJournalApplication. Messages from the creation rows are therefore gathered in
// FComposantsAbsents and written out by Demarrer.
void TApplicationServeurHttp::Journaliser(const std::string& ATexte) {
  if (FJournalApplication) FJournalApplication->EcrireLigne(ATexte);
}

void TApplicationServeurHttp::CreerObjets() {
  try {
    for (const TypeComposant& composant : Composants()) {
      // A row without a function is not a failure: it leaves a line for the journal and the walk
      // goes on.
      if (composant.Creer) {
        (this->*composant.Creer)();
      } else {
        FComposantsAbsents.push_back("Composant absent : n° " + std::to_string(composant.Numero) +
                                     " " + std::string(composant.Nom));
      }
    }
  } catch (const std::exception& erreur) {
    // A library's error too: the template shows only the system's own, and the server would
    // otherwise end with 0 and no word of what failed.
    SetCodeSortie(KSortieEchec);
    // Before the message stack exists, the template could not show the message.
    if (!TSingletonDictionnaireExtensions::Extension<IPileGestionMessageSimple>() &&
        *erreur.what() != '\0')
      std::cerr << erreur.what() << std::endl;
    // Rethrown so that the caller's start-up stops. The rows after the failing one do not run, and
    // nothing that earlier rows registered is undone here.
    throw;
  }
}

// Row 1 runs the inherited creation, so the common objects exist before any row of this class.
void TApplicationServeurHttp::CreerHeritage() {
  TApplicationCommuneQuelm::CreerObjets();
}

// Loads one options file per wrapper type. It stands at row 3 because later rows read the values
// while they build, such as the encryption switches in CreerAnalyseRequete.
void TApplicationServeurHttp::ChargerFichiersOptions() {
  GarantirChargementFichierParCompilation<TOptionsWrapperCALVANE>();
  GarantirChargementFichierParCompilation<TOptionsWrapperServeurHttp>();
  GarantirChargementFichierParCompilation<TOptionsWrapperImpressionCALVANE>();
  GarantirChargementFichierParCompilation<TOptionsWrapperCommunProduits>();
  GarantirChargementFichierParCompilation<TOptionsWrapperCommunProduitsFichiersInternet>();
  GarantirChargementFichierParCompilation<TOptionsWrapperCommunProduitsServeurHttp>();
  GarantirChargementFichierParCompilation<TOptionsWrapperMorvex>();
  GarantirChargementFichierParCompilation<TOptionsWrapperLibrairies>();
  // The handlers of the web spaces read the loaded options by name.
  Enregistrer<IOptionsProduitEspaces>("IOptionsProduitEspaces",
                                      Creer<TOptionsProduitEspacesServeur>());
}

void TApplicationServeurHttp::CreerPersistance() {
  const std::string dossier = DossierDonnees();
  std::error_code erreur;
  std::filesystem::create_directories(dossier, erreur);
  // An existing folder is no error for create_directories. A folder that cannot be made throws and
  // ends the start-up, unlike the optional parts, which are merely noted as absent.
  if (erreur)
    throw EErreurPlateforme("Impossible de créer le répertoire " + dossier + " : " +
                            erreur.message());
  // FRecuperateurConfiguration comes from row 9 and is null when that row failed; the settings are
  // created either way.
  TRef<TPersistanceParametresApplicatif> parametres =
      Creer<TPersistanceParametresApplicatif>(dossier, FRecuperateurConfiguration);
  // Before any base is made: the cipher of base files and the settings of their openings.
  for (std::string& refus : AppliquerReglagesBasesServeur(*parametres))
    FComposantsAbsents.push_back(std::move(refus));
  Enregistrer<IPersistanceParametresApplicatif>("IPersistanceParametresApplicatif", parametres);
}

void TApplicationServeurHttp::CreerParametresServiceNT() {
  TRef<IParametresServicesNT> parametres =
      CreerParametresServiceNTServeurHttp(FInformation, FContexte, CheminExecutable());
  Enregistrer<IParametresServicesNT>("IParametresServicesNT", parametres);
  // The callback captures the loop and not this. A stop order from the service manager just asks
  // the loop to quit, so the stop itself takes place outside the callback.
  TBouclePrincipale* boucle = Boucle();
  TSingletonServiceNTQuelm::Demarrer(parametres, KEstimationArretMs, [boucle] {
    if (boucle) boucle->Quitter();
  });
}

// Kept in a member under its concrete type as well as registered, since the network relay, the web
// spaces, the gadgets and the remote administration are all handed the object from there. Row 8
// needs it already made.
void TApplicationServeurHttp::CreerNotifieurMessagesServeur() {
  FNotifieurMessages = Creer<TNotifieurMessagesServeur>();
  Enregistrer<INotifieurMessagesServeur>("INotifieurMessagesServeur", FNotifieurMessages);
}

void TApplicationServeurHttp::CreerRelaisMessagesReseau() {
  Enregistrer<IGestionMessagesEvenementsReseau>(
      "IGestionMessagesEvenementsReseau",
      Creer<TNotifieurMessagesEvenementsReseau>(FNotifieurMessages));
}

void TApplicationServeurHttp::CreerJournalAdmin() {
  Enregistrer<IAdminJournalEvenement>("IAdminJournalEvenement",
                                      Creer<TAdminServeurJournalEvenement>(DossierDonnees()));
}

// The administrators' journal is fetched once, at this moment, so row 12 has to come before this
// row. CreerObjets also relies on the registration made here: until it exists, errors are written
// straight to the error stream.
void TApplicationServeurHttp::CreerPileMessages() {
  // Messages go to the administrators' journal; the console (or the service manager's
  // journal) sees them too, since nobody else would on this system.
  Enregistrer<IPileGestionMessageSimple>(
      "IPileGestionMessageSimple",
      Creer<TPileGestionMessageSimple>(Creer<TGestionMessageJournalAdmin>(
          AdminJournalEvenement(), true, Creer<TGestionMessageConsole>())));
}

void TApplicationServeurHttp::CreerInstanciateurProgression() {
  Enregistrer<IInstanciateurProgression>("IInstanciateurProgression",
                                         Creer<TInstanciateurPatienceNotificationsAS>());
}

void TApplicationServeurHttp::CreerJournalException() {
  Enregistrer<IJournalException>(
      "IJournalException", Creer<TJournalException>(DossierDonnees() + "Journaux/ServeurHttp/"));
}

// The users base is looked up while this object is built, so it must already have been registered
// by row 22.
void TApplicationServeurHttp::CreerUtilisateurConnecte() {
  Enregistrer<IGestionUtilisateurConnecte>(
      "IGestionUtilisateurConnecte",
      Creer<TGestionUtilisateurConnecte>(
          TSingletonDictionnaireExtensions::Extension<IBaseUtilisateursReseau>()));
}

// All the services are looked up now and handed over, not fetched again on use. The connected user
// of row 23, the users base of row 22 and the relay of row 8 must therefore already be registered.
void TApplicationServeurHttp::CreerMessagesALire() {
  Enregistrer<IGestionMessageALireClient>(
      "IGestionMessageALireClient",
      Creer<TGestionMessageALireClient>(
          TSingletonDictionnaireExtensions::Extension<IGestionUtilisateurConnecte>(),
          TSingletonDictionnaireExtensions::Extension<IBaseUtilisateursReseau>(),
          TSingletonDictionnaireExtensions::Extension<IGestionMessagesEvenementsReseau>(),
          TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>()));
}

// Prepares everything a base needs while loading, then registers the list itself. The checks, the
// overlap analysis and the base identification go in before the list, so that no base can enter it
// without them.
void TApplicationServeurHttp::CreerListeRuzBases() {
  TRef<TMajGlobalesTablesXiMrv> globales = Creer<TMajGlobalesTablesXiMrv>();
  globales->Initialiser();
  // The repair patches of every base loaded from now on run these checks.
  Enregistrer<IVerificateursDonnees>("IVerificateursDonnees", CreerVerificateursDonneesMrv());
  // Their overlap search drives the timetable's analyser, which they cannot reach themselves.
  Enregistrer<IAnalyseSuperpositionCours>("IAnalyseSuperpositionCours",
                                          CreerAnalyseSuperpositionCoursMrv());
  Enregistrer<IIdentificationBaseXiMrv>("IIdentificationBaseXiMrv",
                                        Creer<TIdentificationBaseXiMrv>());
  // The lambda passes the loader's messages to the application journal, which is made three rows
  // later; Journaliser drops whatever arrives before then.
  TRef<TInstanciateurBaseServeurHttp> instanciateur = Creer<TInstanciateurBaseServeurHttp>(
      FInformation->Version(), FInformation->NomComplet(),
      [this](const std::string& ALigne) { Journaliser(ALigne); });
  instanciateur->SetDossiersFichiersExternes(
      {DossierDonnees(), std::filesystem::path(CheminExecutable()).parent_path().string(),
       &RepertoireConfigureFichiersExternes});
  Enregistrer<IListeRuzBases>(
      "IListeRuzBases",
      Creer<TListeRuzBases>(instanciateur, [this, globales](int32_t ARang, TBaseXi* ABaseXi) {
        // Runs each time the list reports a base at a rank, or null when there is none. The
        // globals are set first, for every rank, and SuivreBaseListe then acts on rank 0 alone.
        // The lambda shares ownership of the globals object, which has no other holder once this
        // method returns.
        globales->AffecterGlobales(ARang, ABaseXi);
        SuivreBaseListe(ARang, ABaseXi);
      }));
  // The web spaces ask for the copy of the external files of the base that the server shows.
  Enregistrer<IGestionnaireCacheFichiersExternes>("IGestionnaireCacheFichiersExternes",
                                                  Creer<TCacheFichiersExternesBaseAffichee>());
}

void TApplicationServeurHttp::CreerJournalApplication() {
  // Not registered in the dictionary: Journaliser and the trace bridge of row 26 reach the journal
  // through this member.
  FJournalApplication = Creer<TJournalHttpPeriodiqueSimple>(
      "Application", true, 20, false, true, true,
      DossierDonnees() + "Journaux/ServeurHttp/Application/.log");
  FJournalApplication->SetActif(true);
}

void TApplicationServeurHttp::CreerListeFournisseursLog() {
  FListeFournisseursLog = Creer<TListeFournisseurLogStatistiques>(DossierDonnees(), "ServeurHttp");
  Enregistrer<IListeFournisseurLogStatistiques>("IListeFournisseurLogStatistiques",
                                                FListeFournisseursLog);
}

// Rows 34, 38 and 59 look this service up while they build, so it has to be registered before
// them.
void TApplicationServeurHttp::CreerBlackList() {
  Enregistrer<IBlackListServeurHttp>(
      "IBlackListServeurHttp", Creer<TBlackListServeurHttp>(PersistanceParametresApplicatif()));
}

void TApplicationServeurHttp::CreerStockageConnexionServeurPourMaj() {
  Enregistrer<IStockageConnexionServeurPourMaj>(
      "IStockageConnexionServeurPourMaj",
      Creer<TStockageConnexionServeurPourMaj>(PersistanceParametresApplicatif()));
}

// Creates the client of the data server, on which many later rows build. FModuleClient keeps the
// module, while the two registrations below expose parts of it. Both are withdrawn before
// LibererModuleClientDonnees resets the member, so the dictionary does not keep entries for a
// module that is gone.
void TApplicationServeurHttp::CreerModuleClientDonnees() {
  FModuleClient = CreerPossede<TModuleClientDonneesServeurHttpCVL>(
      false, TSingletonDictionnaireExtensions::Extension<IGestionMessagesEvenementsReseau>(),
      TypeGenreProcess::GP_ServeurHttp);
  Enregistrer<IGestionClientDonnees>("IGestionClientDonnees",
                                     TRef<IGestionClientDonnees>(FModuleClient.get()));
  Enregistrer<IInfosBasePublieeServeur>(
      "IInfosBasePublieeServeur",
      TRef<IInfosBasePublieeServeur>(&FModuleClient->InfosBasePubliee()));
}

// Like the other rows that use the client, this one dereferences FModuleClient without a test and
// so depends on row 18 having succeeded; a failure there throws and stops the walk.
void TApplicationServeurHttp::CreerInfosServeurConnecte() {
  Enregistrer<IInfosServeurConnecte>(
      "IInfosServeurConnecte",
      Creer<TInfosServeurConnecteClientGraphiqueMorvex>(
          FModuleClient->GetClient(), TInfosServeurConnecteMorvex::kGenreServeurHttp));
}

// Joins the client of row 18 to the storage that row 20 registered, which is looked up once, here.
void TApplicationServeurHttp::CreerMemorisationServeurPourMaj() {
  Enregistrer<IGestionMemorisationServeurPourMaj>(
      "IGestionMemorisationServeurPourMaj",
      Creer<TGestionMemorisationServeurPourMaj>(
          FModuleClient->GetClient(),
          TSingletonDictionnaireExtensions::Extension<IStockageConnexionServeurPourMaj>()));
}

// Stays in a member without being registered. The remote administration receives it from there,
// and it must be dropped before the client whose address it was given.
void TApplicationServeurHttp::CreerStockageParametresConnexionClient() {
  FStockageParametresConnexion = Creer<TStockageParametresConnexionClient>(
      PersistanceParametresApplicatif(), &FModuleClient->GetClient(), std::string());
}

void TApplicationServeurHttp::CreerMachineAEtats() {
  // No published-base downloader yet: the machine logs in and stays there until one exists.
  FInformationsMachine = Creer<TInformationsMachineAEtats>();
  // The information object is created in this row because the machine needs it in its constructor;
  // row 29 then registers that same object.
  FMachine = Creer<TMachineAEtatsServeurHttp>(FInformationsMachine, nullptr, nullptr);
  // The machine's own delay stays in place unless the environment gives a usable one.
  if (const std::optional<double> minutes = DelaiReconnexionDeLEnvironnement())
    FMachine->FDelaiReconnexion = *minutes;
  Enregistrer<IMachineAEtatsClientQuelm>("IMachineAEtatsClientQuelm", FMachine);
}

void TApplicationServeurHttp::CreerInformationsMachineAEtats() {
  Enregistrer<IInformationsMachineAEtats>("IInformationsMachineAEtats", FInformationsMachine);
}

// The module goes last, because the others lean on it: the subscriber's callbacks query its
// client, the machine was started with a pointer to it, and the connection storage holds its
// client's address.
void TApplicationServeurHttp::LibererModuleClientDonnees() {
  FAbonneModeExclusif.reset();
  FMachine = nullptr;
  FInformationsMachine = nullptr;
  FStockageParametresConnexion = nullptr;
  FModuleClient.reset();
}

void TApplicationServeurHttp::CreerBaseUtilisateurs() {
  // The rows missing on the data server are only looked up until the remote users-base services
  // exist; the users base has no file on the server.
  TRef<IInstanciateurBaseUtilisateurs> instanciateur = Creer<TInstanciateurBaseUTIMRVClient>(
      TSingletonDictionnaireExtensions::Extension<IInfosServeurConnecte>(), nullptr, nullptr,
      &GestionnaireInvocateurs());
  TRef<TGestionBaseUtilisateurs> gestion = Creer<TGestionBaseUtilisateurs>(instanciateur);
  // One object is registered under two interfaces, and both names have their own entry in the
  // release table.
  Enregistrer<IGestionBaseUtilisateurs>("IGestionBaseUtilisateurs", gestion);
  Enregistrer<IGestionRuzBaseUtilisateurs>("IGestionRuzBaseUtilisateurs", gestion);
  // The users base is built before TBaseUtilisateursReseauServeur is laid over it.
  gestion->Construire();
  Enregistrer<IBaseUtilisateursReseau>("IBaseUtilisateursReseau",
                                       Creer<TBaseUtilisateursReseauServeur>(gestion));
}

void TApplicationServeurHttp::CreerInstanciateurBaseAffichee() {
  Enregistrer<IInstanciateurGestionRuzBaseAffichee>(
      "IInstanciateurGestionRuzBaseAffichee",
      Creer<TInstanciateurGestionRuzBaseAfficheeServeurSecondaire>(
          TRef<IIHMGestionFichier>(Creer<TIHMGestionFichierADistance>().get()), ListeRuzBases()));
}

// Hands over the client's event source so that the object can follow it; without a client module
// the list is simply empty. CesserSuiviMotDePasseSPR ends that following before the client is
// freed.
void TApplicationServeurHttp::CreerParametresConnexionServiceNT() {
  Enregistrer<IParametresConnexionServiceNTClient>(
      "IParametresConnexionServiceNTClient",
      Creer<TParametresConnexionServiceNTClient>(
          PersistanceParametresApplicatif(),
          TParametresConnexionServiceNTClient::kLoginFixe |
              TParametresConnexionServiceNTClient::kAdresseGeree,
          FModuleClient
              ? std::vector<TGestionnaireInvocateursMultiples*>{&FModuleClient->GetClient()
                                                                     .GetGestionnaireInvocateurs()}
              : std::vector<TGestionnaireInvocateursMultiples*>{}));
}

// Finds the object through the dictionary, so it works only while the interface is still
// registered, and does nothing if it is missing or of another type.
void TApplicationServeurHttp::CesserSuiviMotDePasseSPR() {
  if (auto* parametres = dynamic_cast<TParametresConnexionServiceNTClient*>(
          TSingletonDictionnaireExtensions::Extension<IParametresConnexionServiceNTClient>().get()))
    parametres->CesserSuivi();
}

// Everything the machine needs is put in place before Demarrer is called on it: the address, the
// session flag and the stored password. Without a machine or a client module nothing starts.
void TApplicationServeurHttp::DemarrerMachineAEtats() {
  if (!FMachine || !FModuleClient) return;
  // A stored address and port: the data server is reached directly, else it is searched for.
  FInformationsMachine->SetSessionEtablie(FMachine->ReprendreAdresseStockee());
  // The password is copied into the machine at this point. When the settings object is not there,
  // the machine keeps the value it already had.
  if (auto* parametres = dynamic_cast<TParametresConnexionServiceNTClient*>(
          TSingletonDictionnaireExtensions::Extension<IParametresConnexionServiceNTClient>().get()))
    FMachine->FMotDePasseSPRStocke = parametres->GetMotDePasse();
  FMachine->Demarrer(FModuleClient.get());
}

void TApplicationServeurHttp::CreerParametresConnexionClientRiche() {
  Enregistrer<IParametresConnexionClientRiche>(
      "IParametresConnexionClientRiche",
      Creer<TParametresConnexionClientRiche>(PersistanceParametresApplicatif()));
}

void TApplicationServeurHttp::CreerParametresServiceWebAdmin() {
  Enregistrer<IGestionParametresServiceWebAdmin>(
      "IGestionParametresServiceWebAdmin",
      Creer<TParametresServiceWebAdmin>(PersistanceParametresApplicatif()));
}

void TApplicationServeurHttp::CreerOutilDuree() {
  Enregistrer<IOutilDuree>("IOutilDuree", Creer<TOutilDuree>());
}

void TApplicationServeurHttp::CreerTraitementDiffere() {
  Enregistrer<IGestionTraitementDiffere>("IGestionTraitementDiffere",
                                         Creer<TGestionTraitementDiffere>());
}

void TApplicationServeurHttp::CreerClientSvcMaj() {
  // The server follows the update service from its start: automatic update at a fixed hour,
  // 1:00, and a newer version may be installed when the server starts.
  TypeParamClientSvcMaj defauts;
  defauts.OptionsMaj.Inclure(osmMajAutomatique);
  defauts.OptionsMaj.Inclure(osmMajHeureFixe);
  // Counted in minutes from midnight: 60 is 1:00.
  defauts.HeureMaj = 60;
  defauts.MajDemarrage = true;
  TRef<TClientBasNiveauSvcMajNonGraphiqueAvecBase> client =
      Creer<TClientBasNiveauSvcMajNonGraphiqueAvecBase>(FInformation, true, defauts);
  // The low-level client is also kept in a member, because row 59 gives it to the remote
  // administration. It is dropped in LibererAdministrationADistance, after the administration that
  // uses it.
  FClientMajBasNiveau = TRef<IClientBasNiveauSvcMaj>(client.get());
  Enregistrer<IClientSvcMaj>(
      "IClientSvcMaj",
      TRef<IClientSvcMaj>(Creer<TClientSvcMajNonGraphiqueSecondaire>(FClientMajBasNiveau).get()));
}

void TApplicationServeurHttp::CreerFichierMDPSPR() {
  Enregistrer<IFichierMDPSPRPourServiceNT>(
      "IFichierMDPSPRPourServiceNT",
      Creer<TFichierMDPSPRPourServiceNT>(DossierDonnees(), FInformation->Version()));
}

// Builds the state of the exclusive mode and the subscriber that reacts to its changes. The
// callbacks read the current objects each time they are called, so they answer with 0 or false
// once the user service or the client module has gone.
void TApplicationServeurHttp::CreerModeExclusif() {
  TComposantsChangementModeExclusif composants;
  composants.IdentConnexionServeur = [] {
    const TRef<IGestionUtilisateurConnecte> utilisateur =
        TSingletonDictionnaireExtensions::Extension<IGestionUtilisateurConnecte>();
    return utilisateur ? utilisateur->GetIdentConnexion() : 0;
  };
  composants.OrdreEnAttente = [this] {
    return FModuleClient && FModuleClient->GetClient().OrdreEnCours();
  };
  composants.TcpActif = [this] { return FModuleClient && FModuleClient->GetClient().TcpActif(); };
  // The machine is looked up at the time of the call and sent back to its logged-in state, from
  // which the base is loaded again. Nothing happens if it has been withdrawn.
  composants.RechargerBase = [] {
    if (const TRef<IMachineAEtatsClientQuelm> machine = MachineAEtatsClientQuelm())
      machine->EntrerLogue();
  };
  composants.Journal = [this](const std::string& ALigne) { Journaliser(ALigne); };
  // A single state object serves three parties: the subscriber through composants.Etat, readers
  // through the consultation interface and writers through the manipulation interface.
  TRef<TGestionEtatModeExclusifClient> etat =
      Creer<TGestionEtatModeExclusifClient>(GestionnaireInvocateurs(), FModuleClient->GetClient());
  composants.Etat = TRef<IConsultationEtatModeExclusif>(etat.get());
  FAbonneModeExclusif = std::make_unique<TAbonneChangementModeExclusifClientsCVL>(
      GestionnaireInvocateurs(), std::move(composants));
  Enregistrer<IConsultationEtatModeExclusif>("IConsultationEtatModeExclusif",
                                             TRef<IConsultationEtatModeExclusif>(etat.get()));
  Enregistrer<IManipulationEtatModeExclusif>("IManipulationEtatModeExclusif",
                                             TRef<IManipulationEtatModeExclusif>(etat.get()));
}

void TApplicationServeurHttp::CreerGestionnaireTransfertFlux() {
  Enregistrer<IGestionnaireTransfertFluxClient>("IGestionnaireTransfertFluxClient",
                                                Creer<TGestionnaireTransfertFluxClient>());
}

void TApplicationServeurHttp::CreerServiceTransfertFlux() {
  Enregistrer<IServiceTransfertFlux>("IServiceTransfertFlux", Creer<TServiceTransfertFlux>());
}

// Delegates to a free function and does not pass through Enregistrer, so EtapesLiberation has no
// entry to undo it. Row 51 is built the same way.
void TApplicationServeurHttp::DeclarerInfosFlux() {
  EnregistrerInfosFlux();
}

void TApplicationServeurHttp::DeclarerCommandesTransfertFlux() {
  EnregistrerCommandesTransfertFlux();
}

void TApplicationServeurHttp::CreerCacheRuzBase() {
  // Without a usable folder or key pair the server has no cache: every download is whole.
  try {
    // The folder text ends with a slash, on which both the key path and the shortening further
    // down depend.
    const std::string dossier = RepertoireApplication(
        *FInformation, LireRacinesDonnees(), RR_DonneesCommunes, 4, KRepertoireAvecLangue, "Cache");
    const TCleCacheRuzBase cle =
        TCleCacheRuzBase::ChargerOuCreer(dossier + "Cles/" + TCleCacheRuzBase::kNomFichier);
    // The cache takes its folder without the final slash: "/x/Cache/" becomes "/x/Cache".
    // Registration comes last, so a failure before it leaves no service at all and just a line for
    // the journal.
    Enregistrer<IGestionCacheRuzBase>(
        "IGestionCacheRuzBase",
        Creer<TGestionCacheRuzBase>(dossier.substr(0, dossier.size() - 1), cle));
  } catch (const std::exception& erreur) {
    FComposantsAbsents.push_back(std::string("Cache de la base indisponible : ") + erreur.what());
  }
}

// Works on the client's own event source, not the application's, and so needs row 18.
void TApplicationServeurHttp::CreerVerificateurEnvoiOrdres() {
  Enregistrer<IVerificateurEnvoiOrdresSynchrones>(
      "IVerificateurEnvoiOrdresSynchrones",
      Creer<TVerificateurEnvoiOrdresSynchrones>(
          FModuleClient->GetClient().GetGestionnaireInvocateurs()));
}

void TApplicationServeurHttp::CreerPontTrace() {
  // The bridge receives plain pointers to the journal and to two event sources. It must be freed
  // before the journal and the client module, and the release table keeps that order.
  FPontTrace = std::make_unique<TGestionEvenementsPourTraceApplicationServeurHttp>(
      &GestionnaireInvocateurs(), FJournalApplication.get(),
      &FModuleClient->GetClient().GetGestionnaireInvocateurs());
}

void TApplicationServeurHttp::LibererPontTrace() {
  FPontTrace.reset();
}

void TApplicationServeurHttp::CreerConvertisseurDroitProf() {
  Enregistrer<IConversionDroitProfDeZAV>("IConversionDroitProfDeZAV",
                                         Creer<TConvertisseurDroitProfDeZAV>());
}

void TApplicationServeurHttp::CreerDroitDeCV() {
  // The server has no connected desktop user: the rights that depend on one are refused.
  Enregistrer<IDroitDeMRV>("IDroitDeMRV", Creer<TDroitDeCV>(nullptr));
}

void TApplicationServeurHttp::CreerRecuperateurConfiguration() {
  // Without its models folder the parameter file starts from no defaults.
  try {
    FRecuperateurConfiguration = Creer<TRecuperateurConfiguration>(
        RepertoireApplication(*FInformation, LireRacinesDonnees(), RR_DonneesCommunes, 3,
                              KRepertoireAvecLangue | KRepertoireCree, "Modeles"),
        FInformation->Version());
  } catch (const std::exception& erreur) {
    // The member stays null after a failure, and row 10 then creates the parameter file with no
    // configuration source.
    FComposantsAbsents.push_back(std::string("Modèles de configuration indisponibles : ") +
                                 erreur.what());
  }
}

void TApplicationServeurHttp::CreerParametresPublication() {
  // Kept under its concrete type because the spaces' server, the ENT settings, the publication and
  // the administration all take it from this member. LibererObjets drops it after the release
  // table has been run.
  FParametresPublication =
      Creer<TParametresPublicationServeurHttpXCFG>(PersistanceParametresApplicatif(), "calvane");
  Enregistrer<IParametresPublicationServeurHttp>("IParametresPublicationServeurHttp",
                                                 FParametresPublication);
}

void TApplicationServeurHttp::CreerParametresENT() {
  // The lambdas below capture this local reference and not this, so they share ownership of the
  // settings. The public address is read at each call and follows a change made while the server
  // runs.
  TRef<TParametresPublicationServeurHttpXCFG> publication = FParametresPublication;
  Enregistrer<IGestionParametresENT>(
      "IGestionParametresENT",
      Creer<TParametresENT>(
          PersistanceParametresApplicatif(),
          [publication] { return publication ? publication->GetAdressePublique() : std::string(); },
          OptionsCommunProduitsServeurHttp().ActiverServeurBrisquel,
          TSingletonDictionnaireExtensions::Extension<IBlackListServeurHttp>()));
  // The displayed base as the console's and the administration's CAS services reach it.
  Enregistrer<IBaseCouranteCAS>(
      "IBaseCouranteCAS",
      Creer<TBaseCouranteCAS>([] { return dynamic_cast<TBaseXiMrv*>(BaseXiMrvCourante()); },
                              [publication] {
                                return publication ? publication->GetAdressePublique()
                                                   : std::string();
                              }));
}

// Builds the analyser of the spaces' requests in stages: the RSA pair, the options, two more keys,
// then the object itself. The stages differ in weight. Without the pair there is no analyser at
// all, whereas a missing page key or calendar key is noted and the analyser is made regardless.
void TApplicationServeurHttp::CreerAnalyseRequete() {
  // The spaces' documents are drawn with the printing fonts that the start-up registered, and
  // never ask for a printer.
  SetImpressionSansImprimante(true);
  // The pair by which the browsers send their session's vector: drawn at the first start and
  // kept in the data folder, readable by the server's account only.
  std::string dossier = DossierDonnees();
  // The key paths are made by joining text, so the slash is added when it is missing: "/d" gives
  // "/d/Cles/CleRsaEspaces.rsa", as "/d/" does.
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  try {
    FCleRsaEspaces = std::make_unique<TCleRsaEspaces>(
        TCleRsaEspaces::ChargerOuCreer(dossier + "Cles/CleRsaEspaces.rsa"));
  } catch (const std::exception& erreur) {
    FComposantsAbsents.push_back(std::string("Clé RSA des espaces indisponible : ") +
                                 erreur.what());
    // FAnalyseRequete stays null from here on. The code that uses it tests for that, and the
    // spaces' server gets a start callback that throws.
    return;
  }
  FCleRsaEspaces->Publier();
  const TypeOptionsCommunProduitsServeurHttp& produit = OptionsCommunProduitsServeurHttp();
  // The switches are copied one by one at this point, so the analyser keeps the values that were
  // loaded at start-up.
  TOptionsDialogueHttp options;
  options.ActiverChiffrementAES = produit.ActiverChiffrementAES;
  options.ActiverCompressionPourAES = produit.ActiverCompressionPourAES;
  options.ActiverPolling = produit.ActiverPolling;
  options.ChiffrementNumeroRessource = produit.ChiffrementNumeroRessource;
  options.ChiffrementNumeroRessourceParTable = produit.ChiffrementNumeroRessourceParTable;
  options.ChiffrerAttributPage = produit.AccueilENT_ChiffrerAttributPage;
  // The key of the links' page parameters, drawn at the first start like the pair.
  try {
    // If this throws, ClePage keeps its default value and the next steps still run.
    options.ClePage =
        TUtilitaireHttpPage::ChargerOuCreerClePage(dossier + "Cles/ClePageEspaces.cle");
  } catch (const std::exception& erreur) {
    FComposantsAbsents.push_back(std::string("Clé des pages des espaces indisponible : ") +
                                 erreur.what());
  }
  // The key of the calendar links, drawn at the first start like the page key.
  try {
    // Kept in a member besides the options, because CreerServeurEspaces gives the same key to the
    // handler of the calendar files. The links are made with one copy and read with the other, so
    // the two must agree.
    FCleCalendrier = ChargerOuCreerCleCalendrier(dossier + "Cles/CleCalendrierEspaces.cle");
  } catch (const std::exception& erreur) {
    FComposantsAbsents.push_back(std::string("Clé des liens de calendrier indisponible : ") +
                                 erreur.what());
  }
  options.CleCalendrier = FCleCalendrier;
  // The key pair and the published-files manager are passed as plain pointers, and their members
  // must outlive the analyser. LibererEspaces drops them after it for that reason.
  FAnalyseRequete = CreerAnalyseRequeteServeur(
      TSingletonDictionnaireExtensions::Extension<IBlackListServeurHttp>(), std::move(options),
      FCleRsaEspaces.get(),
      TVersionProduitEspaces{KAdresseSiteProduit,
                             FInformation->NomComplet() + " " + FInformation->Version().EnChaine(),
                             FInformation->LibelleAnnee(), FInformation->Version().EnChaine()},
      [] {
        // Asked at each call, since the identifier changes with the connection; 0 stands for no
        // user service.
        const TRef<IGestionUtilisateurConnecte> utilisateur =
            TSingletonDictionnaireExtensions::Extension<IGestionUtilisateurConnecte>();
        return utilisateur ? utilisateur->GetIdentConnexion() : 0;
      },
      FFichiersPublies.get(),
      [this](TRef<IDonneesClientCas> ADonnees) {
        // FPublicationEspaces is still null when this callback is created, because row 39 comes
        // later. The test at call time covers that period as well as the time after release.
        if (FPublicationEspaces) FPublicationEspaces->SetDonneesClientCas(std::move(ADonnees));
      },
      FHorloge);
  FAnalyseRequete->AbonnerModeExclusif(&GestionnaireInvocateurs());
}

// Creates the manager and the object that keeps it in step with the loaded bases. The latter holds
// a reference to the manager, so it must be detached before the manager is freed.
void TApplicationServeurHttp::CreerFichiersPublies() {
  FFichiersPublies = CreerGestionnaireFichiersPublies(
      DossierDonnees(), RepertoiresConfiguresFichiersPublies(&RepertoireConfigureFichiersExternes));
  // Each loaded base finds it in the registry and has its external files published.
  FSynchronisationFichiersPublies =
      Creer<TSynchronisationFichiersPubliesServeur>(*FFichiersPublies);
  // This interface is not in the release table: LibererEspaces withdraws it itself, between
  // detaching the object and freeing the manager.
  Enregistrer<ISynchronisationFichiersPublies>("ISynchronisationFichiersPublies",
                                               FSynchronisationFichiersPublies);
}

void TApplicationServeurHttp::CreerDeclarationFichiers() {
  // Created even when files are missing or altered, because the next row dereferences it and the
  // spaces' server queries it. The problem is noted here and start-up goes on.
  FDeclarationFichiers = CreerDeclarationFichiersEspaces();
  // Missing or altered files of the web client are said once here; the spaces' server then
  // publishes nothing.
  if (FDeclarationFichiers->ExisteFichiersIncorrects())
    FComposantsAbsents.push_back("Fichiers du client web incorrects : " +
                                 FDeclarationFichiers->GetMessageFichiersIncorrects());
}

void TApplicationServeurHttp::CreerTraductionsEspaces() {
  // Built over a reference to the declaration of row 33, which must exist first and is released
  // after this object.
  FTraductionsEspaces = CreerGestionnaireTraductionEspaces(*FDeclarationFichiers);
}

// Collects what the spaces' server needs into one structure of callbacks, so that the server does
// not depend on this class. The callbacks share ownership of the analyser but hold plain pointers
// to the files of rows 30, 33 and 36, so the server must be dropped before those files.
void TApplicationServeurHttp::CreerServeurEspaces() {
  TCollaborateursEspacesCalvane collaborateurs;
  // Null when row 34 gave up for want of its key pair. The server is still created, and the
  // callbacks below deal with the missing analyser one by one.
  TRef<TAnalyseRequeteXML> analyse = FAnalyseRequete;
  if (analyse) collaborateurs.AnalyseRequete = TRef<IAnalyseRequeteXML>(analyse.get());
  // The web client's files of rows 30, 33 and 36, made before this row.
  collaborateurs.Publication = Creer<TPublicationPagesEspaces>(
      FDeclarationFichiers.get(), FTraductionsEspaces.get(), FFichiersPublies.get());
  // Called once per request handler: each call returns a new object over the same declaration.
  collaborateurs.FichierHttpPublie = [declaration = FDeclarationFichiers.get()] {
    return CreerTraitementFichierHttpPublie(*declaration);
  };
  collaborateurs.FichierTraduction = [traductions = FTraductionsEspaces.get()] {
    return CreerTraitementFichierTraduction(*traductions);
  };
  collaborateurs.FichierCalendrier =
      [analyse, cle = FCleCalendrier]() -> std::unique_ptr<TTraitementRequeteHttp> {
    // The handler gets a function that finds the base, not the base itself, so each request sees
    // the one loaded at that moment. It yields null with no analyser, no base or a base of another
    // kind.
    return std::make_unique<TTraitementRequeteFichierCalendrier>(
        [analyse]() -> TBaseXiMrv* {
          return analyse ? dynamic_cast<TBaseXiMrv*>(analyse->BaseXi()) : nullptr;
        },
        cle);
  };
  collaborateurs.DossierDonnees = DossierDonnees();
  collaborateurs.CollecteurStatistiques = FListeFournisseursLog;
  collaborateurs.JournalEvenementsAdmin = [](const std::string& ATexte) {
    EcrireJournalAdmin("HIST", 2, ATexte);
  };
  collaborateurs.NotifieurMessages = [notifieur = FNotifieurMessages](const std::string& ATexte,
                                                                      const std::string& ATitre) {
    if (notifieur) notifieur->Notifier(ATexte, ATitre);
  };
  collaborateurs.DemarrerAnalyse = [analyse] {
    // Throwing is how the server learns that it cannot start. Stopping is more lenient: without an
    // analyser there are no sessions to free and the callback just returns.
    if (!analyse) throw Exception("La base n'est pas chargée");
    analyse->Activer();
  };
  collaborateurs.ArreterAnalyse = [analyse] {
    if (analyse) analyse->LibererToutesLesSessions();
  };
  // True means that publication must not go ahead, and AMessage is written in that case alone.
  collaborateurs.FichiersIncorrects = [declaration =
                                           FDeclarationFichiers.get()](std::string& AMessage) {
    if (!declaration || !declaration->ExisteFichiersIncorrects()) return false;
    AMessage = declaration->GetMessageFichiersIncorrects();
    return true;
  };
  // Takes the loop, the settings and the collaborators, which are moved and so no longer usable in
  // this method. The member is kept because the publication, the monitoring and the administration
  // work on this same server.
  FServeurEspaces = Creer<TGestionServeurHttpCalvane>(
      PersistanceParametresApplicatif(), DossierDonnees() + "Journaux/",
      TRef<IParametresPublicationServeurHttp>(FParametresPublication.get()),
      OptionsCommunProduitsServeurHttp().ActiverServeurBrisquel, Boucle(),
      std::move(collaborateurs));
  Enregistrer<IServeurHttpEspaces>("IServeurHttpEspaces", FServeurEspaces);
}

// Builds the object that publishes and withdraws the spaces, on top of the server of row 37 and
// the settings of rows 35 and 38. Its callbacks read the connection, the token registry and the
// CAS settings at each call, since all of these change while the server runs.
void TApplicationServeurHttp::CreerPublicationEspaces() {
  // The portals' web service exists only with ENT settings (row 38).
  TRef<IServiceWebENTPublication> serviceWebENT;
  // Without ENT settings serviceWebENT stays empty and is passed on like that; Arreter tests for
  // it before stopping it.
  if (const TRef<IGestionParametresENT> ent =
          TSingletonDictionnaireExtensions::Extension<IGestionParametresENT>())
    serviceWebENT = Creer<TServiceWebENTServeur>(
        ent, Boucle()->Poste(),
        [publication = FParametresPublication] {
          return publication ? publication->GetAdressePublique() : std::string();
        },
        [this]() -> TMrvHttpEnt* {
          // The registry belongs to the loaded base and is replaced with it, so a pointer kept
          // from an earlier call must not be reused. Null means that there is no analyser or no
          // base.
          TGestionnaireRequetesHttp* registre =
              FAnalyseRequete ? FAnalyseRequete->Registre() : nullptr;
          return registre ? &registre->JetonsENT() : nullptr;
        });
  FPublicationEspaces = Creer<TGestionPublicationServeurHttpEspacesMrv>(
      TRef<IServeurHttpEspaces>(FServeurEspaces.get()), FParametresPublication,
      [this] { return FModuleClient && FModuleClient->GetClient().TcpActif(); }, serviceWebENT,
      PersistanceParametresApplicatif(), EstLanceEnService());
  if (FModuleClient) FPublicationEspaces->SuivreClient(FModuleClient->GetClient());
  // On the alternative server, the CAS exchange has an HTTP server of its own.
  if (OptionsCommunProduitsServeurHttp().ActiverServeurBrisquel)
    FPublicationEspaces->SetServeurClientCasDedie(Boucle(), FInformation->NomComplet());
  // The settings are fetched on every call, and a default value stands in when their service is no
  // longer registered.
  FPublicationEspaces->SetParametresCas([] {
    const TRef<IGestionParametresENT> ent =
        TSingletonDictionnaireExtensions::Extension<IGestionParametresENT>();
    return ent ? ent->GetParamAuthCas() : TypeParamAuthCas{};
  });
  // One object is registered under three names, each withdrawn separately; the member keeps it
  // alive until LibererEspaces.
  Enregistrer<IGestionPublicationServeurHttpEspaces>("IGestionPublicationServeurHttpEspaces",
                                                     FPublicationEspaces);
  Enregistrer<IGestionPublicationServeurHttpEspacesMrv>("IGestionPublicationServeurHttpEspacesMrv",
                                                        FPublicationEspaces);
  Enregistrer<IPublicationDesEspaces>("IPublicationDesEspaces", FPublicationEspaces);
}

// Links the base list to the web spaces, which serve the base at rank 0 and no other. A base is
// not handed over when it enters the list: the method subscribes to its image and waits for the
// end of reading. A null base detaches the spaces at once.
void TApplicationServeurHttp::SuivreBaseListe(int32_t ARang, TBaseXi* ABaseXi) {
  if (ARang != 0) return;
  if (!ABaseXi) {
    SurBaseEspaces(nullptr);
    return;
  }
  const TRef<IListeRuzBases> liste = ListeRuzBases();
  // The image carries the events of loading and closing. Without a list or an image there is
  // nothing to subscribe to, and the spaces stay as they were.
  TRuzBase* image = liste ? liste->GetRuzBase(ARang) : nullptr;
  if (!image) return;
  // The image goes before the application, and its subscribers with it.
  image->AbonnerEvenements([this, ABaseXi](TRuzBase&, TypeEvenementRuzBase AEvenement) {
    // The end of reading hands the base to the spaces, so no request meets a half-read one. The
    // event before closing takes it away while its data still exist.
    if (AEvenement == TypeEvenementRuzBase::evt_FinLectureBase) SurBaseEspaces(ABaseXi);
    if (AEvenement == TypeEvenementRuzBase::evt_AvantFermetureBase) SurBaseEspaces(nullptr);
  });
}

// The one place that switches the base for all its users: the grade module, the analyser and the
// publication. A base of the right type gives the grade module a list of one entry with current
// index 0; null or another type gives an empty list with index -1. Calls with null may repeat, as
// happens when a base closes and Arreter then detaches again.
void TApplicationServeurHttp::SurBaseEspaces(TBaseXi* ABaseXi) {
  // The grade module's report code (the punishments of printed report cards and transcripts)
  // reads the published base.
  if (auto* base = dynamic_cast<TBaseXiMrv*>(ABaseXi))
    TSingletonBaseCouranteNotes::Instance().Definir({{base, base->RequetesEleve()}}, 0);
  else
    TSingletonBaseCouranteNotes::Instance().Definir({}, -1);
  // The analyser gets the base before the publication does. Either member may be null while the
  // rows are still being created or after release.
  if (FAnalyseRequete) FAnalyseRequete->SetBaseXi(ABaseXi);
  if (FPublicationEspaces) FPublicationEspaces->SetBaseXi(ABaseXi);
}

// Frees the web spaces from the outside in: the publication first, then the server it drives, the
// analyser behind the server, and finally the keys and files to which they held plain pointers.
// Changing the order would leave one of them pointing at a freed object.
void TApplicationServeurHttp::LibererEspaces() {
  TSingletonBaseCouranteNotes::Instance().Definir({}, -1);
  FPublicationEspaces = nullptr;
  FServeurEspaces = nullptr;
  // Whoever still holds the analyser, it no longer hears the application's events.
  if (FAnalyseRequete) FAnalyseRequete->AbonnerModeExclusif(nullptr);
  // Dropped before the RSA pair, whose address the analyser was given at creation.
  FAnalyseRequete = nullptr;
  FCleRsaEspaces.reset();
  // The translations go before the declaration on which they were built.
  FTraductionsEspaces.reset();
  FDeclarationFichiers.reset();
  // Null if row 30 did not run. Detaching comes first, then the withdrawal, and the manager it
  // refers to is freed last.
  if (FSynchronisationFichiersPublies) {
    FSynchronisationFichiersPublies->Detacher();
    Retirer("ISynchronisationFichiersPublies");
    FSynchronisationFichiersPublies = nullptr;
  }
  FFichiersPublies.reset();
}

// Describes the server's state as a set of questions that are answered when asked. Every source
// tests its members, so a query made during start-up or during the stop gets false, 0 or an empty
// name.
void TApplicationServeurHttp::CreerInfosSurveillance() {
  TSourcesSurveillanceServeurHttp sources;
  sources.Version = FInformation->Version();
  sources.ConnecteAuServeur = [this] {
    return FModuleClient && FModuleClient->GetClient().TcpActif();
  };
  sources.BaseChargee = [this] { return FMachine && FMachine->BaseAffichee() != nullptr; };
  // A base read from the data server has no file here: its file is the one the data server
  // announced, whose name the administration program's banner shows too.
  sources.NomBaseChargee = [this] {
    std::string nom;
    if (FModuleClient) FModuleClient->InfosBasePubliee().GetNom(nom);
    // Keeps the last part of the path: "/a/b/c.d" gives "c.d", and an empty name stays empty.
    return std::filesystem::path(nom).filename().string();
  };
  sources.ModeExclusif = [] {
    const TRef<IConsultationEtatModeExclusif> etat =
        TSingletonDictionnaireExtensions::Extension<IConsultationEtatModeExclusif>();
    return etat && etat->GetModeExclusif();
  };
  sources.NombreSaisiesEnAttente = [this] {
    // Starts at 0 because NombreSaisiesEnAttente may return false without writing to it.
    int32_t nombre = 0;
    return FAnalyseRequete && FAnalyseRequete->NombreSaisiesEnAttente(nombre)
               ? static_cast<uint32_t>(nombre)
               : 0u;
  };
  sources.SitePublie = [this] {
    // All three must hold: a server, a publication object, and that object reporting the site as
    // published.
    return FServeurEspaces && FPublicationEspaces && FPublicationEspaces->GetEstPublie();
  };
  sources.NombreSessionsEspace = [this](uint32_t AGenreEspace) {
    return NombreSessionsEspace(AGenreEspace);
  };
  // The console's state service and the monitoring snapshot tell the same.
  Enregistrer<IEtatServeurConsole>("IEtatServeurConsole", Creer<TEtatServeurConsole>(sources));
  Enregistrer<IInfosSurveillanceServeur>("IInfosSurveillanceServeur",
                                         Creer<TInfosSurveillanceServeurHttpCVL>(sources));
}

void TApplicationServeurHttp::CreerJournauxEvenements() {
  // Its two journals are opened by the start step: nothing is written to them before.
  FJournauxEvenements = Creer<TJournaux>();
  Enregistrer<IJournauxEvenements>("IJournauxEvenements", FJournauxEvenements);
}

// Made early, at row 4, with no dependency on the data folder or the client.
void TApplicationServeurHttp::CreerInitialisationDroitBU() {
  Enregistrer<IInitialisationDroitBUDeMRV>("IInitialisationDroitBUDeMRV",
                                           Creer<TInitialisationDroitBUDeMRV>());
}

// The gadgets are optional: any error in the block leaves the interface unregistered and a line
// for the journal, and the server starts without them.
void TApplicationServeurHttp::CreerGestionnaireGadgets() {
  const TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  // Captures a local by reference, so it is for use inside this method and must not be stored in
  // one of the callbacks. A missing options service reads as an empty setting.
  const auto reglage = [&options](const char* ANom) {
    return options ? options->Reglage(ANom) : std::string();
  };
  std::string dossier = DossierDonnees();
  if (!dossier.empty() && dossier.back() != '/') dossier += '/';
  try {
    // The declaration and definitions of the gadgets are compiled into the program: they must be
    // among its resources before the manager reads them.
    EnregistrerRessourcesGadgets(TRessources::ModulePrincipal());
    // The context below holds a plain pointer to this object, so it lives in a member and not in a
    // local variable.
    FCryptageGadgets = std::make_unique<TCryptageInternetEspaces>();
    TContexteInstallGadgets contexte;
    contexte.DossierProgramme = std::filesystem::path(CheminExecutable()).parent_path().string();
    contexte.VersionApplication = FInformation->Version().EnChaine();
    contexte.CleGadget = CleGadgetInstallation(reglage("CleGadget"), dossier + "CleGadget");
    contexte.AdresseSiteProduit = reglage("AdresseSiteProduit");
    // An empty setting falls back on the product's built-in address.
    if (contexte.AdresseSiteProduit.empty()) contexte.AdresseSiteProduit = KAdresseSiteProduit;
    contexte.Cryptage = FCryptageGadgets.get();
    contexte.JournalAdmin = [](const std::string& ACategorie, int ANiveau,
                               const std::string& ATexte) {
      EcrireJournalAdmin(ACategorie, ANiveau, ATexte);
    };
    // The gadgets supply a text without a title, so an empty title is filled in. The lambda holds
    // its own reference to the notifier.
    contexte.NotifieurMessagesServeur = [notifieur =
                                             FNotifieurMessages](const std::string& ATexte) {
      if (notifieur) notifieur->Notifier(ATexte, std::string());
    };
    Enregistrer<IGestionnaireGadgets>("IGestionnaireGadgets",
                                      Creer<TGestionnaireGadgets>(std::move(contexte), [] {
                                        return dynamic_cast<TBaseXiMrv*>(BaseXiMrvCourante());
                                      }));
  } catch (const std::exception& erreur) {
    FComposantsAbsents.push_back(std::string("Gadgets indisponibles : ") + erreur.what());
  }
}

void TApplicationServeurHttp::SelectionnerFichierParametresSmtp() {
  // The mail settings are the machine's, which the administration program edits; a server kept
  // its own copy in its data folder before, carried over from there.
  std::string dossier = DossierDonnees();
  // With no folder or no product information the method returns without selecting any file.
  if (dossier.empty() || !FInformation) return;
  if (dossier.back() != '/') dossier += '/';
  try {
    SelectionnerParametresMessagerieMachine(*FInformation, dossier + "Commun/Config.xcfg");
  } catch (const std::exception& erreur) {
    // Runs at row 2, before the application journal exists; the message waits in
    // FComposantsAbsents until Demarrer writes it.
    FComposantsAbsents.push_back(std::string("Paramètres d'envoi des e-mails indisponibles : ") +
                                 erreur.what());
  }
}

void TApplicationServeurHttp::LibererFichierParametresSmtp() {
  LibererParametresMessagerieMachine();
}

void TApplicationServeurHttp::CreerPolitiqueRapportErreur() {
  // The policy is shared by the products of this version: it lives in their common folder.
  try {
    const std::string dossier =
        RepertoireApplication(*FInformation, LireRacinesDonnees(), RR_DonneesCommunes, 1,
                              KRepertoireAvecLangue | KRepertoireCree);
    // The policy gets a settings object of its own over the shared file, separate from the
    // server's settings of row 10. After a failure the service is missing, and rows 58 and 59
    // receive a null reference for it.
    Enregistrer<IStockagePolitiqueRapportErreur>(
        "IStockagePolitiqueRapportErreur",
        Creer<TStockagePolitiqueRapportErreur>(
            Creer<TPersistanceParametresApplicatif>(dossier + "config.xcfg", nullptr)));
  } catch (const std::exception& erreur) {
    FComposantsAbsents.push_back(std::string("Politique des rapports d'erreur indisponible : ") +
                                 erreur.what());
  }
}

// Gathers the journals and the policy for the error reports. The policy of row 57 is fetched once
// here, while the exception journal is looked up at each error, because it is withdrawn on its own
// during release.
void TApplicationServeurHttp::CreerGestionRapportErreur() {
  TComposantsRapportErreur composants;
  composants.Information = FInformation;
  composants.Politique =
      TSingletonDictionnaireExtensions::Extension<IStockagePolitiqueRapportErreur>();
  composants.JournauxEvenements = FJournauxEvenements;
  composants.JournalAdmin = &EcrireJournalAdmin;
  composants.JournalException = [](std::exception_ptr AErreur, const std::string& AOrigine) {
    const TRef<IJournalException> journal =
        TSingletonDictionnaireExtensions::Extension<IJournalException>();
    if (!journal) return;
    // An exception_ptr can be examined only by rethrowing it. Errors derived from std::exception
    // keep their message and anything else is recorded under a fixed text. The pointer must not be
    // null, which std::rethrow_exception requires.
    try {
      std::rethrow_exception(AErreur);
    } catch (const std::exception& erreur) {
      journal->JournaliserException(erreur, AOrigine);
    } catch (...) {
      journal->JournaliserTexte(AOrigine, "Erreur inconnue");
    }
  };
  // Held in a member and in the dictionary, so the release table needs two entries to let it go:
  // the withdrawal, then LibererGestionRapportErreur.
  FGestionRapportErreur = Creer<TGestionRapportErreurService>(std::move(composants));
  Enregistrer<IGestionRapportErreur>("IGestionRapportErreur", FGestionRapportErreur);
}

// The last row, because it gathers what nearly all the others made. A first structure describes
// the installation and its journals, and a second carries what the administrator can act on:
// users, updates, data client, publication and address filter. Parts whose objects are missing are
// left out or passed as null references.
void TApplicationServeurHttp::CreerAdministrationADistance() {
  // The administration program reads the same file: both wrap and challenge alike.
  ChargerReglagesAuthentificationAdministration(FichierReglagesAuthentificationAdministration());
  // A local reference, so that the lambda that opens the server list owns the information itself
  // and does not go through this.
  const TRef<IInformationApplication> information = FInformation;
  TParametresAdministrationADistance parametres;
  parametres.TexteFamille = information->MotProduit();
  parametres.TexteComposant = information->CodeGenre();
  parametres.TroisiemeTexte = KPaysAdministration;
  parametres.IdentifiantComposantAdministration = KComposantAdministration;
  parametres.NomApplication = information->Titre();
  parametres.Version = information->Version();
  parametres.ServiceNT = TSingletonDictionnaireExtensions::Extension<IParametresServicesNT>();
  // The server's context names it in the machine's list: the administration program makes the
  // same context from it, and with it the same service, when it installs the server as one.
  if (FContexte) parametres.IdentifiantInstallation = FContexte->GetNom();
  parametres.Parametres = PersistanceParametresApplicatif();
  // Opens the machine's list afresh at each call and gives it to the caller, who owns it and
  // closes it by dropping it.
  parametres.OuvrirListe =
      [information]() -> std::unique_ptr<TPersistanceInfosServeursAdministres> {
    return OuvrirListeServeursAdministres(*information);
  };
  // Each anomaly is written twice, to the application journal as "title : text" and to the event
  // journals. Note the argument order of Ecrire: the text comes before the title.
  parametres.Journal = [this](const std::string& ACategorie, const std::string& ATitre,
                              const std::string& ATexte) {
    Journaliser(ATitre + " : " + ATexte);
    if (FJournauxEvenements)
      FJournauxEvenements->Ecrire(ACategorie, kPrioriteAnomalie, 1, ATexte, ATitre);
  };
  parametres.TraitementsDifferes =
      TSingletonDictionnaireExtensions::Extension<IGestionTraitementDiffere>();
  parametres.PolitiqueRapportErreur =
      TSingletonDictionnaireExtensions::Extension<IStockagePolitiqueRapportErreur>();
  parametres.JournalAdmin = &EcrireJournalAdmin;
  parametres.LectureJournalAdmin = [](const std::string& ACategories, int32_t AIndiceJournal) {
    const TRef<IAdminJournalEvenement> journal = AdminJournalEvenement();
    if (!journal) return std::string();
    std::vector<std::string> categories;
    // The categories arrive as one text separated by semicolons. Blank pieces are skipped, so
    // "HIST; ;X" asks for "HIST" and "X".
    for (const std::string& categorie : ChaineDecouper(ACategories, ";"))
      if (!SansBlancs(categorie).empty()) categories.emplace_back(SansBlancs(categorie));
    return journal->GetJournalXml(categories, AIndiceJournal);
  };

  TComposantsAdministrationServeurHttp composants;
  composants.Utilisateurs = CreerUtilisateursAuthentificationAS(&TableUtilisateurs);
  if (FClientMajBasNiveau)
    composants.ClientMaj = Creer<TClientMajPourAdministrationAS>(FClientMajBasNiveau);
  if (FModuleClient) {
    // The sources mix plain pointers into the client module with shared references. The
    // administration must therefore go before the module, and it is the first thing the release
    // table frees.
    TSourcesClientDonneesAS sources;
    sources.Client = &FModuleClient->GetClient();
    sources.InformationsMachine = FInformationsMachine;
    sources.InfosBasePubliee = TRef<IInfosBasePublieeServeur>(&FModuleClient->InfosBasePubliee());
    sources.StockageConnexion = FStockageParametresConnexion;
    sources.BaseChargee = [this] { return FMachine ? FMachine->BaseAffichee() : nullptr; };
    composants.ClientDonnees = Creer<TClientDonneesPourAdministrationAS>(std::move(sources));
  }
  // Publication commands need both the settings and the object that applies them; with either
  // missing this part stays empty.
  if (FParametresPublication && FPublicationEspaces)
    composants.Publication.Publication =
        Creer<TPublicationAdministrationServeurHttp>(FParametresPublication, FPublicationEspaces);
  composants.Publication.ServeurEspaces = TRef<IServeurHttpEspaces>(FServeurEspaces.get());
  composants.Publication.AdressesIP = [] { return AdressesIPLocales(); };
  composants.Publication.PermettreUsurpationUrlClientCas =
      OptionsCommunProduitsServeurHttp().PermettreUsurpationUrlClientCas;
  composants.Publication.ActiverServeurBrisquel =
      OptionsCommunProduitsServeurHttp().ActiverServeurBrisquel;
  composants.Publication.ParametresENT =
      TSingletonDictionnaireExtensions::Extension<IGestionParametresENT>();
  // Looked up at each call and not stored, so that the administration does not keep the service
  // alive once it has been withdrawn.
  composants.Publication.BaseCourante = [] {
    return TSingletonDictionnaireExtensions::Extension<IBaseCouranteCAS>();
  };
  composants.ParametresConnexion =
      TSingletonDictionnaireExtensions::Extension<IParametresConnexionServiceNTClient>();
  composants.BlackList = TSingletonDictionnaireExtensions::Extension<IBlackListServeurHttp>();
  // Dereferences the notifier of row 7 for its channel of messages, and consumes both structures
  // by moving them.
  FAdministration = Creer<TGestionAdministrationADistanceServeurHttp>(
      std::move(parametres), FNotifieurMessages->MulticastMessages(), std::move(composants));
  Enregistrer<IGestionAdministrationADistance>("IGestionAdministrationADistance", FAdministration);
}

// Drops the administration first and then the update client that it had been given.
void TApplicationServeurHttp::LibererAdministrationADistance() {
  FAdministration = nullptr;
  FClientMajBasNiveau = nullptr;
}

void TApplicationServeurHttp::LibererGestionRapportErreur() {
  FGestionRapportErreur = nullptr;
}

void TApplicationServeurHttp::OuvrirJournauxEvenements() {
  // Without the event journals there is nothing to open. The final slashes are cut next, so
  // "/d/x//" becomes "/d/x", while a lone "/" is kept by the size test.
  if (!FJournauxEvenements) return;
  std::string dossier = DossierDonnees();
  while (dossier.size() > 1 && dossier.back() == '/') dossier.pop_back();
  FJournauxEvenements->CreerJournaux(dossier);
  const TypeOptionsCommunProduits& options = OptionsCommunProduits();
  // The saving and archiving levels come from the options read at row 3. The categories are added
  // once the journals are open.
  FJournauxEvenements->AjouterCategoriesServeur(options.tracetacheauto.niveausauvegardebase,
                                                options.tracetacheauto.niveauarchivagebase);
}

// Called twice by Demarrer with different flags: first to enter the server in the list, later to
// open its channel and announce the start. It does nothing without an administration object.
void TApplicationServeurHttp::DeclarerServeurAdministration(int32_t AOptions) {
  if (FAdministration) FAdministration->DeclarerServeur(AOptions);
}

namespace {

// The kinds of the interlocutors that stand for the data server (and its other roles).
constexpr int32_t KGenresInterlocuteursServeurHttp[] = {1, 2, 8, 4};

}  // namespace

// Creates one interlocutor for each kind in the table, all over the same client of the data
// server.
void TApplicationServeurHttp::CreerInterlocuteursServeur() {
  const TRef<IGestionnaireInterlocuteurs> interlocuteurs =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>();
  if (!interlocuteurs || !FModuleClient) return;
  for (const int32_t genre : KGenresInterlocuteursServeurHttp) {
    // A kind that is already present is kept, so running this again adds no duplicates.
    if (interlocuteurs->GetInterlocuteur(genre)) continue;
    // The span covers the loop variable and holds exactly one kind; it is valid for this call
    // only.
    interlocuteurs->RecenserInterlocuteur(
        std::span(&genre, 1),
        Creer<TInterlocuteurServeur>(
            genre, std::vector<TQsClientServeur*>{&FModuleClient->GetClient()}, 0));
  }
}

// These services are registered at start and not by a creation row. They are missing from the
// release table for that reason, and Arreter withdraws them by name.
void TApplicationServeurHttp::CreerClientsIdentiteEtHebergement() {
  if (!FModuleClient) return;
  // No description of the data server's identity-service and hosting services is known here:
  // the identity settings read empty, and the hosting information is what the data server
  // pushes, forgotten at each disconnection.
  Enregistrer<IInfosLiveEdu>("IInfosLiveEdu",
                             Creer<TInfosLiveEduClient>([](TypeInfosLiveEdu&) { return false; }));
  Enregistrer<IInfosHebergement>(
      "IInfosHebergement", Creer<TInfosHebergementClient>(
                               FModuleClient->GetClient().GetGestionnaireInvocateurs(), nullptr));
}

// The order of the steps is deliberate. The journals open first so that every later step can be
// recorded, and the server enters the administration's list before the checks that may end it. The
// lock is claimed before the registry, the console and the administration channel are opened. The
// state machine comes near the end, since it starts the exchange with the data server, and the
// service manager is told that the server is running only after that.
void TApplicationServeurHttp::Demarrer() {
  try {
    TApplicationCommuneQuelm::Demarrer();
    OuvrirJournauxEvenements();
    Journaliser("Démarrage de l'application");
    Journaliser(EstLanceEnService() ? "Démarrage en Service" : "Démarrage \"manuel\"");
    // Writes what the creation rows could not record themselves: missing components, refused
    // settings and unavailable keys.
    for (const std::string& absent : FComposantsAbsents) Journaliser(absent);
    DeclarerServeurAdministration(KDeclarerListe);
    VerifierInstanceUnique();
    if (EstLanceSurDisqueDistant()) throw Exception("Exécution à distance interdite!");
    OuvrirRegistre();
    CreerInterlocuteursServeur();
    CreerClientsIdentiteEtHebergement();
    DemarrerConsole();
    DeclarerServeurAdministration(KDeclarerActiverCanal | KDeclarerSignalerDemarrage);
    // Passes on whether the spaces are to be published automatically, before the machine starts
    // working from that information.
    if (FInformationsMachine && FPublicationEspaces)
      FInformationsMachine->SetIndicateur(FPublicationEspaces->GetPublicationAutomatique());
    DemarrerMachineAEtats();
    TSingletonServiceNTQuelm::SetStatutDemarre();
    std::cout << "Serveur démarré (contexte " << FContexte->GetNom() << ", dossier "
              << DossierDonnees() << ")" << std::endl;
  } catch (...) {
    // A reason recorded by a check, such as a second server in the same context, becomes the exit
    // code; any other error gives the general failure code. The error is then rethrown.
    SetCodeSortie(FRaisonArret != RA_NonSpecifiee ? static_cast<int>(FRaisonArret) : KSortieEchec);
    throw;
  }
}

// Claims the named lock of this product, major version and context, and throws if it cannot be
// had. On success the lock stays in FVerrouInstance until LibererObjets, and so covers the whole
// run.
void TApplicationServeurHttp::VerifierInstanceUnique() {
  const std::string cle =
      CleInstanceUnique(FInformation->Titre(), FInformation->Version(), FContexte->GetNom());
  // Only tried, never waited on; the lock file lies in the run folder of this account, where no
  // other account may take it.
  const std::string dossier = DossierExecution();
  bool tenu = false;
  // Another server of the context stops silently; a lock that cannot be taken at all says why,
  // or the server would end with no word of the folder to mend.
  if (dossier.empty()) {
    std::cerr << TexteEchecDossierExecution() << '\n';
  } else {
    try {
      FVerrouInstance = std::make_unique<TVerrouNomme>(dossier, "Global\\" + cle);
      // A wait of zero makes this a single attempt: false means that another process holds the
      // lock.
      tenu = FVerrouInstance->EssayerAcquerir(std::chrono::milliseconds(0));
    } catch (const std::exception& AErreur) {
      std::cerr << "Verrou d'instance unique impossible : " << AErreur.what() << '\n';
      tenu = false;
    }
  }
  if (tenu) return;
  // The failed lock object is dropped, then the reason is stored for the exit code and reported to
  // the service manager. The exception carries no text of its own.
  FVerrouInstance.reset();
  FRaisonArret = RA_ServeurMemeContexteExecution;
  TSingletonServiceNTQuelm::SignalerRaisonArret(FRaisonArret);
  throw Exception();
}

// Opened after the instance check, so a server that is refused does not touch it. The base path
// ends with a separator because key names are added to it directly.
void TApplicationServeurHttp::OuvrirRegistre() {
  FRegistre = std::make_unique<TQSRegistry>(HKEY_CURRENT_USER);
  FRegistre->SetBase("Software\\Quelm Sorbalint\\" + FInformation->MotProduit() + "\\" +
                     TypeVersion(FInformation->Version(), 2).EnChaine(".") + "\\");
}

TRef<IHoteConsoleAdministration> TApplicationServeurHttp::CreerHoteConsoleAdministration() {
  return Creer<THoteConsoleServeurHttp>(
      Boucle(), DossierDonnees(), PersistanceParametresApplicatif(),
      [this](const std::string& ATexte) { Journaliser(ATexte); },
      [this](uint32_t AGenreEspace) { return NombreSessionsEspace(AGenreEspace); });
}

// Asks the analyser for the sessions grouped by kind of space and picks one group. A kind without
// sessions is absent from the map, so it counts as 0, as does a missing analyser.
uint32_t TApplicationServeurHttp::NombreSessionsEspace(uint32_t AGenreEspace) {
  if (!FAnalyseRequete) return 0;
  std::map<TypeGenreEspace, size_t> espaces;
  FAnalyseRequete->ListerSessionsParEspace(espaces);
  auto trouve = espaces.find(static_cast<TypeGenreEspace>(AGenreEspace));
  return trouve == espaces.end() ? 0 : static_cast<uint32_t>(trouve->second);
}

void TApplicationServeurHttp::DemarrerConsole() {
  const TRef<IGestionParametresServiceWebAdmin> parametres =
      TSingletonDictionnaireExtensions::Extension<IGestionParametresServiceWebAdmin>();
  // The port and the decision to listen are settled from the command line and the stored settings,
  // whose pointer may be null, with the default port given as well.
  const TypeEcouteConsole ecoute =
      ChoisirEcouteConsole(FLigne, parametres.get(), KPortConsoleParDefaut);
  FHoteConsole = CreerHoteConsoleAdministration();
  if (!FHoteConsole) {
    Journaliser("Composant absent : console d'administration");
    return;
  }
  // The host is created even when it is not to listen; Arreter calls its stop in both cases.
  if (ecoute.Ecoute) FHoteConsole->Demarrer(ecoute.Port);
}

// Takes the server down from the outside in, telling the service manager first how long it may
// last. The machine stops before the connection is cut, so it does not answer the cut with a new
// attempt. The spaces stop before the displayed base closes, and the client disconnects before the
// interlocutors built on it are emptied. The steps test their objects, because a start that failed
// part way may have left some of them out.
void TApplicationServeurHttp::Arreter() {
  TSingletonServiceNTQuelm::SetStatutArretEnCours(KEstimationArretMs);
  if (FMachine) FMachine->Arreter();
  if (FPublicationEspaces && FPublicationEspaces->ServiceWebENT())
    FPublicationEspaces->ServiceWebENT()->Arreter();
  Journaliser("Arrêt de l'application");
  // The spaces stop listening before the base they serve is closed.
  if (FPublicationEspaces && FPublicationEspaces->GetEstPublie())
    FPublicationEspaces->Arreter(false);
  FermerBaseAffichee(false, nullptr);
  // Disconnecting may fail on a link that is already broken; the error is swallowed so that the
  // rest of the stop still runs.
  if (FModuleClient) {
    try {
      FModuleClient->GetClient().Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Silencieux,
                                                  true);
    } catch (const std::exception&) {
      // The link may already be gone; the stop goes on.
    }
  }
  if (const TRef<IGestionnaireInterlocuteurs> interlocuteurs =
          TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>()) {
    // The proxies that a data-server interlocutor fetched refer back to it through their
    // invoker: dropped first, so that the interlocutor goes with the registry.
    for (const int32_t genre : KGenresInterlocuteursServeurHttp)
      if (auto* serveur =
              dynamic_cast<TInterlocuteurServeur*>(interlocuteurs->GetInterlocuteur(genre).get()))
        serveur->LibererListeProxies();
    // Empties the manager once the proxies are gone. Without that earlier step each interlocutor
    // and its proxies would keep one another alive.
    interlocuteurs->Vider();
  }
  // The spaces stop listening before the bases they serve go.
  if (FPublicationEspaces && FPublicationEspaces->GetEstPublie())
    FPublicationEspaces->Arreter(false);
  // Detaches the grade module, the analyser and the publication before LibererTout destroys the
  // bases they point to.
  SurBaseEspaces(nullptr);
  if (const TRef<IListeRuzBases> bases = ListeRuzBases()) bases->LibererTout();
  // The console stops after the bases are freed, and its host is dropped here and not in the
  // release table.
  if (FHoteConsole) {
    FHoteConsole->Arreter();
    FHoteConsole = nullptr;
  }
  // The list includes names that this class may not have registered; Retirer ignores those.
  for (std::string_view nom :
       {"IAuxSWPublicationServeurHttp", "IInfosHebergement", "IGestionSSOLiveEdu", "IInfosLiveEdu"})
    Retirer(nom);
  TApplicationCommuneQuelm::Arreter();
}

// Runs the release table in order, then drops the members that several services shared. The
// members come after the table so that no object still being withdrawn loses something it uses.
void TApplicationServeurHttp::LibererObjets() {
  for (const TypeEtapeLiberation& etape : EtapesLiberation()) {
    // An entry with an action ignores its name, and one without an action is withdrawn by name.
    if (etape.Action)
      (this->*etape.Action)();
    else
      Retirer(etape.Interface);
  }
  // Released after the whole table, so that another server of the same context cannot get through
  // the instance check while this one is still letting go of its services.
  FVerrouInstance.reset();
  FRegistre.reset();
  FNotifieurMessages = nullptr;
  FJournauxEvenements = nullptr;
  FParametresPublication = nullptr;
  FRecuperateurConfiguration = nullptr;
  // The shared task service goes once every object that may hold a task is freed (the bases
  // and their companions went with the stop step), before the main loop is detached.
  TSingletonTachesPlanifiees::Finaliser();
  // The inherited release comes last, the reverse of CreerObjets, whose first row runs the
  // inherited creation.
  TApplicationCommuneQuelm::LibererObjets();
}

// Placed late in the release table, after the trace bridge and the client module, so that messages
// from their release can still be written.
void TApplicationServeurHttp::LibererJournalApplication() {
  FJournalApplication = nullptr;
}

// The service singleton was given these settings by CreerParametresServiceNT. It is made to forget
// them just before the interface is withdrawn, so that it does not hold on to the object.
void TApplicationServeurHttp::ReinitialiserParametresServiceNT() {
  TSingletonServiceNTQuelm::ResetParametresServiceNT();
}

}  // namespace calvane
