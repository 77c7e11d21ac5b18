#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "application/administration/CodeSortieApplication.h"
#include "application/modele/ApplicationCommuneQuelm.h"
#include "application/serveur/ConsoleAdministration.h"
#include "http/journaux/I_FournisseurLogStatistiques.h"
#include "sessions/horloge/HorlogeSessions.h"
#include "shared/application/I_ContexteExecution.h"
#include "shared/application/LigneDeCommande.h"
#include "shared/systeme/ServiceNTQuelm.h"

namespace calvane {

class TJournalHttpPeriodiqueSimple;
class TNotifieurMessagesServeur;
class TModuleClientDonneesServeurHttpCVL;
class TMachineAEtatsServeurHttp;
class TInformationsMachineAEtats;
class TStockageParametresConnexionClient;
class TVerrouNomme;
class TAbonneChangementModeExclusifClientsCVL;
class TQSRegistry;
class TJournaux;
class TCryptageInternetEspaces;
struct IClientBasNiveauSvcMaj;
class TGestionEvenementsPourTraceApplicationServeurHttp;
class TParametresPublicationServeurHttpXCFG;
class TGestionRapportErreurService;
class TGestionAdministrationADistanceServeurHttp;
struct IRecuperateurConfiguration;
struct TCleRsaEspaces;
class TAnalyseRequeteXML;
class TGestionnaireFichiersPubliesTrelvix;
class TSynchronisationFichiersPubliesServeur;
class TDeclarationFichiersHttp;
class TMrvGestionnaireTraductionHttp;
class TGestionServeurHttpCalvane;
class TGestionPublicationServeurHttpEspacesMrv;
class TBaseXi;

// The application of the HTTP server program.
//
// The create step builds the long-lived components in one fixed order, from the table
// Composants, and registers each in the interface registry before the next is built, so that
// each one finds those before it. A row whose component this program does not have yet is
// skipped; the start step journals it. The start step journals the start, makes sure that no
// other server of the same execution context runs, starts the administration console and
// reports readiness; the stop and free steps undo this in their own fixed order.
class TApplicationServeurHttp : public TApplicationCommuneQuelm, public TCodeSortieApplication {
  CALVANE_CLASSE(TApplicationServeurHttp, TApplicationCommuneQuelm)

 public:
  // The spaces' session table; null before the create step.
  TAnalyseRequeteXML* AnalyseRequete() const { return FAnalyseRequete.get(); }
  // A row of the create step; null Creer: the component is not part of this program yet.
  struct TypeComposant {
    int32_t Numero;
    std::string_view Nom;
    void (TApplicationServeurHttp::*Creer)();
  };
  // A step of the free step: an interface to remove from the registry (when registered), or an
  // action on what the application holds.
  struct TypeEtapeLiberation {
    std::string_view Interface;
    void (TApplicationServeurHttp::*Action)();
  };

  static const std::vector<TypeComposant>& Composants();
  static const std::vector<TypeEtapeLiberation>& EtapesLiberation();

  // The lock key of the execution context: title, major version and context name.
  static std::string CleInstanceUnique(const std::string& ATitre, const TypeVersion& AVersion,
                                       const std::string& AContexte);

  // The web spaces read the date (today's roll call, the current week and periods, the
  // sessions' ages) from AHorloge, which outlives the application; the program's is the
  // machine's clock.
  TApplicationServeurHttp(TBouclePrincipale* ABoucle, TLigneDeCommande ALigne,
                          const THorlogeSessions& AHorloge = THorlogeSessions::Systeme());
  ~TApplicationServeurHttp() override;

  // Builds the information and the execution context, registers the context.
  TRef<IInformationApplication> GetInformationApplication() override;
  void CreerObjets() override;
  void Demarrer() override;
  void Arreter() override;
  void LibererObjets() override;

