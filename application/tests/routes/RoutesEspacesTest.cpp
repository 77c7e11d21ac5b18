#include <gtest/gtest.h>

#include <filesystem>
#include <typeinfo>

#include "application/modeexclusif/GestionEtatModeExclusif.h"
#include "application/routes/GestionServeurHttpCalvane.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "http/espaces/CvlTraitementRequeteTest.h"
#include "http/espaces/TraitementRequeteAccueilENT.h"
#include "http/espaces/TraitementRequeteAppelFonction.h"
#include "http/espaces/TraitementRequeteAppelGadget.h"
#include "http/espaces/TraitementRequeteBlacklistEnCours.h"
#include "http/espaces/TraitementRequeteConnexionEnt.h"
#include "http/espaces/TraitementRequeteConnexionsEnCours.h"
#include "http/espaces/TraitementRequeteConsultationRequetes.h"
#include "http/espaces/TraitementRequeteDonneesUtilisateur.h"
#include "http/espaces/TraitementRequeteEspace.h"
#include "http/espaces/TraitementRequeteEspaceEnt.h"
#include "http/espaces/TraitementRequeteFichierBase64.h"
#include "http/espaces/TraitementRequeteFichiersExternes.h"
#include "http/espaces/TraitementRequeteInstallGadget.h"
#include "http/espaces/TraitementRequeteMessage.h"
#include "http/espaces/TraitementRequetePolling.h"
#include "http/espaces/TraitementRequeteUploadFichier.h"
#include "http/espaces/TraitementRequeteUrlUnique.h"
#include "http/espaces/TraitementRequeteVersion.h"
#include "http/journaux/TraitementRequeteConsultationJournalHttp.h"
#include "http/nathan/GestionFormulairelNathan.h"
#include "http/nathan/TraitementRequeteTestNathan.h"
#include "http/tests/PersistanceMemoire.h"
#include "http/tests/espaces/EspacesEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;
using G = TypeGenreRequeteHttp;

// A handler that the layers above supply, known by its name.
class TTraitementNomme : public TTraitementRequeteHttp {
 public:
  explicit TTraitementNomme(std::string ANom) : Nom(std::move(ANom)) {}
  void ComposerReponse(IConnexionHttp&) override {}
  // Public so that Route can read it; the handler composes no response, since these tests look up
  // handlers without running them.
  const std::string Nom;
};

class TParametresPublicationEssai : public TObjetInterfacable,
                                    public virtual IParametresPublicationServeurHttp {
  CALVANE_INTERFACES(TObjetInterfacable, IParametresPublicationServeurHttp)

 public:
  // Gives the same constants at each call; no test here checks them.
  TypeParametresPublicationHttp GetParametres() override {
    return {false, "0", "calvane", "127.0.0.1"};
  }
};

class RoutesEspacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder carries the name of the test, so tests run at the same time in separate processes
    // do not delete each other's files.
    FDossier = fs::temp_directory_path() /
               ("routes_espaces_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::create_directories(FDossier);
  }
  void TearDown() override {
    // The server goes first. Its callbacks write to FJournal and FNotifications, which are
    // declared after it and would otherwise be destroyed before it. It was also given the path of
    // the folder deleted next.
    FGestion = nullptr;
    // Taking an error code makes remove_all report a failure here instead of throwing, so a file
    // that cannot be deleted does not fail the test.
    std::error_code erreur;
    fs::remove_all(FDossier, erreur);
  }
  // Builds the server at the first call and returns the same one afterwards. A test can therefore
  // set its options before the server exists, and change them later to see which are read again.
  TGestionServeurHttpCalvane& Gestion() {
    if (!FGestion) {
      TCollaborateursEspacesCalvane c;
      c.AnalyseRequete = FEspaces.Analyse;
      c.Publication = FEspaces.Publication;
      // Returns a factory, not a handler, so the server creates the object itself. The inner
      // lambda keeps only the pointer, which is enough because the names are string literals and
      // last as long as the program.
      auto nomme = [](const char* ANom) {
        return [ANom] { return std::make_unique<TTraitementNomme>(ANom); };
      };
      c.FichierHttpPublie = nomme("FichierHttpPublie");
      c.InstallClientRiche = nomme("InstallClientRiche");
      c.FichierTraduction = nomme("FichierTraduction");
      c.FichierCalendrier = nomme("FichierCalendrier");
      c.ConfigurationClientCAS = nomme("ConfigurationClientCAS");
      c.JournalEvenementsAdmin = [this](const std::string& ATexte) { FJournal.push_back(ATexte); };
      c.NotifieurMessages = [this](const std::string& A1, const std::string& A2) {
        FNotifications.push_back(A1 + "|" + A2);
      };
      FGestion = Creer<TGestionServeurHttpCalvane>(
          Creer<TPersistanceMemoire>(), FDossier.string() + "/",
          Creer<TParametresPublicationEssai>(), true, nullptr, std::move(c));
    }
    return *FGestion;
  }
  // The name of the handler that takes the request: its class, or the name of a supplied one.
  std::string Route(G AGenre, const std::string& AChemin) {
    TTraitementRequeteHttp* traitement = nullptr;
    // Covers both outcomes without a handler: the search fails, or it succeeds but leaves the
    // pointer null.
    if (!Gestion().Aiguilleur().RechercherTraitement(AGenre, AChemin, traitement) || !traitement)
      return "aucun";
    if (auto* nomme = dynamic_cast<TTraitementNomme*>(traitement)) return nomme->Nom;
    // Spaces are recognised by address, because several handlers of the same kind are registered
    // and their type would not say which one answered. The numbers run from 0 to 9, then 13.
    for (const auto& [genre, espace] : std::map<uint32_t, const char*>{{0, "Espace0"},
                                                                       {1, "Espace1"},
                                                                       {2, "Espace2"},
                                                                       {3, "Espace3"},
                                                                       {4, "Espace4"},
                                                                       {5, "Espace5"},
                                                                       {6, "Espace6"},
                                                                       {7, "Espace7"},
                                                                       {8, "Espace8"},
                                                                       {9, "Espace9"},
                                                                       {13, "Espace13"}})
      if (Gestion().TraitementEspace(genre) == traitement) return espace;
    struct Classe {
      // A reference, because type_info cannot be copied; the object it refers to lasts until the
      // program ends.
      const std::type_info& Type;
      const char* Nom;
    };
    const Classe classes[] = {
        {typeid(TTraitementRequeteConnexionsEnCours), "ConnexionsEnCours"},
        {typeid(TTraitementRequeteBlacklistEnCours), "BlacklistEnCours"},
        {typeid(TTraitementRequeteTest), "Test"},
        {typeid(TTraitementRequeteVersion), "Version"},
        {typeid(TTraitementRequeteEspaceEnt), "EspaceEnt"},
        {typeid(TTraitementRequeteConnexionEnt), "ConnexionEnt"},
        {typeid(TTraitementRequeteUploadFichier), "UploadFichier"},
        {typeid(TTraitementRequeteFichierBase64), "FichierBase64"},
        {typeid(TTraitementRequeteTestNathan), "TestNathan"},
        {typeid(TTraitementRequeteNathan), "Nathan"},
        {typeid(TTraitementRequeteAppelFonction), "AppelFonction"},
        {typeid(TTraitementRequetePolling), "Polling"},
        {typeid(TTraitementRequeteAppelGadget), "AppelGadget"},
        {typeid(TTraitementRequeteFichiersExternes), "FichiersExternes"},
        {typeid(TTraitementRequeteDonneesUtilisateur), "DonneesUtilisateur"},
        {typeid(TTraitementRequeteInstallGadget), "InstallGadget"},
        {typeid(TTraitementRequeteAccueilENT), "AccueilENT"},
        {typeid(TTraitementRequeteUrlUnique), "UrlUnique"},
        {typeid(TTraitementRequeteMessage), "Message"},
        {typeid(TTraitementRequeteConsultationJournalHttp), "Journaux"},
        {typeid(TTraitementRequeteConsultationRequetes), "ConsultationRequetes"},
    };
    // Compares the exact type of the object, so a handler derived from a listed class is not taken
    // for its parent, as a dynamic_cast would do.
    for (const Classe& c : classes)
      if (typeid(*traitement) == c.Type) return c.Nom;
    // A class absent from the table gives the compiler's own name for it, so a failed comparison
    // still shows which handler took the request.
    return typeid(*traitement).name();
  }

  TEnregistrementEspacesEssai FEspaces;
  fs::path FDossier;
  TRef<TGestionServeurHttpCalvane> FGestion;
  std::vector<std::string> FJournal;
  std::vector<std::string> FNotifications;
};

