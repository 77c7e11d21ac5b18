/*
 * Runs the managers of administered servers against child processes that play the server, and
 * checks three things: the state the manager reports, the lines the server writes to its output
 * file, and the messages meant for the user. The usual path is to start a server, build the list
 * through a factory that injects lock, clock and password answers, then pump events until the
 * manager leaves ESA_Eteint. Derived fixtures reuse that path for authentication, data-server
 * connection and web publication. Tests of waits, progress windows and connection errors build a
 * manager directly and call it without the list.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>

#include "admin/serveurs/EnregistrementCanalAdministration.h"
#include "admin/serveurs/GestionASConnexionServeurSecondaire.h"
#include "admin/serveurs/GestionServeurAdministreServeurHttpCalvane.h"
#include "admin/serveurs/GestionServeursAdministres.h"
#include "admin/serveurs/PatienceInterlocuteurServiceCommunication.h"
#include "admin/tests/ApplicationAdminEssai.h"
#include "admin/tests/MessagesEnregistres.h"
#include "admin/verrouillage/VerrouillageAdminAS.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "platform/tubes/PointDAttacheTubes.h"
#include "shared/administration/I_MessagesServeur.h"
#include "shared/administration/I_NotificationsProgression.h"
#include "shared/administration/I_NotifieurCSMiseAJour.h"
#include "shared/administration/I_ServiceASAuthentification.h"
#include "shared/administration/I_ServiceAdministrationApplicatifServeur.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/ListeServeursAdministresProduit.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/tests/communication/CanalEssai.h"
#include "ui/controls/QSFichePatience.h"

namespace calvane {
namespace {

const TypeVersion KVersionProgramme{24, 0, 5, 17};

// Shared state of the tests that need a list or a recorder of messages. The managers reach the
// clock, the password answers and the lock through callbacks that capture this fixture, so they
// must be gone before its members are.
class GestionServeurAdministre : public ::testing::Test {
 protected:
  GestionServeurAdministre() {
    // The folders lie under the one owned by FEnv, so each test has its own data and
    // configuration. The final 1 makes setenv replace a value inherited from the shell that runs
    // the tests.
    setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", (FEnv.Dossier() + "/donnees").c_str(), 1);
    setenv("CALVANE_DOSSIER_CONFIG", (FEnv.Dossier() + "/config").c_str(), 1);
    EnregistrerCanalAdministration();
    FPile->Empiler(TRef<IGestionMessageSimple>(FMessages.get()));
    // Code that looks up the message pile as an extension now finds this one, with the recorder on
    // top. A test can then assert that nothing was shown by checking that FMessages is empty.
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TRef<IInterface>(FPile.get()));
  }
  ~GestionServeurAdministre() override {
    // The managers go first, while their servers still run and the message pile is still
    // registered. FServeurs is null in a test that never called CreerListe.
    if (FServeurs) FServeurs->Vider();
    for (const int processus : FProcessus) TerminerProgramme(processus);
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME");
    unsetenv("CALVANE_DOSSIER_CONFIG");
  }

  // A stand-in server listed at that version; its output file.
  std::string LancerServeur(const std::string& AIdentifiant, const std::string& AVersion,
                            const std::string& AMotDePasse = {},
                            const std::vector<std::string>& AOptions = {}) {
    // The file is named after the identifier, so two servers started by one test write to
    // different files.
    const std::string sortie = FEnv.Dossier() + "/" + AIdentifiant + ".txt";
    std::vector<std::string> arguments = {"--identifiant", AIdentifiant, "--version",
                                          AVersion,        "--sortie",   sortie};
    // With an empty password the option is left out altogether, and the server then authenticates
    // the super-user without any dialog, as the case SansMotDePasse shows.
    if (!AMotDePasse.empty()) arguments.insert(arguments.end(), {"--mot-de-passe", AMotDePasse});
    arguments.insert(arguments.end(), AOptions.begin(), AOptions.end());
    const TProgrammeEnfant programme =
        LancerProgramme(CALVANE_SERVEUR_ADMINISTRE_ESSAI, arguments, std::chrono::seconds(120));
    // The process is recorded before its first line is checked, so the destructor ends it even
    // when that check fails. The check is an EXPECT because a gtest ASSERT cannot be used in a
    // function that returns a value.
    FProcessus.push_back(programme.Processus);
    EXPECT_EQ(programme.PremiereLigne, "PRET");
    return sortie;
  }

  // Builds the list and loads it at once, so the servers a test wants to find in it must be
  // started before this call.
  void CreerListe() {
    const TRef<IInformationApplication> information =
        Creer<TInformationApplicationCV>(KVersionProgramme, GA_ADMINSERVEURHTTP);
    FServeurs = std::make_unique<TGestionServeursAdministres>(
        OuvrirListeServeursAdministres(*information), KVersionProgramme,
        [this](const std::string& ANomTube, const std::string& AGUID) {
          const TRef<IVerrouillageAdministrationAuthentification> verrou(FVerrou.get());
          // The clock is read from the member at each call. A test moves time by adding to
          // FMaintenant and does not have to sleep.
          const auto horloge = [this] { return FMaintenant; };
          std::unique_ptr<TGestionServeurAdministre> gestion =
              FServeurHttp
                  ? std::make_unique<TGestionServeurAdministreServeurHttpCalvane>(ANomTube, AGUID,
                                                                                  verrou, horloge)
                  : std::make_unique<TGestionServeurAdministre>(ANomTube, AGUID, verrou, horloge);
          // Replaces the password dialog by the queue FReponses. The user name is recorded before
          // the answer is chosen, so cancelled dialogs are counted too.
          gestion->SetSaisieMotDePasse(
              [this](const std::string& AUtilisateur, std::string& AMotDePasse) {
                FUtilisateursDemandes.push_back(AUtilisateur);
                // An empty queue and a nullopt at its front both cancel. The nullopt is not
                // removed, so each later dialog is cancelled as well until the test assigns a new
                // queue.
                if (FReponses.empty() || !FReponses.front()) return false;
                AMotDePasse = *FReponses.front();
                FReponses.pop_front();
                return true;
              });
          return gestion;
        },
        2147483647);
    // The lock learns of the list before the load, which is when the factory makes managers that
    // hold this same lock.
    FVerrou->SetListe(FServeurs.get());
    FServeurs->Charger();
  }

  // The one server of the list, once connected.
  TGestionServeurAdministre* Connecte() {
    // A list with no manager, or with more than one, gives null, so a test that starts several
    // servers of the program's version cannot use this helper.
    if (FServeurs->GetServeurs().size() != 1) return nullptr;
    TGestionServeurAdministre* serveur = FServeurs->GetServeurs().front();
    // The server is made the current one of the lock before events are pumped. If the state is
    // still ESA_Eteint when pumping gives up, the caller gets null and must check it before going
    // on.
    FVerrou->SetServeurCourant(serveur);
    if (!FEnv.Pomper([&] { return serveur->GetEtat() != ESA_Eteint; })) return nullptr;
    return serveur;
  }

  // Reads the file from its start at each call, so the result is a snapshot: lines written later
  // need another call. A file that cannot be opened gives an empty list.
  static std::vector<std::string> Lignes(const std::string& AFichier) {
    std::vector<std::string> lignes;
    std::ifstream flux(AFichier);
    for (std::string ligne; std::getline(flux, ligne);) lignes.push_back(ligne);
    return lignes;
  }

  TEnvironnementCanal FEnv;
  // The managers are of the web-server kind.
  bool FServeurHttp = false;
  // Time seen by the managers, in milliseconds. It stands still unless a test, or the wait
  // callback of a test, adds to it.
  uint32_t FMaintenant = 1000;
  std::vector<int> FProcessus;
  TRef<TMessagesEnregistres> FMessages = Creer<TMessagesEnregistres>();
  TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>();
  TRef<TVerrouillageAdminAS> FVerrou = Creer<TVerrouillageAdminAS>();
  // The password dialog's answers in order; none: cancel.
  std::deque<std::optional<std::string>> FReponses;
  std::vector<std::string> FUtilisateursDemandes;
  // Declared last, hence destroyed first, before the lock, the clock and the answers that the
  // managers reach through their callbacks.
  std::unique_ptr<TGestionServeursAdministres> FServeurs;
};

TEST_F(GestionServeurAdministre, OnlyTheServersOfTheProgramsVersionGetAManager) {
  LancerServeur("CalvaneEssaiA", "24.0.5.17");
  LancerServeur("CalvaneEssaiB", "23.0.1.4");
  CreerListe();
  ASSERT_EQ(FServeurs->GetServeurs().size(), 1u);
  EXPECT_EQ(FServeurs->GetServeurs().front()->IdentifiantServiceWindows(), "CalvaneEssaiA");
  EXPECT_TRUE(FServeurs->PeutAjouterServeur());
  // Loading again updates the manager rather than adding one.
  FServeurs->Charger(true);
  EXPECT_EQ(FServeurs->GetServeurs().size(), 1u);
}

// Being connected does not unlock a server: the labels can be read while every change would still
// need the super-user's key.
TEST_F(GestionServeurAdministre, AConnectedServerIsLockedAndItsLabelsAreReadAtOnce) {
  const std::string sortie = LancerServeur("CalvaneEssaiA", "24.0.5.17");
  CreerListe();
  TGestionServeurAdministre* serveur = Connecte();
  ASSERT_NE(serveur, nullptr);
  EXPECT_TRUE(serveur->EstVerrouille());
  // Read on the first idle pass, without a password.
  TServicesApplication::Invoquer(dsiIdle);
  // The whole file is compared, so this also shows that the labels were read exactly once and that
  // no other recorded call reached the server.
  EXPECT_EQ(Lignes(sortie), std::vector<std::string>{"LIBELLES"});
  EXPECT_EQ(serveur->Nom(), "Serveur d'essai");
  EXPECT_TRUE(FMessages->FMessages.empty());
}

// One run of the super-user's authentication. Reponses feeds the password dialog, Dialogues is how
// often it must open and Messages how many refusals must be shown.
struct TCasAuthentification {
  // Becomes the suffix of the test's name, so it must be unique in its suite and made of letters,
  // digits or underscores.
  const char* Nom;
  const char* MotDePasseServeur;
  // A nullopt stands for the cancel button; an empty list means that no dialog is expected.
  std::vector<std::optional<std::string>> Reponses;
  bool Reussite;
  size_t Messages;
  size_t Dialogues;
};

class AuthentificationSuperUtilisateur
    : public GestionServeurAdministre,
      public ::testing::WithParamInterface<TCasAuthentification> {};

TEST_P(AuthentificationSuperUtilisateur, GivesTheKeyOnlyToTheRightPassword) {
  const TCasAuthentification& cas = GetParam();
  LancerServeur("CalvaneEssaiA", "24.0.5.17", cas.MotDePasseServeur);
  CreerListe();
  TGestionServeurAdministre* serveur = Connecte();
  ASSERT_NE(serveur, nullptr);
  // The answers are queued after the connection, which has to succeed without asking for a
  // password.
  FReponses.assign(cas.Reponses.begin(), cas.Reponses.end());
  EXPECT_EQ(serveur->AuthentifierSuperUtilisateur(), cas.Reussite);
  EXPECT_EQ(FMessages->FMessages.size(), cas.Messages);
  for (const std::string& message : FMessages->FMessages)
    EXPECT_EQ(message, "Identifiant ou mot de passe incorrect");
  // Counts the dialogs opened, not the answers consumed, so an attempt too many shows up here even
  // if it was cancelled.
  EXPECT_EQ(FUtilisateursDemandes.size(), cas.Dialogues);
  for (const std::string& utilisateur : FUtilisateursDemandes) EXPECT_EQ(utilisateur, "SPR");
  EXPECT_EQ(serveur->EstVerrouille(), !cas.Reussite);
  // Only the key opens the calls that need it.
  const auto service = serveur->Proxy<IServiceAdministrationApplicatifServeur>();
  // The proxy itself is obtained whether or not the server is locked. It is the call made through
  // it that is refused, which is why the two outcomes are told apart by the exception.
  ASSERT_NE(service, nullptr);
  if (cas.Reussite)
    EXPECT_NO_THROW(service->AffecterLibelles("Lycée", "Salle 12"));
  else
    EXPECT_THROW(service->AffecterLibelles("Lycée", "Salle 12"), Exception);
}

// In FauxPuisJuste the wrong answer gives one message and a second dialog, which succeeds: 1
// message, 2 dialogs. In TroisFaux the third wrong answer ends the attempt, so the correct fourth
// one is never asked for: 3 and 3. Annulation ends at its first dialog without a message: 0 and 1.
INSTANTIATE_TEST_SUITE_P(
    Cas, AuthentificationSuperUtilisateur,
    ::testing::Values(
        TCasAuthentification{"SansMotDePasse", "", {}, true, 0, 0},
        TCasAuthentification{"FauxPuisJuste", "secret", {"faux", "secret"}, true, 1, 2},
        TCasAuthentification{"TroisFaux", "secret", {"a", "b", "c", "secret"}, false, 3, 3},
        TCasAuthentification{"Annulation", "secret", {std::nullopt}, false, 0, 1}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// Two passwords are at play. MotDePasseServeur and Reponses concern the super-user of the
// administered server, while MotDePasseDonnees is what is typed for the data server, nullopt being
// a cancel. An empty LigneAttendue means that neither a connection nor a disconnection may reach
// the server.
struct TCasConnexionDonnees {
  const char* Nom;
  bool Connecter;
  const char* MotDePasseServeur;
  std::vector<std::optional<std::string>> Reponses;
  std::optional<std::string> MotDePasseDonnees;
  size_t SaisiesDonnees;
  const char* LigneAttendue;
};

class ConnexionServeurDonnees : public GestionServeurAdministre,
                                public ::testing::WithParamInterface<TCasConnexionDonnees> {};

// The data server's password is stored by the server: it is asked for and sent only once the
// administrator has proved to be the super-user.
TEST_P(ConnexionServeurDonnees, GoesToTheServerOnlyAfterTheSuperUsersAuthentication) {
  const TCasConnexionDonnees& cas = GetParam();
  const std::string sortie = LancerServeur("CalvaneEssaiA", "24.0.5.17", cas.MotDePasseServeur);
  CreerListe();
  TGestionServeurAdministre* serveur = Connecte();
  ASSERT_NE(serveur, nullptr);
  const TRef<TGestionASConnexionServeurSecondaire> connexion =
      Creer<TGestionASConnexionServeurSecondaire>(*serveur);
  size_t saisies = 0;
  // This entry is separate from the one installed by CreerListe: super-user answers come from
  // FReponses, data-server answers from the case. The counter therefore sees the data-server
  // dialogs alone.
  connexion->SetSaisieMotDePasse([&](const std::string& AUtilisateur, std::string& AMotDePasse) {
    ++saisies;
    EXPECT_EQ(AUtilisateur, "SPR");
    if (!cas.MotDePasseDonnees) return false;
    AMotDePasse = *cas.MotDePasseDonnees;
    return true;
  });
  // The refresh after a connection waits on the injected clock, not on a toolkit loop that a
  // case run alone does not have.
  std::vector<uint32_t> attentes;
  // The wait moves the injected clock by the time it was asked to wait, so the refresh sees 4 s go
  // by at once. A callback that did not move the clock would change the number of waits.
  serveur->SetAttenteMessages([&](uint32_t AAttente) {
    attentes.push_back(AAttente);
    FMaintenant += AAttente;
  });
  FReponses.assign(cas.Reponses.begin(), cas.Reponses.end());
  if (cas.Connecter)
    connexion->SeConnecter();
  else
    connexion->SeDeconnecter();
  EXPECT_EQ(saisies, cas.SaisiesDonnees);
  // Only a connection sent to the server is followed by a refresh every 400 ms for 4 s.
  const bool envoyee = cas.Connecter && std::string(cas.LigneAttendue) == "TCP 1";
  // 4000 ms in steps of 400 gives ten waits. The other cases, disconnections included, must give
  // none.
  EXPECT_EQ(attentes, envoyee ? std::vector<uint32_t>(10, 400) : std::vector<uint32_t>{});
  const std::vector<std::string> lignes = Lignes(sortie);
  // Looks for either line, so a refused case fails both when the request got through and when the
  // opposite one was sent.
  const bool trouvee =
      std::find(lignes.begin(), lignes.end(), std::string("TCP 1")) != lignes.end() ||
      std::find(lignes.begin(), lignes.end(), std::string("TCP 0")) != lignes.end();
  if (*cas.LigneAttendue)
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), std::string(cas.LigneAttendue)),
              lignes.end());
  else
    EXPECT_FALSE(trouvee);
  // A cancelled dialog is a choice of the user, not an error, so none of the cases shows a
  // message.
  EXPECT_TRUE(FMessages->FMessages.empty());
}

// AuthentificationAnnulee expects 0 data-server dialogs because the super-user comes first.
// SaisieAnnulee gets past that step, opens 1 dialog and still sends nothing. Deconnexion needs the
// super-user too but no data-server password, hence 0 dialogs and "TCP 0".
INSTANTIATE_TEST_SUITE_P(
    Cas, ConnexionServeurDonnees,
    ::testing::Values(
        TCasConnexionDonnees{"SansMotDePasse", true, "", {}, "donnees", 1, "TCP 1"},
        TCasConnexionDonnees{"Authentifie", true, "secret", {"secret"}, "donnees", 1, "TCP 1"},
        TCasConnexionDonnees{
            "AuthentificationAnnulee", true, "secret", {std::nullopt}, "donnees", 0, ""},
        TCasConnexionDonnees{"SaisieAnnulee", true, "secret", {"secret"}, std::nullopt, 1, ""},
        TCasConnexionDonnees{"Deconnexion", false, "secret", {"secret"}, std::nullopt, 0, "TCP 0"},
        TCasConnexionDonnees{
            "DeconnexionRefusee", false, "secret", {std::nullopt}, std::nullopt, 0, ""}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(GestionServeurAdministre, TheConnectionCacheIsEmptyUntilItsFirstRefreshThenHoldsTheServers) {
  LancerServeur("CalvaneEssaiA", "24.0.5.17");
  CreerListe();
  TGestionServeurAdministre* serveur = Connecte();
  ASSERT_NE(serveur, nullptr);
  const TRef<TGestionASConnexionServeurSecondaire> connexion =
      Creer<TGestionASConnexionServeurSecondaire>(*serveur);
  // The getters answer from the cache and do not ask the server: although it is connected, the
  // port is still empty and the UDP flag false until Actualiser has run.
  EXPECT_EQ(connexion->ParametresConnexion().PortUdpServeur, "");
  EXPECT_FALSE(connexion->InfosEtatConnexionServeur().ActifUDP);
  connexion->Actualiser();
  EXPECT_EQ(connexion->ParametresConnexion().PortUdpServeur, "49300");
  EXPECT_EQ(connexion->ParametresConnexion().PortUdpServeurDefaut, "49300");
  // The UDP and TCP flags are independent. UDP is already active on this server while no TCP
  // connection to the data server has been made.
  EXPECT_TRUE(connexion->InfosEtatConnexionServeur().ActifUDP);
  EXPECT_FALSE(connexion->InfosEtatConnexionServeur().ActifTCP);
}

// Counts the state changes announced.
class TAbonneEtat : public TObjetInterfacable, public virtual IAbonneGestionServeurAdministre {
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneGestionServeurAdministre)

 public:
  // This notification and the one for labels do nothing, so that FChangements holds the state
  // changes alone.
  void SurSignalement(TGestionServeurAdministre&) override {}
  void SurChangementEtat(TGestionServeurAdministre&) override { ++FChangements; }
  void SurModificationLibelles(TGestionServeurAdministre&) override {}
  int FChangements = 0;
};

// The web-server kind, its caches read once.
class GestionServeurHttp : public GestionServeurAdministre {
 protected:
  // Runs after the base constructor and before the test body, thus before CreerListe, whose
  // factory reads the flag when it makes each manager. Set later, it would leave managers of the
  // plain kind.
  GestionServeurHttp() { FServeurHttp = true; }

  // Null when no server connected or when the manager is not of the web-server kind: dynamic_cast
  // of a null pointer gives null, so one test covers both.
  TGestionServeurAdministreServeurHttpCalvane* ConnecteEtLu() {
    auto* serveur = dynamic_cast<TGestionServeurAdministreServeurHttpCalvane*>(Connecte());
    if (!serveur) return nullptr;
    serveur->ConnexionServeurSecondaire().Actualiser();
    serveur->PublicationServeurHttp().Actualiser();
    // The connection cache is read a second time once the publication cache is filled, so a test
    // starts from a state computed with both present.
    serveur->ConnexionServeurSecondaire().Actualiser();
    return serveur;
  }

  // Counts lines equal to the whole text, arguments included. Comparing the count with 1 also
  // catches a request sent twice, which a plain search would miss.
  static size_t Compter(const std::vector<std::string>& ALignes, const std::string& ALigne) {
    return static_cast<size_t>(std::count(ALignes.begin(), ALignes.end(), ALigne));
  }
};

TEST_F(GestionServeurHttp, PublishingAndStoppingGoToTheServerOnlyAfterTheSuperUsersPassword) {
  const std::string sortie =
      LancerServeur("CalvaneEssaiA", "24.0.5.17", "secret", {"--base-chargee"});
  CreerListe();
  TGestionServeurAdministreServeurHttpCalvane* serveur = ConnecteEtLu();
  ASSERT_NE(serveur, nullptr);
  ASSERT_EQ(serveur->GetSousEtatPublication(), ESS_NonPublie);
  EXPECT_TRUE(serveur->MettreAJourActionPublication().Actif);

  // Cancels the super-user's dialog: the publish request must not leave and the sub-state must not
  // move.
  FReponses = {std::nullopt};
  serveur->ExecuterActionPublication();
  EXPECT_EQ(Compter(Lignes(sortie), "PUBLIER"), 0u);
  EXPECT_EQ(serveur->GetSousEtatPublication(), ESS_NonPublie);

  // Subscribed only now, so the count starts after the cancelled attempt and covers the
  // publication that succeeds.
  const TRef<TAbonneEtat> abonne = Creer<TAbonneEtat>();
  serveur->Abonner(abonne);
  // Assigning the queue also drops the nullopt of the cancelled dialog, which would otherwise
  // still be at its front and cancel this one.
  FReponses = {"secret"};
  serveur->ExecuterActionPublication();
  EXPECT_EQ(Compter(Lignes(sortie), "PUBLIER"), 1u);
  EXPECT_EQ(serveur->GetSousEtatPublication(), ESS_Publie);
  // Asked again, the same state is not announced again.
  EXPECT_EQ(serveur->GetSousEtatPublication(), ESS_Publie);
  // One announcement for the move from ESS_NonPublie to ESS_Publie, although the sub-state has
  // been read twice since.
  EXPECT_EQ(abonne->FChangements, 1);
  serveur->Desabonner(abonne);
  // Publishing changes the commands as well: the publication command now stops, and the connection
  // command is disabled while the server is in service.
  EXPECT_EQ(serveur->GetEtat(), ESA_EnService);
  EXPECT_EQ(serveur->MettreAJourActionPublication().Libelle, "Arrêter la publication");
  EXPECT_FALSE(serveur->MettreAJourActionConnexion().Actif);

  // No password is queued here. The authentication made for publishing still holds; had a dialog
  // opened, the empty queue would have cancelled it and no "ARRETER" would have been written.
  serveur->ExecuterActionPublication();
  EXPECT_EQ(Compter(Lignes(sortie), "ARRETER"), 1u);
  EXPECT_EQ(serveur->GetSousEtatPublication(), ESS_NonPublie);
  EXPECT_EQ(serveur->GetEtat(), ESA_Arrete);
  EXPECT_TRUE(FMessages->FMessages.empty());
}

// The refusal given to the server holds title and text separated by a bar: "Publication
// impossible|Port occupé" must come out as title "Publication impossible" and message "Port
// occupé".
TEST_F(GestionServeurHttp, ARefusedPublicationIsShownUnderItsOwnTitle) {
  LancerServeur("CalvaneEssaiA", "24.0.5.17", "",
                {"--base-chargee", "--refus-publication", "Publication impossible|Port occupé"});
  CreerListe();
  TGestionServeurAdministreServeurHttpCalvane* serveur = ConnecteEtLu();
  ASSERT_NE(serveur, nullptr);
  // The server has no password, so this goes through without any dialog and the single message
  // recorded is the refusal itself.
  serveur->ExecuterActionPublication();
  ASSERT_EQ(FMessages->FMessages.size(), 1u);
  EXPECT_EQ(FMessages->FMessages[0], "Port occupé");
  EXPECT_EQ(FMessages->FTitres[0], "Publication impossible");
  // A refusal to publish is shown as an information, not as an error, and leaves the sub-state at
  // ESS_NonPublie.
  EXPECT_EQ(FMessages->FTypes[0], KGenreMessageInformation);
  EXPECT_EQ(serveur->GetSousEtatPublication(), ESS_NonPublie);
}

TEST_F(GestionServeurHttp, SettingsGoToTheServerAndComeBackWithTheNextRefresh) {
  const std::string sortie =
      LancerServeur("CalvaneEssaiA", "24.0.5.17", "", {"--adresses", "10.0.0.2,10.0.0.3"});
  CreerListe();
  TGestionServeurAdministreServeurHttpCalvane* serveur = ConnecteEtLu();
  ASSERT_NE(serveur, nullptr);
  // The pages change the settings once the interface is unlocked.
  ASSERT_TRUE(serveur->AuthentifierSuperUtilisateur());
  TGestionASPublicationServeurHttp& publication = serveur->PublicationServeurHttp();
  // Values read by ConnecteEtLu, before any change. The addresses given to the server as one text
  // with a comma come back as two entries in the same order.
  EXPECT_EQ(publication.ParametresPublication().PortEcoute, "80");
  EXPECT_EQ(publication.ParametresPublication().ListeAdressesEcoutes,
            (std::vector<std::string>{"10.0.0.2", "10.0.0.3"}));
  publication.SetPortEcoute("8080");
  publication.SetSecurise(true);
  publication.SetRacine("ecole");
  // The caller refreshes: until then the cache keeps what it read.
  EXPECT_EQ(publication.ParametresPublication().PortEcoute, "80");
  // The setters have already reached the server although the cache has not changed. Each one must
  // have written its line exactly once, the boolean as 1.
  const std::vector<std::string> lignes = Lignes(sortie);
  EXPECT_EQ(Compter(lignes, "PORT_ECOUTE 8080"), 1u);
  EXPECT_EQ(Compter(lignes, "SECURISE 1"), 1u);
  EXPECT_EQ(Compter(lignes, "RACINE ecole"), 1u);
  // Brings back what the server now holds, which shows that the values come from it and not from a
  // copy kept by the setters.
  publication.Actualiser();
  EXPECT_EQ(publication.ParametresPublication().PortEcoute, "8080");
  EXPECT_TRUE(publication.ParametresPublication().Securise);
  EXPECT_EQ(publication.ParametresPublication().Racine, "ecole");
  EXPECT_TRUE(FMessages->FMessages.empty());
}

// Before the interface is unlocked the server refuses every change: the publication settings
// report it as an information, the ENT settings as an error, both without title.
TEST_F(GestionServeurHttp, ARefusedChangeIsShownAsItsOperationAsks) {
  const std::string sortie = LancerServeur("CalvaneEssaiA", "24.0.5.17", "secret");
  CreerListe();
  TGestionServeurAdministreServeurHttpCalvane* serveur = ConnecteEtLu();
  ASSERT_NE(serveur, nullptr);
  TGestionASPublicationServeurHttp& publication = serveur->PublicationServeurHttp();
  // Each case pairs an operation with the kind of message its refusal must give. The lambdas hold
  // publication by reference, which is fine here as the table lives and dies inside the test.
  const struct {
    const char* Nom;
    std::function<void()> Changer;
    int32_t Type;
  } cas[] = {
      {"Port", [&] { publication.SetPortEcoute("8080"); }, KGenreMessageInformation},
      {"Arret", [&] { publication.ArreterPublication(); }, KGenreMessageInformation},
      {"IntegrationENT", [&] { publication.ActiverIntegrationENTSansCAS(); },
       KGenreMessageInformation},
      {"LoginENT", [&] { publication.SetLoginENT("ent"); }, KGenreMessageErreur},
      {"InfosCAS", [&] { publication.ModifierInfosCASBase("0750001A", {}); }, KGenreMessageErreur},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The three lists are emptied before each case, so that index 0 is the message of this case
    // and not of the one before.
    FMessages->FMessages.clear();
    FMessages->FTitres.clear();
    FMessages->FTypes.clear();
    c.Changer();
    // An ASSERT, since the next checks read index 0, which would not exist if no message had been
    // shown.
    ASSERT_EQ(FMessages->FTypes.size(), 1u);
    EXPECT_EQ(FMessages->FTypes[0], c.Type);
    EXPECT_EQ(FMessages->FTitres[0], "");
    // The wording is left open: it has to say something, but a change of text does not break this
    // test.
    EXPECT_FALSE(FMessages->FMessages[0].empty());
  }
  // The refused requests left no trace in the server's output, so a refusal is not merely a
  // message shown after the change was made.
  EXPECT_EQ(Compter(Lignes(sortie), "PORT_ECOUTE 8080"), 0u);
  EXPECT_EQ(Compter(Lignes(sortie), "LOGIN_ENT ent"), 0u);
  // Unlocked, the same change goes through silently.
  FMessages->FMessages.clear();
  // First use of the password in this test. The changes above were refused without opening a
  // dialog of their own.
  FReponses = {"secret"};
  ASSERT_TRUE(serveur->AuthentifierSuperUtilisateur());
  publication.SetLoginENT("ent");
  EXPECT_EQ(Compter(Lignes(sortie), "LOGIN_ENT ent"), 1u);
  EXPECT_TRUE(FMessages->FMessages.empty());
}

// With no data server chosen the sub-state is ESS_EnRechercheDeServeur, which the general state
// reports as ESA_Arrete. The command stays enabled all the same, and running it leads the user to
// the page where the choice is made.
TEST_F(GestionServeurHttp, ConnectingWithoutAChosenServerShowsTheServerChoice) {
  LancerServeur("CalvaneEssaiA", "24.0.5.17");
  CreerListe();
  TGestionServeurAdministreServeurHttpCalvane* serveur = ConnecteEtLu();
  ASSERT_NE(serveur, nullptr);
  EXPECT_EQ(serveur->GetSousEtatPublication(), ESS_EnRechercheDeServeur);
  EXPECT_EQ(serveur->GetEtat(), ESA_Arrete);
  const TypeEtatCommande commande = serveur->MettreAJourActionConnexion();
  EXPECT_EQ(commande.Libelle, "Se connecter");
  EXPECT_TRUE(commande.Actif);
  std::vector<std::string> pages;
  serveur->SetActiverPage([&](const std::string& APage) {
    pages.push_back(APage);
    return true;
  });
  serveur->ExecuterActionConnexion();
  // One run asks for the page once and shows one message, so the user is told why the page
  // changed.
  EXPECT_EQ(pages, std::vector<std::string>{"CHOIXSERVEUR"});
  EXPECT_EQ(FMessages->FMessages,
            std::vector<std::string>{"Vous devez choisir un serveur avant de se connecter."});
}

TEST_F(GestionServeurHttp, ConnectingToTheChosenServerAsksForTheDataServersPassword) {
  const std::string sortie = LancerServeur("CalvaneEssaiA", "24.0.5.17");
  CreerListe();
  TGestionServeurAdministreServeurHttpCalvane* serveur = ConnecteEtLu();
  ASSERT_NE(serveur, nullptr);
  // The server has no password, so this takes the key without a dialog. The address and the port
  // are set after it, as changes need the unlocked interface.
  ASSERT_TRUE(serveur->AuthentifierSuperUtilisateur());
  const TRef<IServiceASConnexionServeurSecondaire> service =
      serveur->Proxy<IServiceASConnexionServeurSecondaire>();
  ASSERT_TRUE(service);
  // Set through the service and not through the pages, so the cache does not know of them until
  // the refresh that follows.
  service->SetAdresseIpServeur("192.168.1.4");
  service->SetPortTcpServeur("49300");
  serveur->ConnexionServeurSecondaire().Actualiser();
  size_t saisies = 0;
  serveur->ConnexionServeurSecondaire().SetSaisieMotDePasse(
      [&](const std::string&, std::string& AMotDePasse) {
        ++saisies;
        AMotDePasse = "donnees";
        return true;
      });
  bool pageMontree = false;
  // The assignment is also the value returned, so the callback notes the call and answers true in
  // one expression.
  serveur->SetActiverPage([&](const std::string&) { return pageMontree = true; });
  std::vector<uint32_t> attentes;
  // Same role as in the data-server tests: the wait moves the clock, and ten waits of 400 ms cover
  // the 4 s.
  serveur->SetAttenteMessages([&](uint32_t AAttente) {
    attentes.push_back(AAttente);
    FMaintenant += AAttente;
  });
  serveur->ExecuterActionConnexion();
  EXPECT_EQ(saisies, 1u);
  // A refresh every 400 ms for 4 s.
  EXPECT_EQ(attentes, std::vector<uint32_t>(10, 400));
  EXPECT_EQ(Compter(Lignes(sortie), "TCP 1"), 1u);
  // A server is chosen this time, so the command must not send the user to the choice page.
  EXPECT_FALSE(pageMontree);
  // Connecting: the command now interrupts.
  serveur->ConnexionServeurSecondaire().Actualiser();
  EXPECT_EQ(serveur->GetSousEtatPublication(), ESS_EnCoursDeConnexion);
  EXPECT_EQ(serveur->MettreAJourActionConnexion().Libelle, "Interrompre");
  // The same command is run twice: the first run sent "TCP 1" and this one, now labelled
  // "Interrompre", sends "TCP 0".
  serveur->ExecuterActionConnexion();
  EXPECT_EQ(Compter(Lignes(sortie), "TCP 0"), 1u);
  EXPECT_TRUE(FMessages->FMessages.empty());
}

// The wait lets other code run, and that code may free the manager. The loop has to notice this
// before it touches its own members again.
TEST_F(GestionServeurAdministre, TheAcceleratedRefreshEndsWhenItsServerIsFreedDuringAWait) {
  const TRef<IVerrouillageAdministrationAuthentification> verrou(FVerrou.get());
  auto gestion = std::make_unique<TGestionServeurAdministre>("", "{0}", verrou,
                                                             [this] { return FMaintenant; });
  int attentes = 0;
  gestion->SetAttenteMessages([&](uint32_t AAttente) {
    FMaintenant += AAttente;
    // The third wait destroys the manager from inside a call it is still making, at a point where
    // seven of the ten waits would remain.
    if (++attentes == 3) gestion.reset();
  });
  // The unique_ptr is emptied during the call, so the call goes through a plain pointer. That
  // pointer dangles afterwards and must not be used again.
  TGestionServeurAdministre* brut = gestion.get();
  brut->ActualisationAcceleree(4000, 400);
  EXPECT_EQ(attentes, 3);
  EXPECT_EQ(gestion, nullptr);
}

// The wait callback leaves the clock alone, so a loop that relied on elapsed time alone would
// never end.
TEST_F(GestionServeurAdministre, TheAcceleratedRefreshStopsWhenTheClockDoesNotMove) {
  const TRef<IVerrouillageAdministrationAuthentification> verrou(FVerrou.get());
  TGestionServeurAdministre gestion("", "{0}", verrou, [this] { return FMaintenant; });
  int attentes = 0;
  gestion.SetAttenteMessages([&](uint32_t) { ++attentes; });
  gestion.ActualisationAcceleree(4000, 400);
  // 4000 / 400 makes 10 waits with a clock that moves. With this one the loop gives up after one
  // more, 11.
  EXPECT_EQ(attentes, 11);
}

// No server listens on this pipe name. Publishing, changing a setting and refreshing must all come
// back quietly, without a message or an exception.
TEST_F(GestionServeurHttp, WithoutPipeNothingIsCalledNorShown) {
  TGestionServeurAdministreServeurHttpCalvane serveur(
      "calvane-sans-tube", "{00000000-0000-0000-0000-000000000001}", FVerrou, nullptr);
  serveur.PublicationServeurHttp().Publier();
  serveur.PublicationServeurHttp().SetPortEcoute("8080");
  serveur.PublicationServeurHttp().Actualiser();
  // Differs from ESS_NonPublie, which is a state read from a server: here nothing could be read,
  // so neither command is offered.
  EXPECT_EQ(serveur.GetSousEtatPublication(), ESS_Indetermine);
  EXPECT_EQ(serveur.GetEtat(), ESA_Eteint);
  EXPECT_FALSE(serveur.MettreAJourActionConnexion().Actif);
  EXPECT_FALSE(serveur.MettreAJourActionPublication().Actif);
  EXPECT_TRUE(FMessages->FMessages.empty());
}

TEST_F(GestionServeurAdministre, LockingForgetsTheKeyWhileTheLabelsStillRefresh) {
  const std::string sortie = LancerServeur("CalvaneEssaiA", "24.0.5.17");
  CreerListe();
  TGestionServeurAdministre* serveur = Connecte();
  ASSERT_NE(serveur, nullptr);
  ASSERT_TRUE(serveur->AuthentifierSuperUtilisateur());
  // the entry starts from the current labels; cancelled, nothing changes
  std::vector<std::pair<std::string, std::string>> montres;
  bool valider = false;
  // Both arguments carry the current labels in and the typed ones out. They are overwritten even
  // when the entry is cancelled, so the test can check that the manager drops them.
  serveur->SetSaisieLibelles([&](std::string& ANom, std::string& ADescriptif) {
    montres.emplace_back(ANom, ADescriptif);
    ANom = "Lycée";
    ADescriptif = "Salle 12";
    return valider;
  });
  const std::string ancien = serveur->Nom();
  EXPECT_FALSE(serveur->ModifierLibelles());
  EXPECT_EQ(serveur->Nom(), ancien);
  valider = true;
  ASSERT_TRUE(serveur->ModifierLibelles());
  EXPECT_EQ(serveur->Nom(), "Lycée");
  // One record for the cancelled entry and one for the accepted. The second still starts from the
  // old name, since the cancelled text was not kept.
  ASSERT_EQ(montres.size(), 2U);
  EXPECT_EQ(montres[1].first, ancien);
  // From here the key is gone, although the server is still connected and its proxy can still be
  // obtained.
  FVerrou->Verrouiller();
  EXPECT_TRUE(serveur->EstVerrouille());
  const auto service = serveur->Proxy<IServiceAdministrationApplicatifServeur>();
  // Written as a try block because the text of the exception is checked too. If the call returns
  // normally, ADD_FAILURE marks the test as failed.
  try {
    service->AffecterLibelles("Autre", "");
    ADD_FAILURE() << "a locked server took new labels";
  } catch (const Exception& erreur) {
    EXPECT_STREQ(erreur.what(), "Clé de chiffrement non définie.");
  }
  std::string nom, descriptif;
  // Reading needs no key. The name is still the one set before locking, so the refused "Autre" was
  // not applied.
  service->GetLibelles(nom, descriptif);
  EXPECT_EQ(nom, "Lycée");
  // The last thing the server recorded is this read.
  EXPECT_EQ(Lignes(sortie).back(), "LIBELLES");
}

TEST_F(GestionServeurAdministre, AServerWithoutPipeStaysOffSilentlyAndIsTriedAgainAfter4000Ms) {
  // The pipe's name, from a first run of the server.
  LancerServeur("CalvaneEssaiA", "24.0.5.17");
  CreerListe();
  // The name is taken from a real manager, so the test does not depend on how it is composed.
  const std::string tube = FServeurs->GetServeurs().front()->NomTubeNomme();
  // The manager is let go before its server is ended. The process is then taken off FProcessus, so
  // the destructor does not end it a second time.
  FServeurs->Vider();
  TerminerProgramme(FProcessus.back());
  FProcessus.pop_back();

  TGestionServeurAdministre serveur(
      tube, "{G}", TRef<IVerrouillageAdministrationAuthentification>(FVerrou.get()),
      [this] { return FMaintenant; });
  EXPECT_EQ(serveur.GetEtat(), ESA_Eteint);
  // The same identifier gives the same pipe name, so the manager below can reach this new run with
  // the name it was built with.
  LancerServeur("CalvaneEssaiA", "24.0.5.17");
  // The clock goes from 1000 to 5000. Exactly 4000 ms after the first try the idle pass must not
  // try again; one millisecond more, at 5001, it does.
  FMaintenant += 4000;
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_FALSE(serveur.Lance());
  FMaintenant += 1;
  TServicesApplication::Invoquer(dsiIdle);
  EXPECT_TRUE(serveur.Lance());
  // The state is waited for by pumping events, as leaving ESA_Eteint may come later than the
  // attempt itself.
  EXPECT_TRUE(FEnv.Pomper([&] { return serveur.GetEtat() != ESA_Eteint; }));
  EXPECT_TRUE(FMessages->FMessages.empty());
}

// Why a server cannot be reached, when it is not only off: the run folder, or what lies where its
// socket should be, with the path and the step.
struct TCasErreurConnexion {
  const char* Nom;
  // A plain function pointer, which the lambdas of the cases convert to because they capture
  // nothing. It receives the run folder and the socket path and sets up the obstacle.
  void (*Preparer)(const std::string& ADossierExecution, const std::string& ASocket);
  // The start and the end of what the manager tells; both empty: nothing.
  const char* Debut;
  const char* Fin;
};

class ErreurConnexion : public GestionServeurAdministre,
                        public testing::WithParamInterface<TCasErreurConnexion> {};

TEST_P(ErreurConnexion, ItIsToldWithThePathAndTheStepOnlyWhenTheServerIsNotSimplyOff) {
  const std::string tube = "\\\\.\\pipe\\QuelmSorbalint\\Essai\\Injoignable";
  const std::string dossier = FEnv.Dossier() + "/run";
  // The obstacle must be in place before the manager tries to connect.
  GetParam().Preparer(dossier, CheminSocketTube(tube));
  TGestionServeurAdministre serveur(
      tube, "{G}", TRef<IVerrouillageAdministrationAuthentification>(FVerrou.get()),
      [this] { return FMaintenant; });
  // Tries at once, without an idle pass or a move of the clock.
  serveur.TenterConnexionSiNecessaire();
  EXPECT_EQ(serveur.GetEtat(), ESA_Eteint);
  std::string debut = GetParam().Debut, fin = GetParam().Fin;
  // The paths are known only at run time, so the cases write DOSSIER and SOCKET in their place.
  // The first occurrence of each word, 7 and 6 letters long, is replaced by the real path in both
  // texts.
  for (std::string* texte : {&debut, &fin}) {
    if (const size_t place = texte->find("DOSSIER"); place != std::string::npos)
      texte->replace(place, 7, dossier);
    if (const size_t place = texte->find("SOCKET"); place != std::string::npos)
      texte->replace(place, 6, CheminSocketTube(tube));
  }
  const std::string erreur = serveur.ErreurConnexion();
  EXPECT_EQ(erreur.substr(0, debut.size()), debut) << erreur;
  // Must stop the test if it fails: the subtraction below is unsigned, so a text shorter than the
  // expected end would wrap and make substr throw.
  ASSERT_GE(erreur.size(), fin.size()) << erreur;
  EXPECT_EQ(erreur.substr(erreur.size() - fin.size()), fin) << erreur;
  // An empty start and an empty end match any text, so a server that is simply off needs this
  // exact comparison.
  if (debut.empty() && fin.empty()) EXPECT_EQ(erreur, "");
  // Nothing pops up for it.
  EXPECT_TRUE(FMessages->FMessages.empty());
}

// The texts checked stop where the system's part begins: for a file in place of the socket, the
// start ends at "0x", so neither the code nor its wording is fixed. With the run folder ready but
// no socket in it, the server counts as off and nothing is told.
INSTANTIATE_TEST_SUITE_P(
    Cas, ErreurConnexion,
    testing::Values(
        TCasErreurConnexion{
            "ServeurEteint",
            [](const std::string&, const std::string&) { PreparerDossierExecution(); }, "", ""},
        TCasErreurConnexion{"FichierALaPlaceDeLaSocket",
                            [](const std::string&, const std::string& ASocket) {
                              PreparerDossierExecution();
                              std::ofstream(ASocket) << "x";
                            },
                            "Communication impossible (0x", " (connexion à la socket « SOCKET »)"},
        TCasErreurConnexion{"DossierOuvertAuxAutres",
                            [](const std::string& ADossier, const std::string&) {
                              // The folder is made by hand and then opened: 0755 lets the group
                              // and others read and enter it, which is enough to have it refused.
                              // Setting the mode explicitly makes the result independent of the
                              // umask.
                              std::filesystem::create_directories(ADossier);
                              std::filesystem::permissions(ADossier, std::filesystem::perms(0755));
                            },
                            "Dossier d'exécution « DOSSIER » inutilisable (0x00000001) : ",
                            "il doit être privé à l'utilisateur"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// A progress window that records what it is told.
class TProgressionEnregistree : public TObjetInterfacable, public virtual IProgression {
  CALVANE_INTERFACES(TObjetInterfacable, IProgression)

 public:
  explicit TProgressionEnregistree(std::string ACaption) : Caption(std::move(ACaption)) {}
  bool GetInterrompu() override { return false; }
  void SetChangeTitre(const std::string& ATexte) override { Titre = ATexte; }
  void SetTexteInfo(const std::string& ATexte) override { Info = ATexte; }
  uint32_t GetValeur() override { return Valeur; }
  void SetValeur(uint32_t AValeur) override { Valeur = AValeur; }
  uint32_t GetValeurMin() override { return ValeurMin; }
  void SetValeurMin(uint32_t AValeurMin) override { ValeurMin = AValeurMin; }
  uint32_t GetValeurMax() override { return ValeurMax; }
  void SetValeurMax(uint32_t AValeurMax) override { ValeurMax = AValeurMax; }
  // Adds to the current value without limiting it to ValeurMax, so a test sees exactly what was
  // sent.
  void Progresser(uint32_t AVariation) override { Valeur += AVariation; }
  void SetOptions(TQSPatienceOptions AOptions) override { Options = AOptions; }
  TQSPatienceOptions GetOptions() override { return Options; }
  bool GetVisible() override { return Visible; }
  void Afficher() override { Visible = true; }
  void Masquer() override { Visible = false; }

  std::string Caption, Titre, Info;
  uint32_t Valeur = 0, ValeurMin = 0, ValeurMax = 100;
  TQSPatienceOptions Options;
  bool Visible = false;
};

// The two identifiers differ in their last digit alone, so a lookup that compared less than the
// whole would confuse them.
const TGUID KProgressionA = TGUID::Depuis("{7A1C0E52-3B64-4F0D-9E21-5C8B7D6A4F10}");
const TGUID KProgressionB = TGUID::Depuis("{7A1C0E52-3B64-4F0D-9E21-5C8B7D6A4F11}");

// Visible is the expected result; the two flags before it are the conditions it depends on.
struct TCasAffichageProgression {
  const char* Nom;
  bool ActualisationActive;
  bool FenetreReduite;
  bool Visible;
};

class AffichageProgression : public ::testing::TestWithParam<TCasAffichageProgression> {};

// A progress window shows only over a program that follows the server and is not minimised.
TEST_P(AffichageProgression, ShowsOnlyWhileTheServerIsFollowedAndTheWindowIsNotMinimised) {
  const TCasAffichageProgression& cas = GetParam();
  TGestionServeurAdministre serveur("", "{G}", nullptr, [] { return 1000u; });
  // Holds a reference to each window made, so that it can be examined independently of what the
  // manager keeps.
  std::vector<TRef<TProgressionEnregistree>> faites;
  serveur.SetCreationProgression([&faites](const std::string& ACaption, TQSPatienceOptions) {
    faites.push_back(Creer<TProgressionEnregistree>(ACaption));
    return TRef<IProgression>(faites.back().get());
  });
  serveur.SetFenetreReduite([&cas] { return cas.FenetreReduite; });
  serveur.SetActualisationActive(cas.ActualisationActive);
  INotificationsProgression& notifications = *serveur.NotificationsProgression();
  notifications.Instancier(KProgressionA, "Sauvegarde", TQSPatienceOptions{QSPOInfinie});
  notifications.Afficher(KProgressionA);
  // The window is made in every case, even when it must stay hidden; the conditions bear on
  // showing it, not on creating it.
  ASSERT_EQ(faites.size(), 1u);
  EXPECT_EQ(faites[0]->Caption, "Sauvegarde");
  EXPECT_EQ(faites[0]->Visible, cas.Visible);
  EXPECT_EQ(serveur.AuMoinsUneProgressionEstVisible(), cas.Visible);
  serveur.SetActualisationActive(false);
}

// Against "Suivi", each other case changes one flag, and either change is enough to keep the
// window hidden.
INSTANTIATE_TEST_SUITE_P(Cas, AffichageProgression,
                         ::testing::Values(TCasAffichageProgression{"Suivi", true, false, true},
                                           TCasAffichageProgression{"SansActualisation", false,
                                                                    false, false},
                                           TCasAffichageProgression{"Reduite", true, true, false}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(NotificationsProgression, EachGoesToTheWindowOfItsIdentifierAndAnUnknownOneIsIgnored) {
  TGestionServeurAdministre serveur("", "{G}", nullptr, [] { return 1000u; });
  std::vector<TRef<TProgressionEnregistree>> faites;
  serveur.SetCreationProgression([&faites](const std::string& ACaption, TQSPatienceOptions) {
    faites.push_back(Creer<TProgressionEnregistree>(ACaption));
    return TRef<IProgression>(faites.back().get());
  });
  serveur.SetActualisationActive(true);
  INotificationsProgression& notifications = *serveur.NotificationsProgression();
  // Never made: nothing is made nor raised.
  notifications.Afficher(KProgressionB);
  notifications.SetValeur(KProgressionB, 5);
  notifications.Masquer(KProgressionB);
  notifications.Liberer(KProgressionB);
  // Shows that the calls above did not make a window on demand: Instancier is what creates one.
  EXPECT_TRUE(faites.empty());

  notifications.Instancier(KProgressionA, "Import", {});
  notifications.SetChangeTitre(KProgressionA, "Import des élèves");
  notifications.SetTexteInfo(KProgressionA, "Classe 2nde A");
  notifications.SetValeurMin(KProgressionA, 10);
  notifications.SetValeurMax(KProgressionA, 40);
  notifications.SetValeur(KProgressionA, 12);
  notifications.Progresser(KProgressionA, 3);
  notifications.SetOptions(KProgressionA, TQSPatienceOptions{QSPOAvecInterruption});
  notifications.Afficher(KProgressionA);
  ASSERT_EQ(faites.size(), 1u);
  const TProgressionEnregistree& premiere = *faites[0];
  EXPECT_EQ(premiere.Titre, "Import des élèves");
  EXPECT_EQ(premiere.Info, "Classe 2nde A");
  EXPECT_EQ(premiere.ValeurMin, 10u);
  EXPECT_EQ(premiere.ValeurMax, 40u);
  // 12 set, then 3 added by Progresser.
  EXPECT_EQ(premiere.Valeur, 15u);
  EXPECT_EQ(premiere.Options, TQSPatienceOptions{QSPOAvecInterruption});
  EXPECT_TRUE(premiere.Visible);
  notifications.Masquer(KProgressionA);
  EXPECT_FALSE(premiere.Visible);

  // One of the same identifier replaces it; freed, the identifier is unknown again.
  notifications.Instancier(KProgressionA, "Export", {});
  // Instancier makes a second window although the identifier is in use, and from then on calls go
  // to that one.
  ASSERT_EQ(faites.size(), 2u);
  TRef<IProgression> trouvee;
  ASSERT_TRUE(serveur.TryGetProgression(KProgressionA, trouvee));
  // The cast gives the address of the interface part of the object, the one held by trouvee, so
  // that like is compared with like.
  EXPECT_EQ(trouvee.get(), static_cast<IProgression*>(faites[1].get()));
  notifications.Afficher(KProgressionA);
  EXPECT_TRUE(serveur.AuMoinsUneProgressionEstVisible());
  // A lost connection hides them.
  serveur.SurDeconnexion();
  EXPECT_FALSE(faites[1]->Visible);
  notifications.Liberer(KProgressionA);
  EXPECT_FALSE(serveur.TryGetProgression(KProgressionA, trouvee));
  notifications.SetValeur(KProgressionA, 30);
  // The value 30 sent after the release did not arrive: the window is kept alive by the test but
  // is no longer known to the manager.
  EXPECT_EQ(faites[1]->Valeur, 0u);
}

// The far end of a call, which is never asked to interrupt here.
class TInterlocuteurAppel : public TInterlocuteur,
                            public virtual IInterlocuteurDistantServiceCommunication {
  CALVANE_CLASSE(TInterlocuteurAppel, TInterlocuteur)
  CALVANE_INTERFACES(TInterlocuteur, IInterlocuteurDistantServiceCommunication)

 public:
  TInterlocuteurAppel() : TInterlocuteur(1) {}
  void InvoquerADistance(const TGUID&, const TGUID&, int32_t, TOctets&, TOctets&, uint32_t, bool,
                         TOctets&) override {}
  // Counted so that the test can show that the wait window did not interrupt the call.
  void InterrompreAppelSynchrone(int32_t, const std::string&) override { ++Interruptions; }

  int Interruptions = 0;
};

// Duree is how long the call has been pending, in milliseconds, when it is checked, and Patience
// whether a wait window must then be open.
struct TCasPatienceAppel {
  const char* Nom;
  uint32_t Duree;
  bool ProgressionVisible;
  bool Patience;
};

class PatienceAppelSynchrone : public ::testing::TestWithParam<TCasPatienceAppel> {
 protected:
  TEnvironnementCanal FEnv;
};

// A synchronous call to the server that lasts more than a second shows a wait window that
// cannot be interrupted, gone with the answer; none over one of the server's own windows.
TEST_P(PatienceAppelSynchrone, ACallPendingMoreThanASecondShowsAWaitWindowUntilItsAnswer) {
  const TCasPatienceAppel& cas = GetParam();
  // This is 512 below the wrap to zero. After 1500 ms the clock reads 988, smaller than at the
  // start, and unsigned subtraction still gives 1500. The shortest case, 900 ms, goes past the
  // wrap too.
  uint32_t maintenant = 0xFFFFFE00u;  // the count wraps during the call
  TGestionServeurAdministre serveur("CalvaneInjoignable", "{G}", nullptr,
                                    [&maintenant] { return maintenant; });
  std::vector<TRef<TProgressionEnregistree>> faites;
  serveur.SetCreationProgression(
      [&faites](const std::string& ACaption, TQSPatienceOptions AOptions) {
        faites.push_back(Creer<TProgressionEnregistree>(ACaption));
        // The recorder does not take options at construction, so they are stored here to be
        // compared below.
        faites.back()->Options = AOptions;
        return TRef<IProgression>(faites.back().get());
      });
  serveur.SetActualisationActive(true);
  if (cas.ProgressionVisible) {
    serveur.NotificationsProgression()->Instancier(KProgressionA, "Sauvegarde", {});
    serveur.NotificationsProgression()->Afficher(KProgressionA);
  }
  // Taken after the progress window of the case, if there is one, so that the difference counts
  // wait windows alone.
  const size_t avant = faites.size();
  ASSERT_TRUE(serveur.AbonneInterlocuteur());
  ASSERT_NE(serveur.PatienceAppelsSynchrones(), nullptr);
  const TRef<TInterlocuteurAppel> appel = Creer<TInterlocuteurAppel>();
  const TRef<IInterlocuteur> interlocuteur(appel.get());
  // The number 7 identifies the call and must be the same at its end, or the call would stay
  // counted as pending.
  serveur.AbonneInterlocuteur()->SurDebutAttenteAppelSynchrone(interlocuteur, 7);
  maintenant += cas.Duree;
  // The check is called by hand after moving the clock, so the test does not depend on a timer.
  serveur.PatienceAppelsSynchrones()->Verifier();
  ASSERT_EQ(faites.size() - avant, cas.Patience ? 1u : 0u);
  if (cas.Patience) {
    const TProgressionEnregistree& patience = *faites.back();
    EXPECT_TRUE(patience.Visible);
    // An exact comparison: QSPOInfinie and nothing else, hence no QSPOAvecInterruption that would
    // let the user stop the call.
    EXPECT_EQ(patience.Options, TQSPatienceOptions{QSPOInfinie});
  }
  serveur.AbonneInterlocuteur()->SurFinAttenteAppelSynchrone(interlocuteur, 7);
  EXPECT_EQ(serveur.PatienceAppelsSynchrones()->NombreAppelsEnCours(), 0u);
  if (cas.Patience) EXPECT_FALSE(faites.back()->Visible);
  EXPECT_EQ(appel->Interruptions, 0);
  serveur.SetActualisationActive(false);
}

// At exactly 1000 ms nothing is shown, so the limit is strict. SousUneProgression lasts as long as
// Long, but one of the server's progress windows is already visible.
INSTANTIATE_TEST_SUITE_P(Cas, PatienceAppelSynchrone,
                         ::testing::Values(TCasPatienceAppel{"Court", 900, false, false},
                                           TCasPatienceAppel{"UneSeconde", 1000, false, false},
                                           TCasPatienceAppel{"Long", 1500, false, true},
                                           TCasPatienceAppel{"SousUneProgression", 1500, true,
                                                             false}),
                         [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// End to end: what the server pushes opens the skinned wait window, and its stop for an update
// ends the program.
TEST_F(GestionServeurAdministre,
       TheServersProgressShowsInAWaitWindowAndItsStopForUpdateEndsTheProgram) {
  // The wait window is a real Qt widget here, and Qt needs its application object before the first
  // widget is made.
  essai::AssurerApplicationAdmin();
  const std::string ordres = FEnv.Dossier() + "/ordres.txt";
  // Creates the file empty before the server is given its path; orders are appended to it later.
  std::ofstream(ordres).close();
  LancerServeur("CalvaneEssaiA", "24.0.5.17", {}, {"--ordres", ordres});
  CreerListe();
  TGestionServeurAdministre* serveur = Connecte();
  ASSERT_NE(serveur, nullptr);
  int arrets = 0;
  serveur->SetSurArretPourMiseAJour([&arrets] { ++arrets; });
  // The stream is a temporary, closed at the end of the statement, so the whole line is written
  // out before the test starts pumping.
  std::ofstream(ordres, std::ios::app)
      << "PROGRESSION " << KProgressionA.Texte() << " Sauvegarde de la base\n";
  TRef<IProgression> progression;
  // The window exists only after the order has gone from the file to the server and back to the
  // manager. The condition fetches it again on each pass and waits until it is visible.
  ASSERT_TRUE(FEnv.Pomper([&] {
    return serveur->TryGetProgression(KProgressionA, progression) && progression->GetVisible();
  }));
  const TRef<IFichePatienceVcl> fiche = Interroger<IFichePatienceVcl>(progression);
  ASSERT_TRUE(fiche);
  EXPECT_EQ(fiche->Fiche()->LibelleTitre()->text(), "Sauvegarde de la base");
  essai::GarderCaptureAdmin(fiche->Fiche(), "progression");
  std::ofstream(ordres, std::ios::app) << "ARRET_MAJ\n";
  EXPECT_TRUE(FEnv.Pomper([&] { return arrets == 1; }));
  // The test still holds a reference to the window, so it can check that emptying the list hid it.
  FServeurs->Vider();
  EXPECT_FALSE(progression->GetVisible());
}

// A change of the program's proxy settings reaches each connected server.
TEST_F(GestionServeurAdministre, AChangeOfTheProgramsProxySettingsGoesToTheServer) {
  const std::string sortie = LancerServeur("CalvaneEssaiA", "24.0.5.17");
  CreerListe();
  TGestionServeurAdministre* serveur = Connecte();
  ASSERT_NE(serveur, nullptr);
  // The settings passed are the ones already in force, so it is the reset itself that is
  // announced, not a difference in values.
  TSingletonSessionWinHttp::Reinitialiser(TSingletonSessionWinHttp::InfoProxy());
  const auto appele = [&] {
    const std::vector<std::string> lignes = Lignes(sortie);
    return std::find(lignes.begin(), lignes.end(), "WINHTTP") != lignes.end();
  };
  // The call reaches the server while events are pumped, so the file is read again on each pass
  // until the line appears.
  EXPECT_TRUE(FEnv.Pomper(appele));
  // Freed, the manager hears of it no more.
  FServeurs->Vider();
  // Announces the reset once more when no manager is left; a subscription that outlived its
  // manager would be called here.
  EXPECT_NO_THROW(TSingletonSessionWinHttp::Reinitialiser(TSingletonSessionWinHttp::InfoProxy()));
}

}  // namespace
}  // namespace calvane