  // "Composant absent : n° <row> <component>" for each row skipped by the create step.
  const std::vector<std::string>& ComposantsAbsents() const { return FComposantsAbsents; }
  const TRef<IContexteExecution>& Contexte() const { return FContexte; }
  // The execution context's folder, where the server keeps its files.
  std::string DossierDonnees() const;
  TJournalHttpPeriodiqueSimple* JournalApplication() const { return FJournalApplication.get(); }
  TypeRaisonArretServiceNT RaisonArret() const { return FRaisonArret; }
  const TLigneDeCommande& Ligne() const { return FLigne; }

 protected:
  // Every registration and removal of the create and free steps goes through these two.
  virtual void Enregistrer(std::string_view ANom, const TGUID& AIID, TRef<IInterface> AInterface);
  virtual void Retirer(std::string_view ANom);
  // The administration console host.
  virtual TRef<IHoteConsoleAdministration> CreerHoteConsoleAdministration();
  // Whether the program runs from a network disk.
  virtual bool EstLanceSurDisqueDistant();
  // Whether the program runs as a service.
  virtual bool EstLanceEnService();
  void InitialiserApplication() override;

 private:
  template <class I>
  void Enregistrer(std::string_view ANom, TRef<I> AInterface) {
    Enregistrer(ANom, I::IID, Interroger<IInterface>(AInterface));
  }
  void Journaliser(const std::string& ATexte);

  // Rows of the create step.
  void CreerHeritage();
  void ChargerFichiersOptions();
  void CreerConvertisseurDroitProf();
  void CreerVerificateurEnvoiOrdres();
  void CreerPontTrace();
  void CreerDroitDeCV();
  void CreerRecuperateurConfiguration();
  void CreerParametresPublication();
  void CreerParametresENT();
  void CreerInfosSurveillance();
  // The sessions of that kind of web space in the request analyser's table.
  uint32_t NombreSessionsEspace(uint32_t AGenreEspace);
  void CreerJournauxEvenements();
  void CreerPolitiqueRapportErreur();
  void SelectionnerFichierParametresSmtp();
  void CreerGestionnaireGadgets();
  void CreerInitialisationDroitBU();
  void CesserSuiviMotDePasseSPR();
  void LibererFichierParametresSmtp();
  void CreerGestionRapportErreur();
  void CreerAdministrationADistance();
  void CreerNotifieurMessagesServeur();
  void CreerRelaisMessagesReseau();
  void CreerPersistance();
  void CreerParametresServiceNT();
  void CreerJournalAdmin();
  void CreerPileMessages();
  void CreerInstanciateurProgression();
  void CreerJournalException();
  void CreerListeRuzBases();
  void CreerJournalApplication();
  void CreerListeFournisseursLog();
  void CreerInstanciateurBaseAffichee();
  void CreerBlackList();
  void CreerStockageConnexionServeurPourMaj();
  void CreerModuleClientDonnees();
  void CreerInfosServeurConnecte();
  void CreerMemorisationServeurPourMaj();
  void CreerBaseUtilisateurs();
  void CreerUtilisateurConnecte();
  void CreerMessagesALire();
  void CreerStockageParametresConnexionClient();
  void CreerMachineAEtats();
  void CreerInformationsMachineAEtats();
  void CreerParametresConnexionServiceNT();
  void CreerParametresServiceWebAdmin();
  void CreerParametresConnexionClientRiche();
  void CreerOutilDuree();
  void CreerTraitementDiffere();
  void CreerClientSvcMaj();
  void CreerGestionnaireTransfertFlux();
  void CreerModeExclusif();
  void CreerFichierMDPSPR();
  void CreerServiceTransfertFlux();
  void DeclarerInfosFlux();
  void CreerCacheRuzBase();
  void DeclarerCommandesTransfertFlux();
  void CreerFichiersPublies();
  void CreerDeclarationFichiers();
  void CreerTraductionsEspaces();
  void CreerAnalyseRequete();
  void CreerServeurEspaces();
  void CreerPublicationEspaces();
  // The interlocutors of the data server over the data client's link, by kind.
  void CreerInterlocuteursServeur();
  void CreerClientsIdentiteEtHebergement();
  // The web spaces follow the base of rank 0: the one read, then none once it goes.
  void SuivreBaseListe(int32_t ARang, TBaseXi* ABaseXi);
  void SurBaseEspaces(TBaseXi* ABaseXi);