TEST_F(RoutesEspacesTest, EveryRouteReachesItsHandler) {
  // The three options open the routes that are closed by default. They are set before the first
  // Route call, which builds the server.
  FEspaces.Options->Options = {"debug", "ActiverPolling", "AccueilENT"};
  struct Cas {
    G Genre;
    const char* Chemin;
    const char* Traitement;
  };
  // A GET that matches no other route ends at FichierHttpPublie, while such a POST has no handler
  // and gives "aucun". Letter case depends on the part of the path: "/ical/X.ICS" reaches the
  // calendar, since the extension may be in capitals, but "/ICAL/x.ics" does not, since the folder
  // may not. Position counts too: "/a/b.GADGET" is accepted for its ending, while "/a.gadget/b"
  // and "/agadget" are plain files. "/E_1_C_2/traductions.js" needs both numbered parts and no
  // folder in between.
  const Cas cas[] = {
      {G::GRH_Get, "/", "Espace0"},
      {G::GRH_Get, "/mobile.html", "Espace9"},
      {G::GRH_Get, "/professeur.html", "Espace1"},
      {G::GRH_Get, "/parent.html", "Espace2"},
      {G::GRH_Get, "/eleve.html", "Espace3"},
      {G::GRH_Get, "/entreprise.html", "Espace4"},
      {G::GRH_Get, "/academie.html", "Espace5"},
      {G::GRH_Get, "/viescolaire.html", "Espace13"},
      {G::GRH_Get, "/mobile.eleve.html", "Espace6"},
      {G::GRH_Get, "/mobile.parent.html", "Espace7"},
      {G::GRH_Get, "/mobile.professeur.html", "Espace8"},
      {G::GRH_Get, "/ConnexionEnCours.html", "ConnexionsEnCours"},
      {G::GRH_Get, "/BlacklistEnCours.html", "BlacklistEnCours"},
      {G::GRH_Get, "/Test.html", "Test"},
      {G::GRH_Get, "/version.xml", "Version"},
      {G::GRH_Get, "/espaceent", "EspaceEnt"},
      {G::GRH_Get, "/connexionent", "ConnexionEnt"},
      {G::GRH_Post, "/uploadfichier", "UploadFichier"},
      {G::GRH_Post, "/fichierbase64", "FichierBase64"},
      {G::GRH_Post, "/TestNathan", "TestNathan"},
      {G::GRH_Get, "/IManuel/?Session=1", "Nathan"},
      {G::GRH_Post, "/IManuel/x", "Nathan"},
      {G::GRH_Post, "/appelfonction/1/2", "AppelFonction"},
      {G::GRH_Post, "/polling/1", "Polling"},
      {G::GRH_Post, "/appelGadget/1", "AppelGadget"},
      {G::GRH_Post, "/uploadfichier/1", "UploadFichier"},
      {G::GRH_Post, "/fichierbase64/1", "FichierBase64"},
      {G::GRH_Post, "/configurationClientCAS", "ConfigurationClientCAS"},
      {G::GRH_Post, "/CONFIGURATIONCLIENTCAS", "ConfigurationClientCAS"},
      {G::GRH_Post, "/donneesUtilisateur", "DonneesUtilisateur"},
      {G::GRH_Get, "/E_1_C_2/traductions.js", "FichierTraduction"},
      {G::GRH_Get, "/a/b.GADGET", "InstallGadget"},
      {G::GRH_Get, "/ical/agenda.ics", "FichierCalendrier"},
      {G::GRH_Get, "/ical/Agenda.ics", "FichierCalendrier"},
      {G::GRH_Get, "/ical/X.ICS", "FichierCalendrier"},
      {G::GRH_Get, "/espace/ical/x.ics", "FichierHttpPublie"},
      {G::GRH_Get, "/ICAL/x.ics", "FichierHttpPublie"},
      {G::GRH_Get, "/ical/x.txt", "FichierHttpPublie"},
      {G::GRH_Get, "/FichiersExternes/x/doc.pdf", "FichiersExternes"},
      {G::GRH_Get, "/AccueilENT/index.html", "AccueilENT"},
      {G::GRH_Get, "/ParamClient.pccvn", "InstallClientRiche"},
      {G::GRH_Get, "/ParamClient.pczav", "InstallClientRiche"},
      {G::GRH_Get, "/UrlUnique?S=1", "UrlUnique"},
      {G::GRH_Get, "/message.html", "Message"},
      {G::GRH_Get, "/log.html", "Journaux"},
      {G::GRH_Get, "/requetes/a.json", "ConsultationRequetes"},
      {G::GRH_Get, "/scripts/espace.js", "FichierHttpPublie"},
      // Letter case, verbs and near misses.
      {G::GRH_Post, "/APPELFONCTION/1", "AppelFonction"},
      {G::GRH_Get, "/appelfonction/1", "FichierHttpPublie"},
      {G::GRH_Get, "/imanuel/x", "FichierHttpPublie"},
      {G::GRH_Get, "/Requetes/a.json", "FichierHttpPublie"},
      {G::GRH_Get, "/E_1_C_2/x/traductions.js", "FichierHttpPublie"},
      {G::GRH_Get, "/E_1/traductions.js", "FichierHttpPublie"},
      {G::GRH_Get, "/agenda/ical/a.ics", "FichierHttpPublie"},
      {G::GRH_Post, "/DONNEESUTILISATEUR/x", "DonneesUtilisateur"},
      {G::GRH_Get, "/a.gadget/b", "FichierHttpPublie"},
      {G::GRH_Get, "/agadget", "FichierHttpPublie"},
      {G::GRH_Post, "/professeur.html", "aucun"},
  };
  // Expectations, not assertions, so one wrong route does not hide the others; the path is added
  // to the message to identify the case.
  for (const Cas& c : cas) EXPECT_EQ(Route(c.Genre, c.Chemin), c.Traitement) << c.Chemin;
}

