// The server program, as it starts, reaches the data server whose address and port it keeps,
// logs in there and tells the administrators when it cannot.

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include "application/connexion/EtatsConnexionClientQuelm.h"
#include "application/connexion/MachineAEtatsServeurHttp.h"
#include "application/messages/NotifieurMessagesServeur.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/serveur/ApplicationServeurHttp.h"
#include "application/tests/serveur/ApplicationSansConsoleEssai.h"
#include "application/tests/serveur/EnvironnementEssai.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/commun/CustomJournal.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/ProgrammeEnfant.h"
#include "shared/application/InformationApplication.h"

namespace calvane {
namespace {

// What the administration programs would be shown.
class TAdministrateurConnexionEssai : public TObjetInterfacable,
                                      public virtual INotificationMessagesServeur {
  CALVANE_CLASSE(TAdministrateurConnexionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotificationMessagesServeur)

 public:
  // Title and text are joined as "title|text" and kept in order of arrival. The test relies on
  // whether the list is empty and prints its contents when the login check fails.
  void SurAjoutMessage(const std::string& AMessage, const std::string& ATitre) override {
    Vus.push_back(ATitre + "|" + AMessage);
  }
  std::vector<std::string> Vus;
};

struct TCasConnexion {
  const char* Nom;
  // Empty: the server's own version.
  std::string VersionServeurDonnees;
  // Expected outcome, which also decides the message check: true requires that no message was
  // received, false requires at least one.
  bool Logue;
};

class ConnexionApplicationServeurHttpTest : public ::testing::TestWithParam<TCasConnexion> {};

TEST_P(ConnexionApplicationServeurHttpTest, AStoredAddressIsReachedDirectly) {
  const TCasConnexion& cas = GetParam();
  // The environment is set up before the units are registered and the application is built.
  essai::TEnvironnementServeur environnement("serveur-connexion");
  // What the program registers before it builds its application.
  EnregistrerUnitesServeur();
  TBouclePrincipale boucle;
  auto application = CreerPossede<essai::TApplicationSansConsole>(
      &boucle, TLigneDeCommande({"/opt/ServeurHttpCalvane"}));
  application->CreerObjets();
  // An empty version in the case is replaced by the one this program reports, so both sides agree
  // without a number written in the test.
  const std::string version =
      cas.VersionServeurDonnees.empty()
          ? TSingletonDictionnaireExtensions::Extension<IInformationApplication>()
                ->Version()
                .EnChaine()
          : cas.VersionServeurDonnees;
  TProgrammeEnfant donnees = LancerProgramme(CALVANE_SERVEUR_DONNEES_ESSAI, {"--version", version},
                                             std::chrono::seconds(120));
  const TFinProgrammeEnfant fin(donnees);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. For
  // "PORT 4912", substr(5) below then yields "4912".
  ASSERT_EQ(donnees.PremiereLigne.rfind("PORT ", 0), 0u) << donnees.PremiereLigne << donnees.Echec;
  TRef<IParametresConnexionServiceNTClient> parametres =
      TSingletonDictionnaireExtensions::Extension<IParametresConnexionServiceNTClient>();
  ASSERT_TRUE(parametres);
  parametres->SetAdresse("127.0.0.1");
  parametres->SetPort(donnees.PremiereLigne.substr(5));
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("Secret");
  parametres->SetMotDePasse(motDePasse);
  TRef<TAdministrateurConnexionEssai> administrateur = Creer<TAdministrateurConnexionEssai>();
  // Subscribed before Demarrer, so that a message sent during start-up is not missed.
  TSingletonDictionnaireExtensions::Extension<INotifieurMessagesServeur>()
      ->MulticastMessages()
      ->Abonner(Interroger<IInterface>(administrateur));
  application->Demarrer();
  auto* machine = dynamic_cast<TMachineAEtatsServeurHttp*>(
      TSingletonDictionnaireExtensions::Extension<IMachineAEtatsClientQuelm>().get());
  ASSERT_NE(machine, nullptr);
  // There may be no current state yet, hence the null test. States derived from TEtatLogue count
  // as logged in too.
  const auto logue = [&] {
    return machine->EtatCourant() &&
           machine->EtatCourant()->Classe().HeriteDe(TEtatLogue::ClasseStatique());
  };
  // Either outcome ends the wait, so a refusal does not have to run into the time limit.
  const auto fini = [&] { return logue() || !administrateur->Vus.empty(); };
  bool echu = false;
  // Bounds the wait at 20 seconds. If neither outcome occurs, both cases still fail: the first on
  // the login check, the second because no message arrived.
  const auto minuterie =
      boucle.DemarrerMinuterie(std::chrono::seconds(20), false, [&] { echu = true; });
  while (!fini() && !echu) boucle.TraiterUnMessage();
  boucle.ArreterMinuterie(minuterie);
  EXPECT_EQ(logue(), cas.Logue) << testing::PrintToString(administrateur->Vus);
  // A refusal reaches the administrators.
  EXPECT_EQ(administrateur->Vus.empty(), cas.Logue);
  application->Arreter();
  // The connection's events are traced in the application journal.
  TCustomJournal::ViderJournaux();
  // The journals are flushed just before, otherwise recent lines could be absent from the file.
  // The path is asked of the application before LibererObjets.
  std::ifstream journal(application->JournalApplication()->GetNomFichierCourant());
  const std::string texte((std::istreambuf_iterator<char>(journal)), {});
  // Expected in both cases: even with another version the connection itself is made, and only the
  // login fails.
  EXPECT_NE(texte.find("Connecté au serveur"), std::string::npos) << texte;
  application->LibererObjets();
  TerminerProgramme(donnees);
}

INSTANTIATE_TEST_SUITE_P(Cas, ConnexionApplicationServeurHttpTest,
                         ::testing::Values(TCasConnexion{"same version", "", true},
                                           TCasConnexion{"another version", "1.2.3.4", false}));

}  // namespace
}  // namespace calvane