  // Steps of the start.
  void OuvrirJournauxEvenements();
  void DeclarerServeurAdministration(int32_t AOptions);
  void VerifierInstanceUnique();
  void OuvrirRegistre();
  void DemarrerConsole();
  void DemarrerMachineAEtats();

  // Actions of the free step.
  void LibererJournalApplication();
  void LibererModuleClientDonnees();
  void ReinitialiserParametresServiceNT();
  void LibererAdministrationADistance();
  void LibererPontTrace();
  void LibererGestionRapportErreur();
  void LibererEspaces();

  TLigneDeCommande FLigne;
  const THorlogeSessions& FHorloge;
  TRef<IInformationApplication> FInformation;
  TRef<IContexteExecution> FContexte;
  std::vector<std::pair<std::string, TGUID>> FEnregistrements;
  std::vector<std::string> FComposantsAbsents;
  TRef<TJournalHttpPeriodiqueSimple> FJournalApplication;
  TRef<TNotifieurMessagesServeur> FNotifieurMessages;
  // The models of the parameter file; none when their folder cannot be made.
  TRef<IRecuperateurConfiguration> FRecuperateurConfiguration;
  TRef<TParametresPublicationServeurHttpXCFG> FParametresPublication;
  // The installation's RSA pair of the spaces, which the session table reads while it lives.
  std::unique_ptr<TCleRsaEspaces> FCleRsaEspaces;
  // The installation's key of the calendar-export links.
  TGUID FCleCalendrier{};
  // The web client's files, read by the handlers of the spaces' server: freed after it.
  std::unique_ptr<TGestionnaireFichiersPubliesTrelvix> FFichiersPublies;
  TRef<TSynchronisationFichiersPubliesServeur> FSynchronisationFichiersPublies;
  std::unique_ptr<TDeclarationFichiersHttp> FDeclarationFichiers;
  std::unique_ptr<TMrvGestionnaireTraductionHttp> FTraductionsEspaces;
  TRef<TAnalyseRequeteXML> FAnalyseRequete;
  TRef<TListeFournisseurLogStatistiques> FListeFournisseursLog;
  TRef<TGestionServeurHttpCalvane> FServeurEspaces;
  TRef<TGestionPublicationServeurHttpEspacesMrv> FPublicationEspaces;
  TRef<TJournaux> FJournauxEvenements;
  // Writes the exclusive-mode and connection events into the application journal.
  std::unique_ptr<TGestionEvenementsPourTraceApplicationServeurHttp> FPontTrace;
  TRef<TGestionRapportErreurService> FGestionRapportErreur;
  TRef<TGestionAdministrationADistanceServeurHttp> FAdministration;
  // The update client's channel to the update service, which the administration drives too.
  TRef<IClientBasNiveauSvcMaj> FClientMajBasNiveau;
  // The web cipher that the gadget manager borrows for its life.
  std::unique_ptr<TCryptageInternetEspaces> FCryptageGadgets;
  std::unique_ptr<TModuleClientDonneesServeurHttpCVL> FModuleClient;
  TRef<TStockageParametresConnexionClient> FStockageParametresConnexion;
  // Reloads the base when another connection validates an exclusive mode.
  std::unique_ptr<TAbonneChangementModeExclusifClientsCVL> FAbonneModeExclusif;
  TRef<TInformationsMachineAEtats> FInformationsMachine;
  TRef<TMachineAEtatsServeurHttp> FMachine;
  TRef<IHoteConsoleAdministration> FHoteConsole;
  std::unique_ptr<TVerrouNomme> FVerrouInstance;
  std::unique_ptr<TQSRegistry> FRegistre;
  TypeRaisonArretServiceNT FRaisonArret = RA_NonSpecifiee;
};

}  // namespace calvane