TEST_F(RoutesEspacesTest, OptionsDecideTheirRoutes) {
  FEspaces.Options->Options = {};
  // With the route closed the same path gives two results by verb: the POST finds no handler,
  // whereas the GET below falls through to the published files.
  EXPECT_EQ(Route(G::GRH_Post, "/polling/1"), "aucun");
  EXPECT_EQ(Route(G::GRH_Get, "/polling/1"), "FichierHttpPublie");
  EXPECT_EQ(Route(G::GRH_Post, "/TestNathan"), "aucun");
  EXPECT_EQ(Route(G::GRH_Get, "/requetes/a.json"), "FichierHttpPublie");
  EXPECT_EQ(Route(G::GRH_Get, "/AccueilENT/index.html"), "FichierHttpPublie");
  // The ENT home option is read at each request.
  FEspaces.Options->Options = {"AccueilENT"};
  // The server is the one built above, so the change of route comes from the new option alone and
  // needs no rebuild.
  EXPECT_EQ(Route(G::GRH_Get, "/AccueilENT/index.html"), "AccueilENT");
}

TEST_F(RoutesEspacesTest, SpaceHandlersCarryTheirPublicationOption) {
  struct Cas {
    uint32_t Genre;
    const char* Option;
  };
  // The mobile spaces share the option of their full counterpart: 6 goes with 3, 7 with 2, 8 with
  // 1 and 9 with 0. Changing one of these options therefore concerns two handlers.
  const Cas cas[] = {
      {0, "PublierPageCommune"}, {9, "PublierPageCommune"},    {1, "PublierProfesseur"},
      {2, "PublierParent"},      {3, "PublierEleve"},          {4, "PublierEntreprise"},
      {5, "PublierAcademie"},    {13, "PublierEtablissement"}, {6, "PublierEleve"},
      {7, "PublierParent"},      {8, "PublierProfesseur"}};
  for (const Cas& c : cas) {
    auto* espace = dynamic_cast<TTraitementRequeteEspace*>(Gestion().TraitementEspace(c.Genre));
    // Stops the test here, because the next lines use the pointer. It is null if the space is not
    // registered or if its handler is not a TTraitementRequeteEspace.
    ASSERT_NE(espace, nullptr) << c.Genre;
    EXPECT_EQ(espace->GenreEspace(), c.Genre);
    EXPECT_EQ(espace->Parametre(), c.Option);
  }
}

