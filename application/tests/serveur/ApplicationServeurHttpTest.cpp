/*
 * Runs the server application inside the test process, through a subclass that notes what is
 * registered, what is removed and what its console is told. Some tests call Run() for a whole
 * life; others call CreerObjets(), Demarrer(), Arreter() and LibererObjets() by hand, in that
 * order, to look at the state between two steps. The extension dictionary, the journals and the
 * shared task service belong to the whole process, so a test that creates the objects by hand also
 * frees them before it ends. The last tests leave the application out and check the choice of the
 * console's port and the saving of its settings directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "application/administration/GestionAdministrationADistance.h"
#include "application/administration/ParametresServiceWebAdmin.h"
#include "application/bases/ListeRuzBases.h"
#include "application/connexion/MachineAEtatsServeurHttp.h"
#include "application/hebergement/InfosHebergementClient.h"
#include "application/publication/GestionPublicationServeurHttpEspacesMrv.h"
#include "application/publication/ServiceWebENTServeur.h"
#include "application/serveur/ApplicationServeurHttp.h"
#include "application/tests/serveur/EnvironnementEssai.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "http/commun/CustomJournal.h"
#include "http/espaces/I_GestionnaireGadgets.h"
#include "platform/fichiers/VerrouNomme.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"
#include "platform/tubes/PointDAttacheTubes.h"
#include "sessions/liveedu/InfosLiveEdu.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ParametresMessagerieMachine.h"
#include "shared/application/PersistanceParametresApplicatif.h"
#include "shared/application/TachesPlanifiees.h"
#include "shared/internet/StockageParametresInternet.h"
#include "web/gadgets/CleGadget.h"
#include "web/gadgets/GestionnaireGadgets.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Stands in for the administration console: it opens no port and only writes each call as a line,
// such as "écoute 8090" then "arrêt", so that a test compares the calls and their order with a
// plain list.
class THoteConsoleEssai : public TObjetInterfacable, public virtual IHoteConsoleAdministration {
  CALVANE_CLASSE(THoteConsoleEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IHoteConsoleAdministration)

 public:
  explicit THoteConsoleEssai(std::vector<std::string>* AJournal) : FJournal(AJournal) {}
  void Demarrer(const std::string& APort) override { FJournal->push_back("écoute " + APort); }
  void Arreter() override { FJournal->push_back("arrêt"); }

 private:
  // Borrowed, not owned: it points to the Console list of the application that created this host,
  // which must therefore live as long as the host is called.
  std::vector<std::string>* FJournal;
};

// Watches the registrations and removals, and stops at once after its start.
class TApplicationEspion : public TApplicationServeurHttp {
  CALVANE_CLASSE(TApplicationEspion, TApplicationServeurHttp)

 public:
  using TApplicationServeurHttp::TApplicationServeurHttp;

  // Names in the order of the calls, repeats included.
  std::vector<std::string> Ajouts;
  // Registered names only, each one at its first removal, so that the list compares with Ajouts
  // name for name.
  std::vector<std::string> Retraits;
  // Filled by the console host. It belongs to the application object, so it can still be read
  // after LibererObjets().
  std::vector<std::string> Console;
  std::vector<std::string> LignesApresCreation;
  bool AvecConsole = true;
  // Plays a server that the service manager started.
  bool EnService = false;

  // The flag can only turn the answer to true. While it is false the base class decides, as it
  // would in the real program.
  bool EstLanceEnService() override {
    return EnService || TApplicationServeurHttp::EstLanceEnService();
  }
  // Calls made by hand come through here too: those tests have already asked for the end when
  // Demarrer() returns, and still call Arreter() and LibererObjets() themselves because no Run()
  // does it for them.
  void Demarrer() override {
    TApplicationServeurHttp::Demarrer();
    Terminer();
  }

 protected:
  // The name is noted before the base class sees the component, so a row whose component is null
  // is listed as well. Ajouts therefore proves the order and not the presence, which the test asks
  // of ComposantsAbsents().
  void Enregistrer(std::string_view ANom, const TGUID& AIID, TRef<IInterface> AInterface) override {
    Ajouts.emplace_back(ANom);
    TApplicationServeurHttp::Enregistrer(ANom, AIID, std::move(AInterface));
  }
  void Retirer(std::string_view ANom) override {
    // A removal is noted only if the name was registered and has not been noted yet. A second
    // removal of the same name, or the removal of a name that never came in, leaves the list as it
    // is but still reaches the base class.
    if (std::find(Ajouts.begin(), Ajouts.end(), ANom) != Ajouts.end() &&
        std::find(Retraits.begin(), Retraits.end(), ANom) == Retraits.end())
      Retraits.emplace_back(ANom);
    TApplicationServeurHttp::Retirer(ANom);
  }
  TRef<IHoteConsoleAdministration> CreerHoteConsoleAdministration() override {
    // A null host is the way to say that the application has no console.
    if (!AvecConsole) return nullptr;
    return Creer<THoteConsoleEssai>(&Console);
  }
};

// Returns the whole file as one string, line ends included. A file that is missing or empty gives
// an empty string and no error, so a test that searches for the absence of a text must make sure
// in another way that the file was there.
std::string LireFichier(const std::string& AChemin) {
  std::ifstream fichier(AChemin);
  std::stringstream contenu;
  contenu << fichier.rdbuf();
  return contenu.str();
}

// Run() goes through creation, start, stop and release in one call, since the application asks for
// its own end when started. The two lists can then be compared as a whole: a row that is added,
// lost or moved makes the test fail.
TEST(ApplicationServeurHttpTest, ComponentsAreRegisteredInRowOrderAndRemovedInTheFreeOrder) {
  essai::TEnvironnementServeur environnement("serveur-espion");
  TBouclePrincipale boucle;
  // The application receives the address of the loop, so the loop is declared before it. Locals
  // are destroyed in reverse order: the application goes first, then the loop, then the
  // environment.
  auto application =
      CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  application->Run();
  EXPECT_EQ(application->CodeSortie(), 0);
  // The order of creation. The last two names, IInfosLiveEdu and IInfosHebergement, come from the
  // start and not from the creation step, which is why they follow all the others.
  const std::vector<std::string> ajouts = {"IContexteExecution",
                                           "IOptionsProduitEspaces",
                                           "IInitialisationDroitBUDeMRV",
                                           "IConversionDroitProfDeZAV",
                                           "IDroitDeMRV",
                                           "INotifieurMessagesServeur",
                                           "IGestionMessagesEvenementsReseau",
                                           "IPersistanceParametresApplicatif",
                                           "IParametresServicesNT",
                                           "IAdminJournalEvenement",
                                           "IPileGestionMessageSimple",
                                           "IVerificateursDonnees",
                                           "IAnalyseSuperpositionCours",
                                           "IIdentificationBaseXiMrv",
                                           "IListeRuzBases",
                                           "IGestionnaireCacheFichiersExternes",
                                           "IInstanciateurProgression",
                                           "IJournalException",
                                           "IGestionClientDonnees",
                                           "IInfosBasePublieeServeur",
                                           "IInfosServeurConnecte",
                                           "IStockageConnexionServeurPourMaj",
                                           "IGestionMemorisationServeurPourMaj",
                                           "IGestionBaseUtilisateurs",
                                           "IGestionRuzBaseUtilisateurs",
                                           "IBaseUtilisateursReseau",
                                           "IGestionUtilisateurConnecte",
                                           "IGestionMessageALireClient",
                                           "IVerificateurEnvoiOrdresSynchrones",
                                           "IMachineAEtatsClientQuelm",
                                           "IInformationsMachineAEtats",
                                           "ISynchronisationFichiersPublies",
                                           "IListeFournisseurLogStatistiques",
                                           "IBlackListServeurHttp",
                                           "IParametresPublicationServeurHttp",
                                           "IServeurHttpEspaces",
                                           "IGestionParametresENT",
                                           "IBaseCouranteCAS",
                                           "IGestionPublicationServeurHttpEspaces",
                                           "IGestionPublicationServeurHttpEspacesMrv",
                                           "IPublicationDesEspaces",
                                           "IInstanciateurGestionRuzBaseAffichee",
                                           "IParametresConnexionServiceNTClient",
                                           "IGestionParametresServiceWebAdmin",
                                           "IParametresConnexionClientRiche",
                                           "IGestionnaireGadgets",
                                           "IFichierMDPSPRPourServiceNT",
                                           "IGestionnaireTransfertFluxClient",
                                           "IServiceTransfertFlux",
                                           "IGestionCacheRuzBase",
                                           "IEtatServeurConsole",
                                           "IInfosSurveillanceServeur",
                                           "IConsultationEtatModeExclusif",
                                           "IManipulationEtatModeExclusif",
                                           "IOutilDuree",
                                           "IJournauxEvenements",
                                           "IGestionTraitementDiffere",
                                           "IClientSvcMaj",
                                           "IStockagePolitiqueRapportErreur",
                                           "IGestionRapportErreur",
                                           "IGestionAdministrationADistance",
                                           "IInfosLiveEdu",
                                           "IInfosHebergement"};
  EXPECT_EQ(application->Ajouts, ajouts);
  // Not simply the first list reversed. IInfosBasePublieeServeur, for example, is registered right
  // after IGestionClientDonnees but leaves sixth, before IClientSvcMaj. A new component needs its
  // place in both lists.
  const std::vector<std::string> retraits = {"IInfosHebergement",
                                             "IInfosLiveEdu",
                                             "IGestionAdministrationADistance",
                                             "IGestionRapportErreur",
                                             "IStockagePolitiqueRapportErreur",
                                             "IInfosBasePublieeServeur",
                                             "IClientSvcMaj",
                                             "IGestionTraitementDiffere",
                                             "IJournauxEvenements",
                                             "IOutilDuree",
                                             "IConsultationEtatModeExclusif",
                                             "IManipulationEtatModeExclusif",
                                             "IEtatServeurConsole",
                                             "IInfosSurveillanceServeur",
                                             "IGestionCacheRuzBase",
                                             "IServiceTransfertFlux",
                                             "IGestionnaireTransfertFluxClient",
                                             "IFichierMDPSPRPourServiceNT",
                                             "IGestionnaireGadgets",
                                             "IParametresConnexionClientRiche",
                                             "IGestionParametresServiceWebAdmin",
                                             "IParametresConnexionServiceNTClient",
                                             "IInstanciateurGestionRuzBaseAffichee",
                                             "IGestionPublicationServeurHttpEspaces",
                                             "IGestionPublicationServeurHttpEspacesMrv",
                                             "IPublicationDesEspaces",
                                             "IBaseCouranteCAS",
                                             "IGestionParametresENT",
                                             "IServeurHttpEspaces",
                                             "ISynchronisationFichiersPublies",
                                             "IParametresPublicationServeurHttp",
                                             "IBlackListServeurHttp",
                                             "IListeFournisseurLogStatistiques",
                                             "IInformationsMachineAEtats",
                                             "IMachineAEtatsClientQuelm",
                                             "IVerificateurEnvoiOrdresSynchrones",
                                             "IGestionMessageALireClient",
                                             "IGestionUtilisateurConnecte",
                                             "IBaseUtilisateursReseau",
                                             "IGestionBaseUtilisateurs",
                                             "IGestionRuzBaseUtilisateurs",
                                             "IGestionMemorisationServeurPourMaj",
                                             "IStockageConnexionServeurPourMaj",
                                             "IInfosServeurConnecte",
                                             "IGestionClientDonnees",
                                             "IJournalException",
                                             "IGestionnaireCacheFichiersExternes",
                                             "IListeRuzBases",
                                             "IIdentificationBaseXiMrv",
                                             "IAnalyseSuperpositionCours",
                                             "IVerificateursDonnees",
                                             "IInstanciateurProgression",
                                             "IPileGestionMessageSimple",
                                             "IAdminJournalEvenement",
                                             "IParametresServicesNT",
                                             "IPersistanceParametresApplicatif",
                                             "IGestionMessagesEvenementsReseau",
                                             "INotifieurMessagesServeur",
                                             "IDroitDeMRV",
                                             "IConversionDroitProfDeZAV",
                                             "IInitialisationDroitBUDeMRV",
                                             "IOptionsProduitEspaces",
                                             "IContexteExecution"};
  EXPECT_EQ(application->Retraits, retraits);
  for (const std::string& nom : ajouts) EXPECT_FALSE(nom.empty());
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IListeRuzBases>(), nullptr);
  // IContexteExecution is the first name in and the last one out, so finding nothing here shows
  // that the release went down to its last step.
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IContexteExecution>(), nullptr);
  // Every row has its component.
  EXPECT_EQ(application->ComposantsAbsents(), std::vector<std::string>{});
}

// A task that joins the shared task service.
class TTachePartageeServeurEssai : public TCustomTachePlanifiee {
  CALVANE_CLASSE(TTachePartageeServeurEssai, TCustomTachePlanifiee)

 public:
  TTachePartageeServeurEssai() : TCustomTachePlanifiee(true) {}

 protected:
  // Nothing to do: the test is about the task's tie to the service, not about its work.
  void Travailler() override {}
};

// The shared task service leaves the main-loop services with the server's free steps; a task
// freed afterwards, and one made afterwards, find their way without it.
TEST(ApplicationServeurHttpTest, TheSharedTaskServiceIsFinalisedWithTheServer) {
  essai::TEnvironnementServeur environnement("serveur-taches");
  TBouclePrincipale boucle;
  auto application =
      CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  // Made before the run, so that the shared service already exists and still has a task when the
  // server finalises it.
  auto tache = CreerPossede<TTachePartageeServeurEssai>();
  // Keeps the old service object alive beyond its finalisation. Its address then cannot be given
  // to the next service, and the comparison of the two pointers below means something.
  const TRef<TServiceTachesPlanifiees> service(&TSingletonTachesPlanifiees::Service());
  application->Run();
  EXPECT_EQ(application->CodeSortie(), 0);
  // Already gone from the main-loop services.
  EXPECT_FALSE(TServicesApplication::Enlever(service.get()));
  tache.reset();
  // Asking again after the finalisation makes a new service instead of giving back the old one.
  const TRef<TServiceTachesPlanifiees> suivant(&TSingletonTachesPlanifiees::Service());
  EXPECT_NE(suivant.get(), service.get());
  // The service made just above has no server to finalise it; done here, so that the next test
  // does not inherit it.
  TSingletonTachesPlanifiees::Finaliser();
}

// Gadget packages carry the installation's own key: drawn at the first start, kept after.
TEST(ApplicationServeurHttpTest, TheGadgetManagerKeepsTheInstallationsKeyInTheDataFolder) {
  essai::TEnvironnementServeur environnement("serveur-gadgets");
  std::string premiere;
  // Two starts over the same environment, hence the same data folder, each with its own loop and
  // application. The first round stores the key it finds and compares it with itself; the second
  // one carries the proof, as a key drawn again would differ from the first.
  for (int demarrage = 0; demarrage < 2; ++demarrage) {
    TBouclePrincipale boucle;
    auto application =
        CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
    application->CreerObjets();
    EXPECT_NE(TSingletonDictionnaireExtensions::Extension<IGestionnaireGadgets>(), nullptr);
    const std::string cle =
        LireFichier((fs::path(application->DossierDonnees()) / "CleGadget").string());
    EXPECT_TRUE(EstCleGadgetValide(cle)) << cle;
    if (demarrage == 0) premiere = cle;
    EXPECT_EQ(cle, premiere);
    // The dictionary is common to both rounds: the first server has to withdraw its manager before
    // the second one registers its own.
    application->LibererObjets();
    EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IGestionnaireGadgets>(), nullptr);
  }
}

// The gadgets' declaration ships inside the program: a clean installation offers the pupils'
// two gadgets and tells the administrators of no missing file.
TEST(ApplicationServeurHttpTest, AStartFindsTheShippedGadgetDeclaration) {
  essai::TEnvironnementServeur environnement("serveur-declaration-gadgets");
  TBouclePrincipale boucle;
  auto application =
      CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  application->CreerObjets();
  // The installations are reached through the concrete class. The cast gives null both when
  // nothing is registered and when the manager is of another class, and the assertion covers the
  // two cases. The pointer owns nothing and must not be used after LibererObjets().
  auto* gadgets = dynamic_cast<TGestionnaireGadgets*>(
      TSingletonDictionnaireExtensions::Extension<IGestionnaireGadgets>().get());
  ASSERT_NE(gadgets, nullptr);
  EXPECT_EQ(gadgets->Installations().Gadgets().size(), 2u);
  EXPECT_EQ(gadgets->Installations().GetVersionRecent(HttpGadget_InfosDuJour_Eleves), "1.0.0");
  const fs::path journalAdmin =
      fs::path(application->DossierDonnees()) / "JournauxAdmin" / "JournalAdmin.xml";
  // A journal that was never written counts as one without the message: the search in an empty
  // string finds nothing.
  const std::string admin = fs::exists(journalAdmin) ? LireFichier(journalAdmin.string()) : "";
  EXPECT_EQ(admin.find("Certains fichiers sont manquants"), std::string::npos) << admin;
  application->LibererObjets();
}

// The spaces' connection and event journals feed the hosting statistics: the server's list of
// providers holds them while the spaces' server lives, and copies their files of yesterday.
TEST(ApplicationServeurHttpTest, TheSpacesJournalsAreTheStatisticsProvidersOfTheServer) {
  essai::TEnvironnementServeur environnement("serveur-statistiques");
  TBouclePrincipale boucle;
  auto application =
      CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  application->CreerObjets();
  const TRef<IListeFournisseurLogStatistiques> liste = ListeFournisseurLogStatistiques();
  ASSERT_NE(liste, nullptr);
  std::vector<std::string> noms;
  for (int32_t i = 0; i < liste->GetNombre(); ++i)
    noms.push_back(liste->GetFournisseur(i)->GetNomStatistiques());
  // The order counts as well as the names: the rest of the test takes provider 1 as the
  // connections.
  EXPECT_EQ(noms, (std::vector<std::string>{"Evenements", "Connexions"}));

  // The provider itself says where yesterday's file should be. The test puts one there by hand,
  // folder included, as a server created a moment ago has not written any for that day.
  const std::string hier = liste->GetFournisseur(1)->GetCheminFichierStatistiques();
  fs::create_directories(fs::path(hier).parent_path());
  { std::ofstream(hier) << "<Connexion/>"; }
  const fs::path destination = fs::path(application->DossierDonnees()) / "Stats";
  // The folder is given with its final delimiter. Under it the copy is filed by server and by
  // provider and keeps its file name: Stats/ServeurHttp/Connexions/ followed by the name of the
  // source.
  liste->TransfererLogHier(destination.string() + "/");
  EXPECT_EQ(LireFichier(
                (destination / "ServeurHttp" / "Connexions" / fs::path(hier).filename()).string()),
            "<Connexion/>");
  application->LibererObjets();
  // The test still holds its own reference to the list at this point, so the null answer comes
  // from the withdrawal and not from the destruction of the list.
  EXPECT_EQ(ListeFournisseurLogStatistiques(), nullptr);
}

// The spaces' publication drives the portals' web service over the server's ENT settings.
TEST(ApplicationServeurHttpTest, ThePublicationHoldsThePortalsWebServiceOverTheEntSettings) {
  essai::TEnvironnementServeur environnement("serveur-service-web-ent");
  TBouclePrincipale boucle;
  auto application =
      CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  application->CreerObjets();
  auto* publication = dynamic_cast<TGestionPublicationServeurHttpEspacesMrv*>(
      TSingletonDictionnaireExtensions::Extension<IGestionPublicationServeurHttpEspacesMrv>()
          .get());
  ASSERT_NE(publication, nullptr);
  // Same reading of the cast as for any interface taken from the dictionary: null means absent or
  // of another class, and the pointer is good only until the objects are freed.
  auto* service = dynamic_cast<TServiceWebENTServeur*>(publication->ServiceWebENT().get());
  ASSERT_NE(service, nullptr);
  const TRef<IGestionParametresENT> ent =
      TSingletonDictionnaireExtensions::Extension<IGestionParametresENT>();
  // Set after the service was created, and seen by it at once: a change of the settings needs
  // neither a new service nor a restart.
  ent->SetPortPriveWSENT("8095");
  EXPECT_EQ(service->PortPrive(), "8095");
  // Only the creation step has run, and knowing a port is not enough to open it.
  EXPECT_FALSE(service->Service().EnEcoute());
  application->LibererObjets();
}

// The mail settings are the machine's, which the administration program edits: the running
// server reads them anew at each use, carries over the copy it kept in its data folder before
// (left as it was), and never writes the password in clear.
TEST(ApplicationServeurHttpTest, MailSettingsAreTheMachinesAndReadAnewWhileTheServerRuns) {
  essai::TEnvironnementServeur environnement("serveur-smtp");
  TBouclePrincipale boucle;
  auto application =
      CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  application->CreerObjets();
  // The copy is written after CreerObjets(), so it is the first reading of the settings that
  // carries it over, and not the creation of the server.
  const fs::path ancien = fs::path(application->DossierDonnees()) / "Commun" / "Config.xcfg";
  fs::create_directories(ancien.parent_path());
  const std::string texteAncien =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><ParametresSMTP VERSION=\"1\">"
      "<NomServeur>ancien.lycee.test</NomServeur><PortIpServeur>587</PortIpServeur>"
      "</ParametresSMTP></ROOT>";
  std::ofstream(ancien) << texteAncien;
  const fs::path machine =
      FichierParametresMessagerieMachine(*CreerInformationApplicationServeurHttp(TypeVersion{}));
  // Were the two files in the same folder, the checks on what is carried over and on what is left
  // untouched would no longer tell them apart.
  ASSERT_NE(machine.parent_path(), ancien.parent_path());
  EXPECT_EQ(TStockageParametresInternet::Lire().NomServeur, "ancien.lycee.test");
  // The port is checked in the machine's file itself: the reading above has written the old
  // settings there, and not merely returned them.
  EXPECT_NE(LireFichier(machine.string()).find("<PortIpServeur>587</PortIpServeur>"),
            std::string::npos);
  EXPECT_EQ(LireFichier(ancien.string()), texteAncien);
  // The mask drops the set-user, set-group and sticky bits from neither side: it only keeps the
  // permission bits of the status. What is left must be exactly 0700, so the group and the others
  // can neither list the folder nor enter it.
  EXPECT_EQ(fs::status(machine.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

  // Another program of the machine saves them: the next use reads its change.
  std::ofstream(machine) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ROOT><ParametresSMTP "
                            "VERSION=\"1\"><NomServeur>smtp.exemple.fr</NomServeur>"
                            "</ParametresSMTP></ROOT>";
  // The old copy still names ancien.lycee.test, but it is no longer consulted once the machine has
  // its own file; otherwise it would overwrite what the other program saved.
  EXPECT_EQ(TStockageParametresInternet::Lire().NomServeur, "smtp.exemple.fr");

  TypeParametresSmtp parametres = ParametresSmtpParDefaut();
  parametres.NomServeur = "relais.exemple.fr";
  parametres.AvecAuthentification = true;
  parametres.Identifiant.Creer("vie.scolaire");
  parametres.MotDePasse.Creer("MotDePasseSecret");
  // While the server runs, writing goes to the same machine file as reading, which is why the test
  // can look for the new values in it.
  TStockageParametresInternet::Ecrire(parametres);
  const std::string ecrit = LireFichier(machine.string());
  EXPECT_NE(ecrit.find("<NomServeur>relais.exemple.fr</NomServeur>"), std::string::npos);
  // Neither the password nor the login may appear as typed. The reading just after gives the
  // password back, so it is stored in a form that can be reversed and not as a digest.
  EXPECT_EQ(ecrit.find("MotDePasseSecret"), std::string::npos) << ecrit;
  EXPECT_EQ(ecrit.find("vie.scolaire"), std::string::npos) << ecrit;
  EXPECT_EQ(TStockageParametresInternet::Lire().MotDePasse.EnClair(), "MotDePasseSecret");
  application->LibererObjets();
  // Once the server is gone, the settings are the user's again.
  EXPECT_EQ(TStockageParametresInternet::Lire().NomServeur, "");
}

// Creating the objects already decides the name of the journal's file, but the file itself appears
// only with the first line, at the start. The test then reads the lines of a complete start and
// stop and checks their order.
TEST(ApplicationServeurHttpTest, NothingIsJournalledDuringTheCreateStep) {
  essai::TEnvironnementServeur environnement("serveur-creation");
  TBouclePrincipale boucle;
  auto application =
      CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  application->CreerObjets();
  ASSERT_TRUE(application->JournalApplication());
  // Asked for while the journal exists; the path is kept because the file is read later, when the
  // server has stopped.
  const std::string fichier = application->JournalApplication()->GetNomFichierCourant();
  EXPECT_FALSE(fs::exists(fichier));
  application->Demarrer();
  // The start hands the data-client module to the connection machine, whose first state is
  // entered on a following pass of the loop.
  auto* machine = dynamic_cast<TMachineAEtatsServeurHttp*>(
      TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>().get());
  ASSERT_NE(machine, nullptr);
  // At most 20 messages are handled, and the loop ends at the first pass that finds a state. The
  // assertion that follows tells whether it ended for that reason or because the passes ran out.
  for (int passe = 0; passe < 20 && !machine->EtatCourant(); ++passe) boucle.TraiterUnMessage();
  ASSERT_NE(machine->EtatCourant(), nullptr);
  application->Arreter();
  // Lines may still be waiting in memory. They are pushed to the file before it is read, without
  // which the last ones could be missing from the text.
  TCustomJournal::ViderJournaux();
  const std::string texte = LireFichier(fichier);
  application->LibererObjets();
  const size_t demarrage = texte.find("Démarrage de l'application");
  const size_t manuel = texte.find("Démarrage \"manuel\"");
  ASSERT_NE(demarrage, std::string::npos) << texte;
  ASSERT_NE(manuel, std::string::npos) << texte;
  EXPECT_LT(demarrage, manuel);
  EXPECT_EQ(texte.find("Composant absent"), std::string::npos) << texte;
  EXPECT_GT(texte.find("Arrêt de l'application"), manuel);
}

// Started by the service manager, the journal says so right after the application's start.
TEST(ApplicationServeurHttpTest, AServiceStartIsJournalledAfterTheApplicationsStart) {
  essai::TEnvironnementServeur environnement("serveur-service");
  TBouclePrincipale boucle;
  auto application =
      CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  // Set before the creation, so that every step of the server gets the same answer to the question
  // of how it was launched.
  application->EnService = true;
  application->CreerObjets();
  ASSERT_TRUE(application->JournalApplication());
  const std::string fichier = application->JournalApplication()->GetNomFichierCourant();
  application->Demarrer();
  application->Arreter();
  TCustomJournal::ViderJournaux();
  const std::string texte = LireFichier(fichier);
  application->LibererObjets();
  const size_t demarrage = texte.find("Démarrage de l'application");
  const size_t service = texte.find("Démarrage en Service");
  ASSERT_NE(demarrage, std::string::npos) << texte;
  ASSERT_NE(service, std::string::npos) << texte;
  EXPECT_LT(demarrage, service);
  // The two wordings exclude each other: a service start writes its own line in place of the
  // "manuel" one, not in addition to it.
  EXPECT_EQ(texte.find("Démarrage \"manuel\""), std::string::npos) << texte;
}

// Once started, the server keeps the hosting information that the data server pushes, and its
// identity-service settings read empty while the data server's service is unknown; the stop
// withdraws both.
TEST(ApplicationServeurHttpTest, TheStartRegistersTheIdentityAndHostingClients) {
  essai::TEnvironnementServeur environnement("serveur-hebergement");
  TBouclePrincipale boucle;
  auto application =
      CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  application->CreerObjets();
  // The creation step leaves this client out; its registration belongs to the start.
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IInfosHebergement>(), nullptr);
  application->Demarrer();
  {
    // Held no longer than the server: they follow the data client, which the free step frees.
    const TRef<IInfosHebergement> hebergement =
        TSingletonDictionnaireExtensions::Extension<IInfosHebergement>();
    const TRef<IInfosLiveEdu> identite =
        TSingletonDictionnaireExtensions::Extension<IInfosLiveEdu>();
    EXPECT_NE(hebergement, nullptr);
    EXPECT_NE(identite, nullptr);
    // The expectations above do not end the test when they fail. This condition avoids using a
    // null reference and still lets the stop and the release run, where an assertion would leave
    // the function with the server's components registered for the next test.
    if (hebergement && identite) {
      // Plays the data server's push: the command is filled and handled on the spot, with no
      // connection. The value 46100 only has to come back unchanged from the registered component.
      auto commande = Creer<TCommandeChangementsInfosHebergement>();
      commande->FInfos.DateEcheanceCertificat = 46100;
      commande->Traiter();
      EXPECT_EQ(hebergement->GetInfosHebergement().DateEcheanceCertificat, 46100);
      // Filled with other values on purpose. GetInfos() must bring every field back to its
      // default; starting from an empty structure, a call that did nothing would pass too.
      TypeInfosLiveEdu infos{true, "9", "", "d"};
      identite->GetInfos(infos);
      EXPECT_EQ(infos, TypeInfosLiveEdu{});
    }
  }
  application->Arreter();
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IInfosHebergement>(), nullptr);
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IInfosLiveEdu>(), nullptr);
  application->LibererObjets();
}

// The administration program finds a running server through the machine's list of administered
// servers and reaches it over the pipe named there; the server's events go to its event journal.
TEST(ApplicationServeurHttpTest, TheStartListsTheServerForTheAdministrationAndOpensItsPipe) {
  // A short folder name: the pipe's socket path must fit a socket address.
  essai::TEnvironnementServeur environnement("srv-admin");
  TBouclePrincipale boucle;
  auto application =
      CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  application->CreerObjets();
  auto* administration = dynamic_cast<TGestionAdministrationADistance*>(
      TSingletonDictionnaireExtensions::Extension<IGestionAdministrationADistance>().get());
  ASSERT_NE(administration, nullptr);
  const std::string tube = administration->NomTube();
  // The name of the pipe is known from the creation on, but its socket is opened only by the
  // start.
  EXPECT_FALSE(fs::exists(CheminSocketTube(tube)));
  application->Demarrer();
  EXPECT_TRUE(fs::exists(CheminSocketTube(tube)))
      << tube << "\n"
      << LireFichier(application->JournalApplication()->GetNomFichierCourant());
  std::string liste;
  std::string journalEvenements;
  // The whole environment is searched by file and folder name, so the test does not depend on
  // where the server puts them. The journal's files are joined in whatever order the iterator
  // gives, which is enough to look for one sentence.
  for (const auto& entree : fs::recursive_directory_iterator(environnement.Dossier())) {
    if (entree.path().filename() == "ListeServeursAdministrables.xml")
      liste = LireFichier(entree.path().string());
    if (entree.path().parent_path().filename() == "JournalEvenements")
      journalEvenements += LireFichier(entree.path().string());
  }
  EXPECT_NE(liste.find(tube), std::string::npos) << liste;
  // The journal is a page whose script holds the events: the apostrophe is escaped there.
  EXPECT_NE(journalEvenements.find("Démarrage de l\\'application"), std::string::npos);
  application->Arreter();
  application->LibererObjets();
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IGestionAdministrationADistance>(),
            nullptr);
}

TEST(ApplicationServeurHttpTest, ASecondServerOfTheSameContextStopsWithReasonThree) {
  essai::TEnvironnementServeur environnement("serveur-double");
  // Another server of this context holds its lock.
  const auto information = CreerInformationApplicationServeurHttp(TypeVersion{});
  // The lock lives in the run folder, which has to be ready before the lock is taken; 0 means that
  // it is.
  ASSERT_EQ(PreparerDossierExecution(), 0);
  // The lock must be the very one the server will ask for. Its folder is the one that holds the
  // pipes' sockets, found here from a dummy pipe name "x", and its key is made of the title, the
  // version and the default context. If one of these differed, the two locks would be unrelated
  // and the second server would start normally.
  TVerrouNomme autre(fs::path(CheminSocketTube("x")).parent_path().string(),
                     "Global\\" + TApplicationServeurHttp::CleInstanceUnique(
                                      information->Titre(), information->Version(),
                                      NomContexteParDefaut(CheminExecutable())));
  autre.Acquerir();
  TBouclePrincipale boucle;
  auto second =
      CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  second->Run();
  EXPECT_EQ(second->RaisonArret(), RA_ServeurMemeContexteExecution);
  // The exit code carries the reason for the stop, so whoever launched the program can recognise
  // this case without reading a journal.
  EXPECT_EQ(second->CodeSortie(), 3);
  // The start stopped before the console.
  EXPECT_TRUE(second->Console.empty());
  // A start that is given up still leaves the dictionary empty: even the execution context, the
  // first component of all, is not left behind.
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IContexteExecution>(), nullptr);
}

// A run folder that others may enter cannot hold the lock: the server stops as a second one
// would, but says which folder and why.
TEST(ApplicationServeurHttpTest, ARunFolderOpenToOthersStopsTheServerWithItsReason) {
  essai::TEnvironnementServeur environnement("serveur-dossier-ouvert");
  const fs::path dossier = environnement.Dossier() / "run";
  fs::create_directories(dossier);
  // Sets 0755 explicitly instead of relying on the creation of the folder, whose rights depend on
  // the process's umask. With a umask of 077 the folder would be 0700, private to the user, and
  // there would be nothing left to refuse.
  fs::permissions(dossier, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  TBouclePrincipale boucle;
  auto serveur =
      CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  // The capture has to begin before Run(), as the message is written during the run. The text
  // matters because the exit code is the same 3 as for a second server: only the message tells the
  // two cases apart.
  testing::internal::CaptureStderr();
  serveur->Run();
  const std::string erreurs = testing::internal::GetCapturedStderr();
  EXPECT_EQ(serveur->CodeSortie(), 3);
  EXPECT_NE(erreurs.find(dossier.string()), std::string::npos) << erreurs;
  EXPECT_NE(erreurs.find("il doit être privé à l'utilisateur"), std::string::npos) << erreurs;
}

// One start of the server: the words added to its command line, the settings stored before the
// start, and the lines expected from the console. Administrable is "1" or "0" when there is one,
// and PortStocke is read only in that case.
struct TCasConsole {
  std::vector<std::string> Mots;
  const char* Administrable;  // null: no stored setting
  // Empty when no port is stored, which leaves the choice to the command line and then to the
  // default.
  const char* PortStocke;
  std::vector<std::string> Attendu;
};

class ApplicationServeurHttpConsoleTest : public ::testing::TestWithParam<TCasConsole> {};

TEST_P(ApplicationServeurHttpConsoleTest, TheConsoleListensWhereTheSettingsSay) {
  essai::TEnvironnementServeur environnement("serveur-console");
  const TCasConsole& cas = GetParam();
  // The first word is the program's path, as in any command line; the options of the case come
  // after it.
  std::vector<std::string> mots = {"/opt/ServeurHttpCalvane"};
  mots.insert(mots.end(), cas.Mots.begin(), cas.Mots.end());
  TBouclePrincipale boucle;
  auto application = CreerPossede<TApplicationEspion>(&boucle, TLigneDeCommande(mots));
  application->CreerObjets();
  // The settings exist once the objects are created, and the console consults them at the start.
  // They must be changed between these two steps to have an effect.
  if (cas.Administrable) {
    auto parametres =
        TSingletonDictionnaireExtensions::Extension<IGestionParametresServiceWebAdmin>();
    parametres->SetAdministrable(std::string(cas.Administrable) == "1");
    parametres->SetPortTcp(cas.PortStocke);
  }
  application->Demarrer();
  application->Arreter();
  application->LibererObjets();
  EXPECT_EQ(application->Console, cas.Attendu);
}

// The stored port wins over the command line: with -Port 8090 and 8443 stored, the console listens
// on 8443, and on 8090 when nothing is stored. With neither, it takes 80. When administration is
// refused there is no "écoute" line, but the stop is still passed on to the console, so a host
// must accept a stop without a start.
INSTANTIATE_TEST_SUITE_P(
    Cas, ApplicationServeurHttpConsoleTest,
    ::testing::Values(TCasConsole{{"-Port", "8090"}, "1", "", {"écoute 8090", "arrêt"}},
                      TCasConsole{{"-Port", "8090"}, "1", "8443", {"écoute 8443", "arrêt"}},
                      TCasConsole{{"-Port", "8090"}, "0", "", {"arrêt"}},
                      TCasConsole{{}, "1", "", {"écoute 80", "arrêt"}}));

// One question put to ChoisirEcouteConsole. When AvecParametres is false the function receives a
// null pointer, and the two settings that follow are not used.
struct TCasEcoute {
  std::vector<std::string> Mots;
  bool AvecParametres;
  bool Administrable;
  const char* PortStocke;
  bool Ecoute;
  const char* Port;
};

class ChoisirEcouteConsoleTest : public ::testing::TestWithParam<TCasEcoute> {};

// Checks the decision alone, with no server, no files and no loop, so that each combination of
// command line and settings costs only a function call.
TEST_P(ChoisirEcouteConsoleTest, ChoosesWhetherAndWhereTheConsoleListens) {
  const TCasEcoute& cas = GetParam();
  std::vector<std::string> mots = {"/opt/p"};
  mots.insert(mots.end(), cas.Mots.begin(), cas.Mots.end());
  TRef<IGestionParametresServiceWebAdmin> parametres;
  if (cas.AvecParametres) {
    // Made without persistence: the values set here live in memory only and nothing is written to
    // disk.
    parametres = Creer<TParametresServiceWebAdmin>(nullptr);
    parametres->SetAdministrable(cas.Administrable);
    parametres->SetPortTcp(cas.PortStocke);
  }
  const TypeEcouteConsole ecoute =
      ChoisirEcouteConsole(TLigneDeCommande(mots), parametres.get(), "80");
  EXPECT_EQ(ecoute.Ecoute, cas.Ecoute);
  EXPECT_EQ(ecoute.Port, cas.Port);
}

// A stored 9000 wins over the 8090 of the command line. A refusal sets Ecoute to false but the
// port is worked out all the same, here 8090. Having no settings at all does not amount to a
// refusal: the console listens, on the port of the command line or, without one, on the 80 passed
// as default.
INSTANTIATE_TEST_SUITE_P(
    Cas, ChoisirEcouteConsoleTest,
    ::testing::Values(TCasEcoute{{"-Port", "8090"}, true, true, "", true, "8090"},
                      TCasEcoute{{"/port", "8090"}, true, true, "9000", true, "9000"},
                      TCasEcoute{{"-Port", "8090"}, true, false, "", false, "8090"},
                      TCasEcoute{{"-Port", "8090"}, false, false, "", true, "8090"},
                      TCasEcoute{{}, false, false, "", true, "80"}));

// The + takes the place of the host, so the address names no particular machine name. The root is
// joined right after the port and ends with a delimiter.
TEST(ChoisirEcouteConsoleTest, TheListeningAddressJoinsPortAndRoot) {
  EXPECT_EQ(AdresseEcouteConsole("8090", KRacineConsoleAdministration),
            "http://+:8090/calvane/administration/serveurhttp/");
}

TEST(ParametresServiceWebAdminTest, TheSettingsAreSavedAndReadBack) {
  essai::TEnvironnementServeur environnement("serveur-webadmin");
  const std::string fichier = (environnement.Dossier() / "config.xcfg").string();
  {
    // The inner block releases the settings and their persistence before the file is read, so the
    // text examined is what remains on disk once both are gone.
    auto persistance = Creer<TPersistanceParametresApplicatif>(fichier, nullptr);
    auto parametres = Creer<TParametresServiceWebAdmin>(persistance);
    // With no file yet, administration is refused: it has to be allowed explicitly.
    EXPECT_FALSE(parametres->GetAdministrable());
    parametres->SetAdministrable(true);
    parametres->SetPortTcp("8443");
  }
  const std::string texte = LireFichier(fichier);
  // The boolean is stored as 1, and the port as the text it was given.
  EXPECT_NE(texte.find("<ADMINISTRABLE>1</ADMINISTRABLE>"), std::string::npos) << texte;
  EXPECT_NE(texte.find("<PORTTCP>8443</PORTTCP>"), std::string::npos) << texte;
  // A new persistence over the same file: nothing is shared with the first pair of objects, so the
  // two values read below can only come from the disk.
  auto parametres =
      Creer<TParametresServiceWebAdmin>(Creer<TPersistanceParametresApplicatif>(fichier, nullptr));
  EXPECT_TRUE(parametres->GetAdministrable());
  std::string port;
  parametres->GetPortTcp(port);
  EXPECT_EQ(port, "8443");
}

}  // namespace
}  // namespace calvane
