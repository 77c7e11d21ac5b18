/*
 * Runs a TGestionServeurHttpEspaces through start, refusal and stop, and checks its journal page
 * and saved settings, with real sockets on the local address. A test subclass records what the
 * manager reports through its protected hooks, while the fixture supplies a temporary folder, an
 * event loop installed as the application's services, and publication parameters that a test may
 * edit between two starts. A later fixture adds HTTPS by pointing the machine's certificate and
 * HTTP configuration data into that folder. Both fixtures undo their process-wide settings in
 * TearDown, so the order of the steps there matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "foundation/formatage/XmlUtilitaire.h"
#include "foundation/texte/Hexa.h"
#include "http/espaces/ImplServeurHttpEspaces.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/PersistanceMemoire.h"
#include "platform/httpapi/ClientHttpSimple.h"
#include "platform/reseau/ServeurTcp.h"
#include "shared/internet/Certificat.h"
#include "shared/systeme/AdminConfigHttp.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Hands out a copy of the public Parametres at each call, so a test can change the field between
// two calls of Demarrer and the manager sees the new values when it asks again.
class TParametresEssai : public TObjetInterfacable,
                         public virtual IParametresPublicationServeurHttp {
  CALVANE_INTERFACES(TObjetInterfacable, IParametresPublicationServeurHttp)

 public:
  TypeParametresPublicationHttp GetParametres() override { return Parametres; }
  TypeParametresPublicationHttp Parametres;
};

using TStockageEssai = TPersistanceMemoire;

// Replaces the three hooks that the start goes through, so that a test can provoke a refusal and
// count what was reached without real files or a real analysis.
class TGestionEssai : public TGestionServeurHttpEspaces {
 public:
  using TGestionServeurHttpEspaces::TGestionServeurHttpEspaces;
  std::vector<std::string> Erreurs;
  // Empty means that the files are correct; any other text makes FichiersIncorrects answer true
  // and becomes the message reported.
  std::string Incorrects;
  int Analyses = 0;

 protected:
  void SignalerErreurPublication(const std::string& ATexte1, const std::string& ATexte2) override {
    // Both texts are kept in one string, joined by " | ", which is why the expected errors below
    // contain that separator.
    Erreurs.push_back(ATexte1 + " | " + ATexte2);
  }
  bool FichiersIncorrects(std::string& AMessage) override {
    AMessage = Incorrects;
    return !Incorrects.empty();
  }
  void DemarrerAnalyse() override { ++Analyses; }
};

class GestionServeurHttpEspacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder's name, so tests of different names running at the
    // same time do not share files.
    FDossier = fs::temp_directory_path() /
               ("espaces_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(FDossier);
    FParametres = Creer<TParametresEssai>();
    // The services keep a pointer to a member of this fixture, so TearDown has to withdraw it
    // before the fixture is destroyed.
    TServicesApplication::Installer(&FBoucle);
  }
  void TearDown() override {
    TServicesApplication::Installer(nullptr);
    // With an error code, remove_all reports a failure there instead of throwing, so a folder that
    // cannot be deleted does not fail the test.
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }
  // ABrisquel chooses the server behind the manager: true gives one reached by ServeurBrisquel(),
  // false one reached by ServeurConnexion(), with ServeurBrisquel() then null. The slash is added
  // because the folder is passed as text and FDossier does not end with one.
  TRef<TGestionEssai> Gestion(TRef<TStockageEssai> AStockage, bool ABrisquel = true) {
    return Creer<TGestionEssai>(AStockage, FDossier.string() + "/", FParametres, ABrisquel,
                                &FBoucle);
  }
  fs::path FDossier;
  TBouclePrincipale FBoucle;
  TRef<TParametresEssai> FParametres;
};

// The reply text of the journals' page to a browser of the machine.
std::string PageJournauxEspaces(TTraitementRequeteConsultationJournalHttp& APage,
                                const std::string& ACible) {
  TRequeteEssai requete;
  requete.Cible = ACible;
  // The local address is in the list of allowed addresses even when remote consultation is off, so
  // the page answers without further setup.
  requete.AdresseDistante = "127.0.0.1";
  TRef<TEchangeConnexionHttp> echange = EchangeEssai(requete);
  echange->SetCodeReponse(200, "OK");
  APage.VerifierEtComposerReponse(*echange);
  TStream* flux = echange->GetFluxReponse();
  // A reply without a stream reads as an empty text, which makes the searches of the callers fail
  // cleanly instead of dereferencing null.
  if (!flux) return {};
  std::string texte(static_cast<size_t>(flux->Size()), '\0');
  // Composing the reply may leave the position at the end of the stream, so it is rewound before
  // the whole size is read.
  flux->SetPosition(0);
  if (!texte.empty()) flux->ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  return texte;
}

TEST(PrefixeUrlEspaces, SchemeHostAndPath) {
  struct Cas {
    TypeParametresPublicationHttp Parametres;
    const char* Prefixe;
  };
  const Cas cas[] = {
      {{false, "80", "", ""}, "http://+:80/"},
      {{false, "8080", "calvane", "0.0.0.0"}, "http://+:8080/calvane/"},
      {{true, "443", "/calvane", "192.0.2.5"}, "https://192.0.2.5:443/calvane/"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TGestionServeurHttpEspaces::PrefixeUrl(c.Parametres), c.Prefixe);
}

TEST_F(GestionServeurHttpEspacesTest, PortInUseIsReportedAndLeavesItUnpublished) {
  TServeurTcp occupant(FBoucle.Poste(), {});
  // Port 0 lets the system pick a free port, which is read back with Port(); the test therefore
  // depends on no fixed number.
  occupant.Demarrer("127.0.0.1", 0);
  FParametres->Parametres = {false, std::to_string(occupant.Port()), "calvane", "127.0.0.1"};
  auto gestion = Gestion(Creer<TStockageEssai>("<ROOT/>"));
  gestion->Demarrer();
  EXPECT_FALSE(gestion->EstPublie());
  ASSERT_EQ(gestion->Erreurs.size(), 1u);
  EXPECT_EQ(gestion->Erreurs[0],
            "Le port http " + std::to_string(occupant.Port()) +
                " est utilisé par une autre application. | Vous pouvez modifier le port "
                "http à partir de l'onglet Paramètres de publication.");
  occupant.Arreter();
  // The same manager is started again after its failure: a refused start must leave it able to
  // publish once the parameters are usable.
  FParametres->Parametres.Port = "0";
  gestion->Demarrer();
  EXPECT_TRUE(gestion->EstPublie());
  // The configured port is 0, so a listening port other than 0 shows that the server really bound
  // one; it goes back to 0 after the stop.
  EXPECT_NE(gestion->ServeurBrisquel()->PortEcoute(), 0);
  EXPECT_EQ(gestion->ServeurBrisquel()->Racine, "/calvane");
  gestion->Arreter();
  EXPECT_FALSE(gestion->EstPublie());
  EXPECT_EQ(gestion->ServeurBrisquel()->PortEcoute(), 0);
}

// The listener cannot bind a port that another program holds: the start fails at once, and
// the next pumps report nothing more.
TEST_F(GestionServeurHttpEspacesTest, HttpServiceServerOnAHeldPortFailsTheStart) {
  TServeurTcp occupant(FBoucle.Poste(), {});
  occupant.Demarrer("127.0.0.1", 0);
  FParametres->Parametres = {false, std::to_string(occupant.Port()), "calvane", "127.0.0.1"};
  auto gestion = Gestion(Creer<TStockageEssai>("<ROOT/>"), false);
  std::vector<std::string> rapportees;
  // Subscribed before the start, so that an exception raised during Demarrer would be caught as
  // well as one raised later by the loop.
  gestion->ServeurConnexion()->AjouterSurException(
      [&](const std::string& AMessage) { rapportees.push_back(AMessage); });
  gestion->Demarrer();
  EXPECT_FALSE(gestion->EstPublie());
  EXPECT_FALSE(gestion->ServeurConnexion()->GetActif());
  EXPECT_EQ(gestion->Erreurs, std::vector<std::string>{"Publication impossible | Impossible de "
                                                       "démarrer le ServeurHttp"});
  // Twenty rounds of loop events and idle notifications give a delayed report the occasion to
  // appear before the list is checked to be empty.
  for (int passe = 0; passe < 20; ++passe) {
    FBoucle.TraiterUnEvenement(false);
    TServicesApplication::Invoquer(dsiIdle);
  }
  EXPECT_EQ(rapportees, std::vector<std::string>{});
  // The parameters still name the same port; only its holder has gone, so this start succeeds
  // without a new manager.
  occupant.Arreter();
  gestion->Demarrer();
  EXPECT_TRUE(gestion->EstPublie());
  gestion->Arreter();
}

TEST_F(GestionServeurHttpEspacesTest, HttpServiceServerStartsOnce) {
  FParametres->Parametres = {false, "0", "calvane", "127.0.0.1"};
  auto gestion = Gestion(Creer<TStockageEssai>("<ROOT/>"), false);
  ASSERT_NE(gestion->ServeurConnexion(), nullptr);
  EXPECT_EQ(gestion->ServeurBrisquel(), nullptr);
  gestion->Demarrer();
  EXPECT_TRUE(gestion->EstPublie());
  // The prefix keeps the configured port 0, not the port actually listened on, and ends with a
  // slash that Racine does not have.
  EXPECT_EQ(gestion->ServeurConnexion()->PrefixeUrl(), "http://127.0.0.1:0/calvane/");
  EXPECT_EQ(gestion->ServeurConnexion()->Racine, "/calvane");
  // Starting while already published is accepted and keeps the publication, but the analysis hook
  // is called again, hence a count of 2.
  gestion->Demarrer();
  EXPECT_TRUE(gestion->EstPublie());
  EXPECT_EQ(gestion->Analyses, 2);
  gestion->Arreter();
  EXPECT_FALSE(gestion->EstPublie());
  EXPECT_FALSE(gestion->ServeurConnexion()->GetActif());
}

// The file check comes before the analysis and the listening: with a message in Incorrects, the
// start reports it, leaves Analyses at 0 and publishes nothing.
TEST_F(GestionServeurHttpEspacesTest, IncorrectFilesStopTheStartEarly) {
  auto gestion = Gestion(Creer<TStockageEssai>("<ROOT/>"));
  gestion->Incorrects = "fichier.js altéré";
  gestion->Demarrer();
  EXPECT_FALSE(gestion->EstPublie());
  EXPECT_EQ(gestion->Analyses, 0);
  EXPECT_EQ(gestion->Erreurs,
            std::vector<std::string>{"fichier.js altéré | Publication impossible"});
  EXPECT_EQ(gestion->GetUrlTraitement(3), "");
  EXPECT_FALSE(gestion->SetUrlTraitement(3, "x.html"));
}

// The local address stays first, and each option appends its own list after "; ". The two setters
// rebuild the text themselves, whereas a direct change of the address fields shows only after
// DefinirIpsLogs.
TEST_F(GestionServeurHttpEspacesTest, AllowedAddressesOfTheJournalPage) {
  auto gestion = Gestion(Creer<TStockageEssai>("<ROOT/>"));
  gestion->AdressesLogADistance = "192.0.2.1";
  gestion->AdressesLogADistanceEtendu = "198.51.100.1-198.51.100.9";
  gestion->DefinirIpsLogs();
  EXPECT_EQ(gestion->IpsLogs(), "127.0.0.1");
  gestion->SetAutoriserLogADistance(true);
  EXPECT_EQ(gestion->IpsLogs(), "127.0.0.1; 192.0.2.1");
  gestion->SetLogADistanceEtendu(true);
  EXPECT_EQ(gestion->IpsLogs(), "127.0.0.1; 192.0.2.1; 198.51.100.1-198.51.100.9");
  gestion->AdressesLogADistance.clear();
  gestion->AdressesLogADistanceEtendu.clear();
  // Both options are still on here, so this checks that empty lists add neither an entry nor a
  // stray separator.
  gestion->DefinirIpsLogs();
  EXPECT_EQ(gestion->IpsLogs(), "127.0.0.1");
}

// The records of the answered requests, of the blacklist, of the connections and of the
// password recoveries stay on: the journals' page offers no switch for them and ignores one
// asked for; the spaces' traces are the administrator's to switch.
TEST_F(GestionServeurHttpEspacesTest, OnlyTheAdministrableJournalsCanBeSwitched) {
  struct TCas {
    const char* Nom;
    bool Administrable;
  };
  const TCas cas[] = {{"Evenements", false}, {"Blacklist", false}, {"Connexions", false},
                      {"RecupMdp", false},   {"Traces", true},     {"TriggerDocument", true}};
  auto gestion = Gestion(Creer<TStockageEssai>("<ROOT/>"));
  ASSERT_NE(gestion->TraitementConsultation(), nullptr);
  TTraitementRequeteConsultationJournalHttp& page = *gestion->TraitementConsultation();
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TRef<IAdministrationJournal> journal = gestion->ListeJournaux().GetJournal(c.Nom);
    ASSERT_TRUE(journal);
    EXPECT_EQ(journal->EstAdministrable(), c.Administrable);
    const std::string liste = PageJournauxEspaces(page, "/log.html");
    // The link's parameter followed by the bold tag marks the start of this journal's line; the
    // text up to the next <BR> is then cut out, so that a "Cliquez" on another journal's line is
    // not counted.
    const size_t ligne = liste.find(std::string("?n=") + c.Nom + "><B>");
    ASSERT_NE(ligne, std::string::npos) << liste;
    const std::string texteLigne = liste.substr(ligne, liste.find("<BR>", ligne) - ligne);
    EXPECT_EQ(texteLigne.find("Cliquez") != std::string::npos, c.Administrable) << texteLigne;
    // The state is read first because the request asks for the opposite one: a journal that is on
    // receives a=desactiver. It must end up off if it is administrable and still on if it is not.
    const bool actif = journal->GetActif();
    PageJournauxEspaces(
        page, std::string("/log.html?n=") + c.Nom + (actif ? "&a=desactiver" : "&a=activer"));
    EXPECT_EQ(journal->GetActif(), c.Administrable ? !actif : actif);
  }
  // The four are on from the start.
  for (const char* nom : {"Evenements", "Blacklist", "Connexions", "RecupMdp"})
    EXPECT_TRUE(gestion->ListeJournaux().GetJournal(nom)->GetActif()) << nom;
}

// Reading must not write: a document of version 2 without options gives false and no save. The
// first change saves once, raises VERSION to 3, keeps PORT and adds the OPTIONS element after it.
TEST_F(GestionServeurHttpEspacesTest, SettingsReadAndSaved) {
  auto sansOptions = Creer<TStockageEssai>(
      "<ROOT><PARAMETRESSERVEURHTTPESPACES VERSION=\"2\"><PORT>80</PORT>"
      "</PARAMETRESSERVEURHTTPESPACES></ROOT>");
  auto gestion = Gestion(sansOptions);
  EXPECT_FALSE(gestion->GetAutoriserLogADistance());
  EXPECT_EQ(sansOptions->Sauvegardes, 0);
  gestion->SetAutoriserLogADistance(true);
  EXPECT_EQ(sansOptions->Sauvegardes, 1);
  EXPECT_EQ(sansOptions->Document.EnTexte(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ROOT><PARAMETRESSERVEURHTTPESPACES "
            "VERSION=\"3\">"
            "<PORT>80</PORT><OPTIONS><AUTORISERLOGADISTANCE>1</AUTORISERLOGADISTANCE></OPTIONS>"
            "</PARAMETRESSERVEURHTTPESPACES></ROOT>\n");
  gestion = nullptr;

  auto avecOptions = Creer<TStockageEssai>(
      "<ROOT><PARAMETRESSERVEURHTTPESPACES><OPTIONS><AUTORISERLOGADISTANCE>1</"
      "AUTORISERLOGADISTANCE>"
      "</OPTIONS></PARAMETRESSERVEURHTTPESPACES></ROOT>");
  EXPECT_TRUE(Gestion(avecOptions)->GetAutoriserLogADistance());

  // The second argument holds the default document. Creating the manager is enough to save those
  // defaults once when the settings are absent, while a store without defaults is left untouched.
  auto defauts = Creer<TStockageEssai>("<ROOT/>", "<ROOT><PARAMETRESSERVEURHTTPESPACES/></ROOT>");
  Gestion(defauts);
  EXPECT_EQ(defauts->Sauvegardes, 1);
  auto rien = Creer<TStockageEssai>("<ROOT/>");
  Gestion(rien);
  EXPECT_EQ(rien->Sauvegardes, 0);
}

// An HTTPS publication over the machine's HTTP configuration and certificate stores, kept in the
// test's folder.
class GestionServeurHttpsEspacesTest : public GestionServeurHttpEspacesTest {
 protected:
  void SetUp() override {
    // The base SetUp must run first, since it fills FDossier, under which the data folder is
    // placed, and creates FParametres.
    GestionServeurHttpEspacesTest::SetUp();
    if (const char* ancien = std::getenv("CALVANE_DOSSIER_DONNEES_PROGRAMME")) FAncien = ancien;
    ::setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", (FDossier / "donnees").c_str(), 1);
    FParametres->Parametres = {true, "0", "calvane", "127.0.0.1"};
  }
  void TearDown() override {
    // The environment belongs to the whole process, so it is put back before the base class
    // deletes the folder that the variable points into.
    if (FAncien)
      ::setenv("CALVANE_DOSSIER_DONNEES_PROGRAMME", FAncien->c_str(), 1);
    else
      ::unsetenv("CALVANE_DOSSIER_DONNEES_PROGRAMME");
    GestionServeurHttpEspacesTest::TearDown();
  }

  // The shared folder's server pair: a self-signed certificate for server authentication.
  static std::string FichierDonnees(const std::string& ANom) {
    std::string dossier = CALVANE_TEST_DATA;
    // Only the four letters "http" of the last "http/tests/data" are replaced, so a path ending in
    // http/tests/data becomes one ending in shared/tests/data. If that part were absent, replace
    // would throw std::out_of_range.
    return dossier.replace(dossier.rfind("http/tests/data"), 4, "shared") + "/" + ANom;
  }
  static std::string Lire(const std::string& AFichier) {
    // A file that cannot be opened yields an empty string, not an error at this point.
    std::ifstream flux(AFichier);
    return {std::istreambuf_iterator<char>(flux), {}};
  }

  // Imports the pair into the machine's personal store and binds it to every IPv4 address of
  // the port; its thumbprint.
  std::string Lier(const std::string& AMasque = "0.0.0.0:0") {
    // The certificate and its key are joined into one PEM text, so that the store receives them as
    // a pair.
    const auto certificat =
        OuvrirMagasinCertificats("MY", true)
            ->Ajouter(CertificatDepuisPem(Lire(FichierDonnees("certificat-essai.pem")) +
                                          Lire(FichierDonnees("cle-essai.pem"))));
    TypeLiaisonCertificat liaison;
    liaison.MasqueReseau = AMasque;
    liaison.TypeAdresse = 2;
    // The thumbprint has to be filled in before the binding is created, since it is what ties the
    // port to the certificate in the store.
    certificat->Empreinte(liaison.Sha1Certificat);
    TAdminConfigHttp().CreerLiaisonCertificat(liaison);
    return HexaDepuisOctets20(liaison.Sha1Certificat.Valeur);
  }

  // Has no value when the variable was not set before the test, which differs from a variable set
  // to an empty text: TearDown then removes it instead of restoring it.
  std::optional<std::string> FAncien;
};

// An HTTPS start needs both a certificate binding and a reservation of the exact prefix. Both are
// written with port 0, as in the parameters, although the client then connects to the port really
// obtained.
TEST_F(GestionServeurHttpsEspacesTest, TheListenerServesTheCertificateBoundToThePort) {
  const std::string empreinte = Lier();
  TAdminConfigHttp().CreerReservation({"https://127.0.0.1:0/calvane/", "D:(A;;GX;;;WD)", {}});
  auto gestion = Gestion(Creer<TStockageEssai>("<ROOT/>"), false);
  gestion->Demarrer();
  // The streamed part is evaluated only when the expectation fails, so Erreurs[0] is not read
  // while the list is empty.
  EXPECT_TRUE(gestion->Erreurs.empty()) << gestion->Erreurs[0];
  ASSERT_TRUE(gestion->ServeurConnexion()->GetActif());
  const uint16_t port = gestion->ServeurConnexion()->PortEcoute();
  ASSERT_NE(port, 0);
  TClientHttpSimple client("127.0.0.1", port, true, FichierDonnees("certificat-essai.pem"));
  EXPECT_EQ(client.EmpreinteSha1Serveur(), empreinte);
  gestion->Arreter();
  EXPECT_FALSE(gestion->ServeurConnexion()->GetActif());
}

// The binding exists here, so the missing https reservation is the only obstacle; the message is
// the general one for a server that cannot start.
TEST_F(GestionServeurHttpsEspacesTest, APrefixWithoutReservationIsRefusedAsAMissingRight) {
  Lier();
  // The same path reserved in the other scheme does not do.
  TAdminConfigHttp().CreerReservation({"http://127.0.0.1:0/calvane/", "", {}});
  auto gestion = Gestion(Creer<TStockageEssai>("<ROOT/>"), false);
  gestion->Demarrer();
  // Refused at once: the start fails and says so.
  EXPECT_FALSE(gestion->EstPublie());
  EXPECT_EQ(gestion->Erreurs, std::vector<std::string>{"Publication impossible | Impossible de "
                                                       "démarrer le ServeurHttp"});
  EXPECT_FALSE(gestion->ServeurConnexion()->GetActif());
}

// The reverse case: the prefix is reserved but no certificate is bound, which gets its own message
// naming the configured port.
TEST_F(GestionServeurHttpsEspacesTest, APortWithoutBindingIsNotStarted) {
  TAdminConfigHttp().CreerReservation({"https://127.0.0.1:0/calvane/", "", {}});
  auto gestion = Gestion(Creer<TStockageEssai>("<ROOT/>"), false);
  gestion->Demarrer();
  EXPECT_EQ(gestion->Erreurs,
            std::vector<std::string>{"Publication impossible | Aucune liaison avec un certificat "
                                     "n'a été définie pour le port 0."});
  EXPECT_FALSE(gestion->EstPublie());
  EXPECT_FALSE(gestion->ServeurConnexion()->GetActif());
}

}  // namespace
}  // namespace calvane