// Exposes the reporting method as public and takes over the constructors, so the test can report a
// failure directly instead of provoking one by a real start.
class TGestionSignalement : public TGestionServeurHttpCalvane {
 public:
  using TGestionServeurHttpCalvane::SignalerErreurPublication;
  using TGestionServeurHttpCalvane::TGestionServeurHttpCalvane;
};

TEST_F(RoutesEspacesTest, PublicationFailuresGoToTheJournalAndTheSubscribers) {
  // Adds the analyser and the publication to whatever collaborators it receives. Callers fill in
  // only the callbacks they want to observe, and may pass an empty set.
  auto gestion = [&](TCollaborateursEspacesCalvane ACollaborateurs) {
    ACollaborateurs.AnalyseRequete = FEspaces.Analyse;
    ACollaborateurs.Publication = FEspaces.Publication;
    return Creer<TGestionSignalement>(Creer<TPersistanceMemoire>(), FDossier.string() + "/",
                                      Creer<TParametresPublicationEssai>(), true, nullptr,
                                      std::move(ACollaborateurs));
  };
  TCollaborateursEspacesCalvane c;
  c.JournalEvenementsAdmin = [this](const std::string& ATexte) { FJournal.push_back(ATexte); };
  c.NotifieurMessages = [this](const std::string& A1, const std::string& A2) {
    FNotifications.push_back(A1 + "|" + A2);
  };
  // The collaborators are passed by copy, and the server lives only until the end of this
  // statement, so each call works on a new one.
  gestion(c)->SignalerErreurPublication("Le port est pris.", "Changez-le.");
  EXPECT_EQ(FJournal, std::vector<std::string>{"Le port est pris. - Changez-le."});
  // The two parts come in the opposite order from the journal: subscribers get the advice first
  // and the message second, as two separate arguments.
  EXPECT_EQ(FNotifications, std::vector<std::string>{"Changez-le.|Le port est pris."});
  // Without either, nothing happens.
  EXPECT_NO_THROW(gestion({})->SignalerErreurPublication("a", "b"));
}

// Missing or altered files of the web client: the start publishes nothing and says why, before
// the request analyser is even started.
TEST_F(RoutesEspacesTest, IncorrectWebClientFilesPublishNothingAndSayWhy) {
  TCollaborateursEspacesCalvane c;
  c.AnalyseRequete = FEspaces.Analyse;
  c.Publication = FEspaces.Publication;
  c.JournalEvenementsAdmin = [this](const std::string& ATexte) { FJournal.push_back(ATexte); };
  // Must stay at 0: the callback below would count a start of the analyser, so this checks the
  // order of the steps and not just the final message.
  int analyses = 0;
  c.DemarrerAnalyse = [&analyses] { ++analyses; };
  // Returning true means that the files are incorrect. The text put in AMessage opens the journal
  // line, and the server adds " - Publication impossible" to it.
  c.FichiersIncorrects = [](std::string& AMessage) {
    AMessage = "Fichiers corrompus";
    return true;
  };
  auto gestion =
      Creer<TGestionServeurHttpCalvane>(Creer<TPersistanceMemoire>(), FDossier.string() + "/",
                                        Creer<TParametresPublicationEssai>(), true, nullptr, c);
  gestion->Demarrer();
  EXPECT_EQ(analyses, 0);
  EXPECT_EQ(FJournal, std::vector<std::string>{"Fichiers corrompus - Publication impossible"});
}

TEST_F(RoutesEspacesTest, ProductJournalsAreAdministrable) {
  // Called only to build the server. The journals are then found by name through a static lookup,
  // without any request having been handled.
  Gestion();
  for (const char* nom : {"TracesICS", "ClientCas", "ConnexionsENTSansCAS", "EvenementsENTSansCAS",
                          "TracesWeb", "Nathan"})
    EXPECT_NE(TCustomJournal::GetJournalParNom(nom), nullptr) << nom;
}

// Builds a user row whose name and login are the same text. The row is initialised first, then
// these two fields are set.
TypeUtilisateur UtilisateurDeLogin(std::string_view ALogin) {
  TypeUtilisateur utilisateur;
  TXiUtilisateur::InitialiserArticle(utilisateur);
  utilisateur.Nom = std::string(ALogin);
  utilisateur.LoginUtilisateur.Creer(ALogin);
  return utilisateur;
}

TEST(LoginServeur, StoredLoginIsFoundAgainByItsRow) {
  auto base = CreerBaseXi<TBaseXiUTI>();
  TXiUtilisateur& utilisateurs = *base->Utilisateurs;
  // Two rows are created so that a search that always gave the same one would fail one of the
  // checks below. Creer returns the number by which each row is read back.
  const uint32_t inv = utilisateurs.Creer(UtilisateurDeLogin("INV"));
  const uint32_t spr = utilisateurs.Creer(UtilisateurDeLogin("SPR"));
  // No users base registered: nothing to search.
  EXPECT_EQ(RetrouverLoginServeur(), 0u);

  // Takes the contents of a row, not its number; the search then compares logins, and the number
  // returned is that of the row found.
  MemoriserLoginServeur(utilisateurs.Donnees(spr));
  EXPECT_EQ(RetrouverLoginServeur(utilisateurs), spr);
  // The second login replaces the first: only one is remembered at a time, and the search follows
  // the latest.
  MemoriserLoginServeur(utilisateurs.Donnees(inv));
  EXPECT_EQ(RetrouverLoginServeur(utilisateurs), inv);
  // A login that no row carries any more.
  MemoriserLoginServeur(UtilisateurDeLogin("parti"));
  // 0 stands for "not found" in each case here, so it cannot be mistaken for one of the rows
  // created above.
  EXPECT_EQ(RetrouverLoginServeur(utilisateurs), 0u);
  // A table without its login index answers nothing.
  MemoriserLoginServeur(utilisateurs.Donnees(spr));
  // Takes the index away and keeps its pointer in one step. The login just remembered does exist
  // in the table, so the 0 below can come only from the missing index.
  auto* index = std::exchange(utilisateurs.FParLogin, nullptr);
  EXPECT_EQ(RetrouverLoginServeur(utilisateurs), 0u);
  // The table gets its index back before the base is destroyed at the end of the test.
  utilisateurs.FParLogin = index;
}

// Joins the existing state of the exclusive mode to the client interface, so that a real object
// can be registered under that interface.
class TModeExclusifEssai : public TGestionEtatModeExclusif,
                           public virtual IGestionModeExclusifClient {
  CALVANE_INTERFACES(TGestionEtatModeExclusif, IGestionModeExclusifClient)

 public:
  using TGestionEtatModeExclusif::TGestionEtatModeExclusif;
};

TEST(ModeExclusifClient, GivenOnlyWhenRegistered) {
  TRef<IGestionModeExclusifClient> gestion;
  EXPECT_FALSE(GestionModeExclusifClient(gestion));
  // When the answer is false at this point, the reference passed in is still empty, so a caller
  // must test the answer before using it.
  EXPECT_FALSE(gestion);
  TGestionnaireInvocateursMultiples gestionnaire;
  auto inscrit = Creer<TModeExclusifEssai>(gestionnaire, false);
  // Registers the object under the identifier of the interface, which is what the function looks
  // up; creating the object was not enough.
  TSingletonDictionnaireExtensions::Ajouter<IGestionModeExclusifClient>(inscrit);
  EXPECT_TRUE(GestionModeExclusifClient(gestion));
  // The comparison is made on the interface, a virtual base whose address may differ from that of
  // the object itself.
  EXPECT_EQ(gestion.get(), static_cast<IGestionModeExclusifClient*>(inscrit.get()));
  // The dictionary outlives the test, so the entry must not stay in it. Removing it also allows
  // the last check, that the answer goes back to false.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionModeExclusifClient::IID);
  EXPECT_FALSE(GestionModeExclusifClient(gestion));
}

}  // namespace
}  // namespace calvane
