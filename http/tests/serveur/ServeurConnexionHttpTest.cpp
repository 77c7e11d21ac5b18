/*
 * Starts a real HTTP server on a port chosen by the system, sends it requests as literal text and
 * checks the replies and the journal. The fixture builds the routes, journals and compressors,
 * Demarrer starts a server on them, and the handlers run as the main thread pumps FBoucle, so a
 * client needs a thread of its own. Settings go in before Demarrer, which hands them to the
 * server's constructor. The server holds plain pointers to the fixture's members and is therefore
 * freed before them. Later suites run the same fixture with the trace option or with the services'
 * registry driving the loop.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <sstream>
#include <string_view>
#include <thread>

#include "foundation/objet/OptionsLibrairies.h"
#include "http/compression/CompresseurHttp.h"
#include "http/journaux/JournalHttpCommun.h"
#include "http/journaux/TraitementRequeteConsultationJournalHttp.h"
#include "http/routeur/TraitementRequeteHttpFichier.h"
#include "http/serveur/ServeurConnexionHttp.h"
#include "http/tests/EchangeEssai.h"
#include "http/tests/InflateIndependant.h"
#include "platform/compression/Deflate.h"
#include "platform/httpapi/ClientHttpSimple.h"
#include "platform/xml/VerificationXml.h"
#include "shared/application/InformationApplication.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

class TTraitementTexte : public TTraitementRequeteHttp {
 public:
  explicit TTraitementTexte(std::string ATexte) : FTexte(std::move(ATexte)) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override { AConnexion.SetTexteReponse(FTexte); }

 private:
  std::string FTexte;
};

// Defers its first two runs, then answers. How each deferred run is followed: its answer
// arriving from another thread, which calls the wake-up; a run asked for after a delay; or
// nothing at all, until the exchange's longest wait (FDureeMax) is over.
class TTraitementDiffere : public TTraitementRequeteHttp {
 public:
  enum class TypeSuite : uint8_t { Reveil, Relance, Rien };

  void ComposerReponse(IConnexionHttp& AConnexion) override {
    // Set at each run, before the reply is deferred. The cast is to a reference, so an exchange of
    // another type would throw std::bad_cast.
    if (FDureeMax) dynamic_cast<TEchangeServeurHttp&>(AConnexion).DureeMaxDifferee = *FDureeMax;
    // Runs 1 and 2 defer and run 3 answers: an exchange that goes to its end leaves the count at
    // 3.
    if (++FPassages < 3) {
      AConnexion.SetReponseDifferee(true);
      // The join puts the wake-up before the end of the run that defers, the earliest it can come:
      // the server must not lose a wake-up received while the handler is still running.
      if (FSuite == TypeSuite::Reveil) std::thread(AConnexion.GetReveilReponseDifferee()).join();
      if (FSuite == TypeSuite::Relance) AConnexion.RelancerReponseDiffereeDans(1);
      return;
    }
    AConnexion.SetReponseDifferee(false);
    AConnexion.SetTexteReponse("enfin");
  }
  // Counts over the handler's whole life, not for one exchange. A test that sends a second
  // deferred request sets it back to 0 first.
  int FPassages = 0;
  TypeSuite FSuite = TypeSuite::Reveil;
  // When empty, the exchange keeps its own limit.
  std::optional<uint32_t> FDureeMax;
};

class TTraitementPanne : public TTraitementRequeteHttp {
 public:
  // The "<" and ">" of the message let a test see that it is escaped in the error page and in the
  // journal.
  void ComposerReponse(IConnexionHttp&) override { throw Exception("panne <x>"); }
};

class TTraitementEcho : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override {
    // Giving back the number of bytes received shows whether the whole body reached the handler.
    AConnexion.SetTexteReponse("reçu " + std::to_string(AConnexion.GetCorps().size()));
  }
};

// The file of the test's folder named by the last segment of the path.
class TTraitementFichierEssai : public TTraitementRequeteHttpFichier {
 public:
  explicit TTraitementFichierEssai(fs::path ADossier) : FDossier(std::move(ADossier)) {}
  std::string GetNomFichier(IConnexionHttp& AConnexion) override {
    std::string chemin = AConnexion.GetCheminTraitement();
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0: the whole path is then
    // the name.
    return (FDossier / chemin.substr(chemin.find_last_of("/\\") + 1)).string();
  }

 private:
  fs::path FDossier;
};

class ServeurConnexionHttpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test name has its own folder, so that tests run side by side do not erase each other's
    // files; what an interrupted run left there goes first.
    FDossier = fs::temp_directory_path() /
               ("calvane-serveur-" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(FDossier);
    FAiguilleur = Creer<TAiguilleurHttp>();
    FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/page",
                             std::make_unique<TTraitementTexte>(std::string(2000, 'B')));
    auto differe = std::make_unique<TTraitementDiffere>();
    // Taken before the move, since the router owns the handler afterwards. The pointer is good for
    // as long as the route exists.
    FDiffere = differe.get();
    FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/differe", std::move(differe));
    FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/panne",
                             std::make_unique<TTraitementPanne>());
    auto echo = std::make_unique<TTraitementEcho>();
    // The limit itself is allowed: 100 bytes pass and 101 are refused.
    echo->TailleMaxContenuReception = 100;
    FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Post, "/envoi", std::move(echo));
    FEvenements = Creer<TJournalHttpEvenements>("Evenements", "", true, 100, true,
                                                (FDossier / "Evenements").string() + "/.log");
    FEvenements->SetActif(true);
    // FJournaux goes to the server and FListe to the journal page: the journal must be in both for
    // the page to show what the server wrote.
    FJournaux.AjouterJournal(FEvenements);
    FListe.AjouterJournal(FEvenements, "");
    // Registered without a leading slash, yet requests reach it at /log.html.
    FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "log.html",
                             std::make_unique<TTraitementRequeteConsultationJournalHttp>(FListe));
    FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/style.css",
                             std::make_unique<TTraitementFichierEssai>(FDossier));
    FCompresseurs.AjouterCompresseur(Creer<TZCompresseurHttp>());
    FCompresseurs.Actif = true;
  }

  void TearDown() override {
    // The server stops first: it uses the router, the loop, the journals and the compressors, and
    // could still add lines to a journal whose folder is about to be removed.
    FServeur.reset();
    // The journal writer thread may still be writing the last lines into the folder.
    TCustomJournal::ViderJournaux();
    fs::remove_all(FDossier);
  }

  // Port 0 leaves the choice to the system, so tests never fight over a port number.
  // FSansCompression and FReglages are read here and have no effect if changed later. A failed
  // ASSERT leaves this function but not the test that called it.
  void Demarrer(const std::string& APrefixe = "http://+:0/", const std::string& ARacine = {}) {
    FServeur = std::make_unique<TServeurConnexionHttp>(APrefixe, &FJournaux,
                                                       FSansCompression ? nullptr : &FCompresseurs,
                                                       FAiguilleur.get(), &FBoucle, FReglages);
    // Root and name are set before the start, so that no request is answered without them.
    FServeur->Racine = ARacine;
    FServeur->SetNomServeur("ServeurHttpCalvane");
    FServeur->SetActif(true);
    ASSERT_TRUE(FServeur->GetActif());
    // Read after the start, as the prefix may only say 0.
    FPort = FServeur->PortEcoute();
  }

  // Runs the client on its own thread while this (main) thread pumps the loop.
  void AvecClient(const std::function<void()>& AClient) {
    // A client waiting for its reply on the pumping thread would block the very loop that has to
    // produce it.
    std::atomic<bool> fini = false;
    std::string erreur;
    std::thread client([&] {
      // An exception that left the thread's function would end the whole process. Its text is kept
      // instead and checked after the join, which also makes it visible to this thread.
      try {
        AClient();
      } catch (const std::exception& AErreur) {
        erreur = AErreur.what();
      }
      fini = true;
      // The loop may be asleep in a blocking turn. This empty event wakes it, and since fini is
      // already true the loop then ends; in the other order it could see false and go back to
      // sleep.
      FBoucle.Poster([] {});
    });
    // The limit is looked at between two turns, and the join after the loop still waits for the
    // client.
    auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!fini && std::chrono::steady_clock::now() < limite) FBoucle.TraiterUnEvenement(true);
    client.join();
    EXPECT_EQ(erreur, "");
  }

  // Opens one connection for one request and reads one reply. AHead must be true for a HEAD
  // request, whose reply announces a length that no body follows. If the client fails, AvecClient
  // records the failure and the reply returned is a default one.
  TReponseClientHttp Requete(const std::string& ATexte, const std::string& AHote = "127.0.0.1",
                             bool AHead = false) {
    TReponseClientHttp reponse;
    AvecClient([&] {
      TClientHttpSimple client(AHote, FPort);
      client.EnvoyerBrut(ATexte);
      reponse = client.LireReponse(AHead);
    });
    return reponse;
  }

  std::string JournalEvenements() {
    // Another thread writes the journal, so the waiting lines are flushed before the file is read.
    TCustomJournal::ViderJournaux();
    std::ifstream flux(FEvenements->GetNomFichierCourant(), std::ios::binary);
    std::stringstream texte;
    texte << flux.rdbuf();
    return texte.str();
  }

  fs::path FDossier;
  TBouclePrincipale FBoucle;
  TRef<TAiguilleurHttp> FAiguilleur;
  TTraitementDiffere* FDiffere = nullptr;
  TRef<TJournalHttpEvenements> FEvenements;
  TGestionnaireJournauxHttp FJournaux;
  TListeJournauxHttp FListe{nullptr};
  TGestionnaireCompresseursHttp FCompresseurs;
  // Declared after the loop, the router, the journals and the compressors, and so destroyed before
  // them even if TearDown has not freed it.
  std::unique_ptr<TServeurConnexionHttp> FServeur;
  bool FSansCompression = false;
  TReglagesFileRequetesHttp FReglages;
  uint16_t FPort = 0;
};

TEST_F(ServeurConnexionHttpTest, GetWithoutBodyIsAnsweredAtOnce) {
  Demarrer();
  TReponseClientHttp reponse = Requete("GET /page HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Raison, "OK");
  EXPECT_EQ(reponse.Corps, std::string(2000, 'B'));
  EXPECT_EQ(reponse.Entete("Content-Type"), "text/html; charset=utf-8");
  EXPECT_EQ(reponse.Entete("Cache-Control"), "no-cache");
  EXPECT_EQ(reponse.Entete("Server"), "ServeurHttpCalvane");
  // The compressors are active, but the request has no Accept-Encoding, so the body goes as it is.
  EXPECT_FALSE(reponse.AEntete("Content-Encoding"));
  EXPECT_EQ(FServeur->NombreEchanges(), 0u);
  std::string journal = JournalEvenements();
  // In the file this reads URI="\\page": the slash of /page appears as two backslashes.
  EXPECT_NE(journal.find("IP=\"127.0.0.1\" M=\"GET\" URI=\"\\\\page\" />"), std::string::npos)
      << journal;
  EXPECT_TRUE(EstXmlBienForme(journal));
}

// The application that a server runs in, as far as its name goes.
class TInformationServeurNomme : public TObjetInterfacable, public virtual IInformationApplication {
  CALVANE_INTERFACES(TObjetInterfacable, IInformationApplication)
 public:
  std::string MotProduit() override { return "CALVANE"; }
  std::string NomComplet() override { return "Calvane"; }
  TypeVersion Version() override { return {24, 0, 5, 17}; }
  std::string LibelleAnnee() override { return {}; }
  uint8_t Genre() override { return 0; }
  std::string CodeGenre() override { return {}; }
  std::string Titre() override { return {}; }
  TypeProduitQuelmSorbalint ProduitQuelm() override { return {}; }
  std::string TexteEdition() override { return {}; }
};

// Every reply, handled, refused or failed, names the product and its version: the server takes
// its name from the application it runs in.
TEST_F(ServeurConnexionHttpTest, EveryReplyNamesTheProductAndItsVersion) {
  TSingletonDictionnaireExtensions::Ajouter<IInformationApplication>(
      TRef<IInformationApplication>(Creer<TInformationServeurNomme>()));
  // Demarrer is not used because it sets a server name itself. The application is registered only
  // while the server is built, and is gone before the start: the name must be taken at
  // construction. Removing it at once also keeps it from later tests.
  FServeur = std::make_unique<TServeurConnexionHttp>("http://+:0/", &FJournaux, &FCompresseurs,
                                                     FAiguilleur.get(), &FBoucle);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  FServeur->SetActif(true);
  ASSERT_TRUE(FServeur->GetActif());
  FPort = FServeur->PortEcoute();
  // In turn: a handled request, a path without a route, a handler that throws and a method that is
  // not taken.
  for (const char* requete :
       {"GET /page HTTP/1.1\r\nHost: x\r\n\r\n", "GET /inconnue HTTP/1.1\r\nHost: x\r\n\r\n",
        "GET /panne HTTP/1.1\r\nHost: x\r\n\r\n", "PUT /page HTTP/1.1\r\nHost: x\r\n\r\n"}) {
    const TReponseClientHttp reponse = Requete(requete);
    EXPECT_EQ(reponse.Entete("Server"), "CALVANE 24.0.5.17") << requete << reponse.Statut;
  }
}

TEST_F(ServeurConnexionHttpTest, HeadersLargerThan16KBAreRead) {
  Demarrer();
  TReponseClientHttp reponse =
      Requete("GET /page HTTP/1.1\r\nHost: h\r\nX-Grand: " + std::string(20000, 'g') + "\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
}

TEST_F(ServeurConnexionHttpTest, PostToAnUnroutedPathGets404BeforeItsBody) {
  Demarrer();
  // The million bytes are announced and never sent, so the reply has to come from the headers
  // alone.
  TReponseClientHttp reponse =
      Requete("POST /ailleurs HTTP/1.1\r\nHost: h\r\nContent-Length: 1000000\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 404);
  EXPECT_NE(reponse.Corps.find("<H1>Not Found</H1>"), std::string::npos);
}

TEST_F(ServeurConnexionHttpTest, PostOneByteOverTheHandlerLimitGets403) {
  Demarrer();
  // No body follows: the refusal rests on the announced length. The second request, of exactly 100
  // bytes, shows that the limit is included.
  TReponseClientHttp reponse =
      Requete("POST /envoi HTTP/1.1\r\nHost: h\r\nContent-Length: 101\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 403);
  EXPECT_NE(JournalEvenements().find("ERR=\"content-length header trop grand : 101\""),
            std::string::npos);
  reponse = Requete("POST /envoi HTTP/1.1\r\nHost: h\r\nContent-Length: 100\r\n\r\n" +
                    std::string(100, 'p'));
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Corps, "reçu 100");
}

// A body sent with its headers, read with them by the listener, is answered as one read after
// them: taken within the handler's limit on a connection kept alive; refused over it, the
// connection closed as when the body was not read.
TEST_F(ServeurConnexionHttpTest, BodySentWithItsHeadersIsAnsweredAsOneReadAfterThem) {
  struct TCas {
    size_t Taille;
    uint16_t Statut;
    std::string Corps;
    bool Fermee;
  };
  Demarrer();
  for (const TCas& cas : {TCas{100, 200, "reçu 100", false}, TCas{101, 403, "", true}}) {
    AvecClient([&] {
      TClientHttpSimple client("127.0.0.1", FPort);
      // Headers and body leave in a single write, so that the listener can receive them together.
      client.EnvoyerBrut("POST /envoi HTTP/1.1\r\nHost: h\r\nContent-Length: " +
                         std::to_string(cas.Taille) + "\r\n\r\n" + std::string(cas.Taille, 'p'));
      const TReponseClientHttp reponse = client.LireReponse();
      EXPECT_EQ(reponse.Statut, cas.Statut) << cas.Taille;
      // The text of the refusal is not compared; that row checks the status and the closing.
      if (cas.Statut == 200) EXPECT_EQ(reponse.Corps, cas.Corps);
      // An absent header reads as an empty text. HTTP/1.1 keeps a connection open by default, so a
      // kept one needs no Connection header.
      EXPECT_EQ(reponse.Entete("Connection"), cas.Fermee ? "close" : "") << cas.Taille;
      if (cas.Fermee) {
        EXPECT_TRUE(client.FermeeParLeServeur()) << cas.Taille;
        return;
      }
      // A second request on the same connection: body bytes left unread would be taken for the
      // start of this one and spoil it.
      client.EnvoyerBrut("GET /page HTTP/1.1\r\nHost: h\r\n\r\n");
      EXPECT_EQ(client.LireReponse().Statut, 200);
    });
  }
}

TEST_F(ServeurConnexionHttpTest, ChunkedBodyOverTheHandlerLimitGets403) {
  Demarrer();
  // 96 is the chunk's size in hexadecimal, 150 bytes. No Content-Length gives the size beforehand,
  // so the limit has to be applied to what is received.
  TReponseClientHttp reponse =
      Requete("POST /envoi HTTP/1.1\r\nHost: h\r\nTransfer-Encoding: chunked\r\n\r\n96\r\n" +
              std::string(150, 'p') + "\r\n0\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 403);
  EXPECT_NE(JournalEvenements().find("ERR=\"content-length header trop grand"), std::string::npos);
}

// A POST handler that hands its place to another as it checks a request's headers (as the
// remote administration may between a request's headers and its body).
class TTraitementCede : public TTraitementRequeteHttp {
 public:
  TTraitementCede(TAiguilleurHttp& AAiguilleur, std::unique_ptr<TTraitementRequeteHttp>& ACede)
      : FAiguilleur(AAiguilleur), FCede(ACede) {}
  bool VerifierPost(IConnexionHttp&) override {
    // The router hands back the handler it replaces, which is this very object. Keeping it in
    // FCede lets it live on while its own method is still running; dropping the result would
    // destroy it here.
    FCede = FAiguilleur.SetTraitementParDefaut(TypeGenreRequeteHttp::GRH_Post,
                                               std::make_unique<TTraitementTexte>("nouveau"));
    return true;
  }
  void ComposerReponse(IConnexionHttp& AConnexion) override {
    // Seen if the body still goes to the handler that gave up its place.
    AConnexion.SetTexteReponse("ancien");
  }

 private:
  TAiguilleurHttp& FAiguilleur;
  // Refers to a pointer held by the test, so that the handler, once replaced, does not own itself.
  std::unique_ptr<TTraitementRequeteHttp>& FCede;
};

// The handler found for a request's headers takes its body, unless the table changed between
// the two: the body goes to the handler in place then.
TEST_F(ServeurConnexionHttpTest, ABodyGoesToTheHandlerInPlaceOnceTheTableChanged) {
  std::unique_ptr<TTraitementRequeteHttp> cede;
  FAiguilleur->SetTraitementParDefaut(TypeGenreRequeteHttp::GRH_Post,
                                      std::make_unique<TTraitementCede>(*FAiguilleur, cede));
  Demarrer();
  EXPECT_EQ(Requete("POST /autre HTTP/1.1\r\nHost: h\r\nContent-Length: 2\r\n\r\nab").Corps,
            "nouveau");
  // Filled by VerifierPost, which shows that the change happened during the request and not before
  // it.
  ASSERT_TRUE(cede);
  // This path has its own route, which a new default handler leaves in place.
  EXPECT_EQ(Requete("POST /envoi HTTP/1.1\r\nHost: h\r\nContent-Length: 2\r\n\r\nab").Corps,
            "reçu 2");
}

// Answers a JSON text, given at once or made later by whoever reads it first; tells the
// threads that made it.
class TTraitementJson : public TTraitementRequeteHttp {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override {
    AConnexion.SetContentType("application/json");
    const std::string texte = "{\"donnees\":\"" + std::string(3000, 'j') + "\"}";
    if (!FPlusTard) return AConnexion.SetTexteReponse(texte);
    // The function may run after this method has returned, hence the copy of the text. It also
    // uses this object, which the route keeps alive.
    ASSERT_TRUE(AConnexion.SetTexteReponseAFaire(std::make_shared<TCorpsAFaire>([this, texte] {
      FThreads.push_back(std::this_thread::get_id());
      return texte;
    })));
  }
  bool FPlusTard = false;
  // Filled by whichever thread makes the body; the test reads it once the reply has been received.
  std::vector<std::thread::id> FThreads;
};

// A reply made later is made by the listener when it listens with several threads, and when it
// is compressed whatever their number (by the main thread as it answers otherwise), compressed
// there by the coding chosen for the client: its status, headers and bytes are those of the same
// reply made on the main thread at once.
TEST_F(ServeurConnexionHttpTest, AReplyMadeByTheListenerIsTheOneMadeOnTheMainThread) {
  auto traitement = std::make_unique<TTraitementJson>();
  // The reference stays good after the move, which changes the handler's owner and not its
  // address.
  TTraitementJson& json = *traitement;
  FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/json", std::move(traitement));
  struct TCas {
    const char* Codage;
    int Statut;
    const char* Format;
  };
  for (const uint32_t fils : {2u, 1u}) {
    FReglages.FilsEcoute = fils;
    Demarrer();
    // The fixture installs one compressor, whose coding is deflate: "*" selects it, while gzip
    // alone with identity excluded leaves no acceptable form, hence 406.
    for (const TCas& cas : {TCas{"Accept-Encoding: gzip, deflate\r\n", 200, "deflate"},
                            TCas{"Accept-Encoding: *\r\n", 200, "deflate"},
                            TCas{"Accept-Encoding: identity\r\n", 200, ""}, TCas{"", 200, ""},
                            TCas{"Accept-Encoding: gzip, identity;q=0\r\n", 406, ""}}) {
      const std::string requete =
          std::string("GET /json HTTP/1.1\r\nHost: h\r\n") + cas.Codage + "\r\n";
      // The reply made at once, on the main thread, is the reference for the one made later.
      json.FPlusTard = false;
      const TReponseClientHttp attendue = Requete(requete);
      EXPECT_EQ(attendue.Statut, cas.Statut) << cas.Codage;
      EXPECT_EQ(attendue.Entete("Content-Encoding"), cas.Format) << cas.Codage;
      json.FPlusTard = true;
      // Emptied so that the single entry expected below also shows that the body was made once,
      // not once for its length and once for its bytes.
      json.FThreads.clear();
      const TReponseClientHttp reponse = Requete(requete);
      EXPECT_EQ(reponse.Statut, attendue.Statut) << cas.Codage;
      EXPECT_EQ(reponse.Corps, attendue.Corps) << cas.Codage;
      // The clock may move between the two replies, so Date is left out. The other headers must
      // match in value and in order.
      auto sansDate = [](std::vector<std::pair<std::string, std::string>> AEntetes) {
        std::erase_if(AEntetes, [](const auto& AEntete) { return AEntete.first == "Date"; });
        return AEntetes;
      };
      EXPECT_EQ(sansDate(reponse.Entetes), sansDate(attendue.Entetes)) << cas.Codage;
      ASSERT_EQ(json.FThreads.size(), 1u) << cas.Codage;
      // A refused coding is answered on the main thread, as any other reply's.
      const bool deflate = std::string_view(cas.Format) == "deflate";
      // With two threads each 200 body is made away from this thread; with one, just the deflated
      // ones are. The 406 case stays on this thread either way.
      EXPECT_EQ(json.FThreads[0] != std::this_thread::get_id(),
                (fils > 1 || deflate) && cas.Statut == 200)
          << fils << " threads, " << cas.Codage;
    }
    // Without this, Demarrer would build the next server while the previous one was still
    // listening.
    FServeur.reset();
  }
}

// The state of a thread of this process as the system shows it: 'R' running, 'S' asleep...
char EtatThread(const std::string& ATid) {
  std::ifstream flux("/proc/self/task/" + ATid + "/stat");
  const std::string texte((std::istreambuf_iterator<char>(flux)), std::istreambuf_iterator<char>());
  // The line reads "id (name) state ...", and the name may itself hold spaces or parentheses,
  // hence the search for the last ")". In "12 (a b) S 1" it is at index 7 and the state at 9. An
  // unreadable file gives "?".
  const size_t fin = texte.rfind(')');
  return fin == std::string::npos || fin + 2 >= texte.size() ? '?' : texte[fin + 2];
}

std::string ThreadCourant() {
  std::ifstream flux("/proc/thread-self/stat");
  std::string tid;
  // The first field is the thread's id, read up to the space. It is that of the calling thread, so
  // the call has to be made on the thread to be watched.
  flux >> tid;
  return tid;
}

// A body for the listener to make, which leaves a follow-up for the main thread. It is made once
// the main thread has gone to sleep after its pass, so that nothing but the server brings the
// follow-up to it. The follow-up posts to the loop from the main thread, which wakes nothing but
// ends the wait of a turn whose idle pass ran it.
class TTraitementSuite : public TTraitementRequeteHttp {
 public:
  explicit TTraitementSuite(TBouclePrincipale& ABoucle) : FBoucle(ABoucle) {}
  void ComposerReponse(IConnexionHttp& AConnexion) override {
    // The thread's id is captured here, while the main thread runs the handler: inside the
    // function the same call would name the listener's thread. Ecoute asks for the body to be made
    // by the listener.
    ASSERT_TRUE(AConnexion.SetTexteReponseAFaire(std::make_shared<TCorpsAFaire>(
        [this, principal = ThreadCourant()](TCorpsAFaire::TSuite& ASuite) {
          const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
          // After 10 seconds the body is made anyway, so that a main thread that never sleeps
          // cannot hold the listener for good.
          while (EtatThread(principal) != 'S' && std::chrono::steady_clock::now() < limite)
            std::this_thread::yield();
          // Runs on the main thread, like the test's loop that reads FSuites, so the counter needs
          // no lock.
          ASuite = [this] {
            ++FSuites;
            FBoucle.Poster([] {});
          };
          return std::string("fait");
        },
        TypeFaiseurCorps::Ecoute)));
  }
  TBouclePrincipale& FBoucle;
  int FSuites = 0;
};

// A reply's follow-up reaches the main thread without a wake-up of its own: the next call brings
// it, and the last reply's comes without a call after it, the loop only waiting, whether the
// program's services pump the server in their idle pass or its wake-ups do.
TEST_F(ServeurConnexionHttpTest, TheLastReplysFollowUpComesWithoutACallAfterIt) {
  auto traitement = std::make_unique<TTraitementSuite>(FBoucle);
  TTraitementSuite& suite = *traitement;
  FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/suite", std::move(traitement));
  for (const bool services : {false, true}) {
    SCOPED_TRACE(services ? "services" : "wake-ups");
    // Installed before the server starts, so that the server finds the registry it has to join. A
    // null loop leaves the server to its own wake-ups.
    TServicesApplication::Installer(services ? &FBoucle : nullptr);
    Demarrer();
    suite.FSuites = 0;
    TReponseClientHttp reponse;
    // AvecClient is not used because the event it posts at the end would wake the loop and bring
    // the follow-up even if the server did not.
    std::thread client([&] {
      TClientHttpSimple connexion("127.0.0.1", FPort);
      connexion.EnvoyerBrut("GET /suite HTTP/1.1\r\nHost: h\r\n\r\n");
      reponse = connexion.LireReponse();
    });
    // Once the reply is out, nothing wakes the loop but the server itself; past the delay, the
    // guard does.
    std::mutex verrou;
    std::condition_variable condition;
    bool fin = false;
    std::atomic<bool> gardeDeclenchee = false;
    std::thread garde([&] {
      std::unique_lock<std::mutex> attente(verrou);
      if (!condition.wait_for(attente, std::chrono::seconds(10), [&] { return fin; })) {
        // The flag is raised before the event is posted, so that the loop, once woken, sees it and
        // ends.
        gardeDeclenchee = true;
        FBoucle.Poster([] {});
      }
    });
    // The two branches are the two ways of pumping: TraiterUnMessage includes the idle pass that
    // calls the services, whereas TraiterUnEvenement waits for the server's wake-up.
    while (suite.FSuites == 0 && !gardeDeclenchee) {
      if (services)
        FBoucle.TraiterUnMessage();
      else
        FBoucle.TraiterUnEvenement(true);
    }
    {
      // Changed under the lock, so that the guard cannot miss the notification between testing fin
      // and falling asleep.
      std::lock_guard<std::mutex> fermer(verrou);
      fin = true;
    }
    condition.notify_one();
    garde.join();
    client.join();
    EXPECT_FALSE(gardeDeclenchee);
    EXPECT_EQ(suite.FSuites, 1);
    EXPECT_EQ(reponse.Corps, "fait");
    // The server goes before the registry. The registry is shared by the process and must let go
    // of FBoucle, which ends with the test.
    FServeur.reset();
    TServicesApplication::Installer(nullptr);
  }
}

TEST_F(ServeurConnexionHttpTest, PutGets501Unimplemented) {
  Demarrer();
  TReponseClientHttp reponse =
      Requete("PUT /page HTTP/1.1\r\nHost: h\r\nContent-Length: 1\r\n\r\nx");
  EXPECT_EQ(reponse.Statut, 501);
  // The reason itself holds the number, which therefore appears twice in the status line.
  EXPECT_EQ(reponse.Raison, "501 Unimplemented");
  EXPECT_EQ(reponse.Corps, "501 Unimplemented");
  EXPECT_EQ(reponse.Entete("Content-Type"), "text/plain");
}

TEST_F(ServeurConnexionHttpTest, DeflateWhenTheClientAcceptsIt) {
  Demarrer();
  TReponseClientHttp reponse =
      Requete("GET /page HTTP/1.1\r\nHost: h\r\nAccept-Encoding: gzip, deflate\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Entete("Content-Encoding"), "deflate");
  EXPECT_LT(reponse.Corps.size(), 2000u);
  EXPECT_EQ(InflateBrut(reponse.Corps, 1 << 20), std::string(2000, 'B'));
  // Identity is excluded and no other coding is offered, so no form of the body would be
  // acceptable.
  reponse = Requete("GET /page HTTP/1.1\r\nHost: h\r\nAccept-Encoding: identity;q=0\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 406);
}

// Replies of every size, each side of the size where the listener changes its deflate state,
// up to one longer than the largest window: zlib's own inflate gives back the handler's bytes.
TEST_F(ServeurConnexionHttpTest, DeflatedRepliesOfEverySizeInflateWithZlib) {
  // One route for each size, added before the start. The text depends on the size alone, so the
  // expected body can be made again when the reply is checked.
  for (size_t taille : essai::KTaillesEssaiDeflate)
    FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/taille" + std::to_string(taille),
                             std::make_unique<TTraitementTexte>(essai::TexteRepetitif(taille)));
  Demarrer();
  for (size_t taille : essai::KTaillesEssaiDeflate) {
    TReponseClientHttp reponse =
        Requete("GET /taille" + std::to_string(taille) +
                " HTTP/1.1\r\nHost: h\r\nAccept-Encoding: deflate\r\n\r\n");
    EXPECT_EQ(reponse.Statut, 200) << taille;
    // An empty body goes as it is: there is nothing to deflate.
    const bool deflate = reponse.Entete("Content-Encoding") == "deflate";
    EXPECT_EQ(deflate, taille > 0) << taille;
    EXPECT_EQ(deflate ? essai::InflateIndependant(reponse.Corps) : reponse.Corps,
              essai::TexteRepetitif(taille))
        << taille;
  }
}

TEST_F(ServeurConnexionHttpTest, HeadGetsTheLengthWithoutTheBody) {
  Demarrer();
  TReponseClientHttp reponse = Requete(
      "HEAD /page HTTP/1.1\r\nHost: h\r\nAccept-Encoding: deflate\r\n\r\n", "127.0.0.1", true);
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Entete("Content-Encoding"), "deflate");
  // HEAD must announce what GET would send, so the length is that of the deflated body and not
  // 2000. The expected value comes from deflating the same text here.
  EXPECT_EQ(reponse.Entete("Content-Length"),
            std::to_string(DeflateBrut(std::string(2000, 'B')).size()));
  EXPECT_EQ(reponse.Corps, "");
}

TEST_F(ServeurConnexionHttpTest, EscapedPathReachesTheJournalPage) {
  Demarrer();
  // "%2E" is decoded to find the route log.html, while the links in the page keep the path as the
  // client wrote it.
  TReponseClientHttp reponse = Requete("GET /log%2Ehtml HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_NE(
      reponse.Corps.find("<B>Journaux disponibles : </B><BR>- <a href=/log%2Ehtml?n=Evenements>"),
      std::string::npos)
      << reponse.Corps;
}

TEST_F(ServeurConnexionHttpTest, ClientAtTheIPv6LoopbackPassesTheLocalList) {
  Demarrer();
  // The same server, with its "+" prefix, also listens on IPv6, and the journal page takes this
  // loopback address for a local one.
  TReponseClientHttp reponse =
      Requete("GET /log.html?n=Evenements HTTP/1.1\r\nHost: h\r\n\r\n", "::1");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_NE(reponse.Corps.find("Journal : <B>Evenements</B>"), std::string::npos) << reponse.Corps;
}

TEST_F(ServeurConnexionHttpTest, JournalFileIsServedButNotAPathOutsideIt) {
  Demarrer();
  // Gives the journal a line, so that the file asked for next exists.
  Requete("GET /page HTTP/1.1\r\nHost: h\r\n\r\n");
  // The file's name without folder or extension is the value that the page takes as d.
  std::string jour = fs::path(FEvenements->GetNomFichierCourant()).stem().string();
  TReponseClientHttp reponse =
      Requete("GET /log.html?n=Evenements&d=" + jour + " HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Entete("Content-Type"), "text/xml; charset=UTF-8");
  EXPECT_TRUE(EstXmlBienForme(reponse.Corps)) << reponse.Corps;
  // Some values are escaped: "%2E%2E%2Fx" decodes to "../x" and "a%5Cb" to "a\b". The refusal has
  // to bear on the decoded value, or these would get past it.
  for (const char* d : {"../x", "..", "a%20b", "%2E%2E%2Fx", "a%5Cb", "x%2F..%2F..%2Fy"}) {
    reponse =
        Requete("GET /log.html?n=Evenements&d=" + std::string(d) + " HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_EQ(reponse.Statut, 404) << d;
  }
}

TEST_F(ServeurConnexionHttpTest, DeferredReplyGoesOutAtALaterPump) {
  Demarrer();
  TReponseClientHttp reponse = Requete("GET /differe HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
  EXPECT_EQ(reponse.Corps, "enfin");
  EXPECT_EQ(FDiffere->FPassages, 3);
}

// With no request coming meanwhile, only what the deferred run asked for runs it again.
TEST_F(ServeurConnexionHttpTest, DeferredReplyRunsAgainWhenWokenOrWhenItAskedTo) {
  using TypeSuite = TTraitementDiffere::TypeSuite;
  // A DureeMax of 0 does not end the wait at once, as the first two rows still reach 200. In the
  // third row nothing runs the handler again, so the wait of 20 ends the exchange with a 500 after
  // a single run.
  struct Cas {
    const char* Nom;
    TypeSuite Suite;
    std::optional<uint32_t> DureeMax;
    int Statut;
    int Passages;
  } const cas[] = {
      {"woken from another thread", TypeSuite::Reveil, 0, 200, 3},
      {"asked to run again in 1 ms", TypeSuite::Relance, 0, 200, 3},
      {"nothing: its longest wait ends it", TypeSuite::Rien, 20, 500, 1},
      {"woken, within its longest wait", TypeSuite::Reveil, 60000, 200, 3},
  };
  Demarrer();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Left at 3 by the previous row, the count would make the handler answer at its first run,
    // without deferring.
    FDiffere->FPassages = 0;
    FDiffere->FSuite = c.Suite;
    FDiffere->FDureeMax = c.DureeMax;
    TReponseClientHttp reponse = Requete("GET /differe HTTP/1.1\r\nHost: h\r\n\r\n");
    EXPECT_EQ(reponse.Statut, c.Statut);
    EXPECT_EQ(FDiffere->FPassages, c.Passages);
    // An exchange ended by its longest wait must not stay behind either.
    EXPECT_EQ(FServeur->NombreEchanges(), 0u);
  }
}

TEST_F(ServeurConnexionHttpTest, HandlerFailureGives500WithTheMessage) {
  Demarrer();
  TReponseClientHttp reponse = Requete("GET /panne HTTP/1.1\r\nHost: h\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 500);
  EXPECT_NE(reponse.Corps.find("<p>panne &lt;x&gt;</p>"), std::string::npos);
  EXPECT_NE(JournalEvenements().find("E=\"panne &lt;x&gt;\""), std::string::npos);
}

TEST_F(ServeurConnexionHttpTest, RootWithoutItsFinalSlashIsRedirected) {
  Demarrer("http://+:0/console/", "/console");
  TReponseClientHttp reponse = Requete("GET /console?x=1 HTTP/1.1\r\nHost: exemple\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 301);
  // The name comes from the Host header, which gives no port here; the port is the listening one.
  // The query is kept after the added slash.
  EXPECT_EQ(reponse.Entete("Location"),
            "http://exemple:" + std::to_string(FPort) + "/console/?x=1");
  // The route is "/page": the root is taken off the path before the handler is looked for.
  reponse = Requete("GET /console/page HTTP/1.1\r\nHost: exemple\r\n\r\n");
  EXPECT_EQ(reponse.Statut, 200);
}

TEST_F(ServeurConnexionHttpTest, ConnectionModeTwoClosesAfterTheReply) {
  Demarrer();
  // Changed on a running server, and applied to the requests that follow.
  FServeur->ModeConnexion = 2;
  bool ferme = false;
  AvecClient([&] {
    TClientHttpSimple client("127.0.0.1", FPort);
    client.EnvoyerBrut("GET /page HTTP/1.1\r\nHost: h\r\n\r\n");
    // The reply is read first, so that nothing but the closing is left to see.
    client.LireReponse();
    ferme = client.FermeeParLeServeur();
  });
  EXPECT_TRUE(ferme);
}

// A file is served from memory, with or without the compressors, whole to GET and by its length
// to HEAD; once it is written again the next request gets the new bytes, and once it is gone, 404.
TEST_F(ServeurConnexionHttpTest, FileIsServedAsItIsOnDiskAtEachRequest) {
  for (bool sansCompression : {true, false}) {
    FSansCompression = sansCompression;
    Demarrer();
    // An output stream does not create missing folders.
    fs::create_directories(FDossier);
    const fs::path chemin = FDossier / "style.css";
    std::string octets(3000, 'x');
    // The letters follow a cycle of 26, so a shifted or repeated part of the file would show.
    for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<char>('a' + i % 26);
    // The temporary stream is closed at the end of the statement, so the bytes are written before
    // the request goes out.
    std::ofstream(chemin, std::ios::binary) << octets;
    // Asked twice, so that the second reply can come from the copy in memory and must be the same.
    for (int tour = 0; tour < 2; ++tour) {
      TReponseClientHttp reponse = Requete("GET /style.css HTTP/1.1\r\nHost: h\r\n\r\n");
      EXPECT_EQ(reponse.Statut, 200) << sansCompression;
      EXPECT_EQ(reponse.Corps, octets) << sansCompression;
      EXPECT_EQ(reponse.Entete("Content-Type"), "text/css") << sansCompression;
      EXPECT_TRUE(reponse.AEntete("Last-Modified")) << sansCompression;
    }
    TReponseClientHttp tete =
        Requete("HEAD /style.css HTTP/1.1\r\nHost: h\r\n\r\n", "127.0.0.1", true);
    EXPECT_EQ(tete.Entete("Content-Length"), "3000") << sansCompression;
    EXPECT_EQ(tete.Corps, "");

    // 3 bytes instead of 3000: the change shows by the size even if both writes carry the same
    // time.
    std::ofstream(chemin, std::ios::binary | std::ios::trunc) << "p{}";
    EXPECT_EQ(Requete("GET /style.css HTTP/1.1\r\nHost: h\r\n\r\n").Corps, "p{}")
        << sansCompression;
    fs::remove(chemin);
    EXPECT_EQ(Requete("GET /style.css HTTP/1.1\r\nHost: h\r\n\r\n").Statut, 404) << sansCompression;
    FServeur.reset();
  }
}

// A file kept in memory is compressed for the first client that accepts deflate and sent in
// that form to the next ones, its length told alike to HEAD; once written again, it is
// compressed again.
TEST_F(ServeurConnexionHttpTest, KeptFileIsCompressedOnceForEveryClient) {
  Demarrer();
  fs::create_directories(FDossier);
  const fs::path chemin = FDossier / "style.css";
  std::ofstream(chemin, std::ios::binary) << std::string(3000, 'x');
  const std::string get = "GET /style.css HTTP/1.1\r\nHost: h\r\nAccept-Encoding: deflate\r\n\r\n";
  for (int tour = 0; tour < 3; ++tour) {
    TReponseClientHttp reponse = Requete(get);
    EXPECT_EQ(reponse.Statut, 200);
    EXPECT_EQ(reponse.Entete("Content-Encoding"), "deflate");
    EXPECT_EQ(InflateBrut(reponse.Corps, 1 << 20), std::string(3000, 'x'));
  }
  TReponseClientHttp tete = Requete(
      "HEAD /style.css HTTP/1.1\r\nHost: h\r\nAccept-Encoding: deflate\r\n\r\n", "127.0.0.1", true);
  EXPECT_EQ(tete.Entete("Content-Length"),
            std::to_string(DeflateBrut(std::string(3000, 'x')).size()));
  // Three GET replies and one HEAD have been served from a single compression.
  EXPECT_EQ(FCompresseurs.CompressionsPartages(), 1U);
  // Another size, so that the next look sees a change whatever the clock's grain.
  std::ofstream(chemin, std::ios::binary | std::ios::trunc) << std::string(2000, 'y');
  EXPECT_EQ(InflateBrut(Requete(get).Corps, 1 << 20), std::string(2000, 'y'));
  // The new content costs one more compression, not one for each request.
  EXPECT_EQ(FCompresseurs.CompressionsPartages(), 2U);
}

TEST_F(ServeurConnexionHttpTest, KeptAliveConnectionServesSeveralRequests) {
  Demarrer();
  std::vector<int> statuts;
  AvecClient([&] {
    TClientHttpSimple client("127.0.0.1", FPort);
    // The 404 in the middle must leave the connection usable for the third request.
    for (const char* chemin : {"/page", "/inconnu", "/page"}) {
      client.EnvoyerBrut(std::string("GET ") + chemin + " HTTP/1.1\r\nHost: h\r\n\r\n");
      statuts.push_back(client.LireReponse().Statut);
    }
  });
  EXPECT_EQ(statuts, (std::vector<int>{200, 404, 200}));
}

TEST_F(ServeurConnexionHttpTest, PortAlreadyTakenIsReportedThroughTheExceptionEvent) {
  Demarrer();
  std::string prefixe = "http://+:" + std::to_string(FPort) + "/";
  TServeurConnexionHttp second(prefixe, nullptr, nullptr, FAiguilleur.get(), &FBoucle);
  std::string message;
  second.AjouterSurException([&](const std::string& AMessage) { message = AMessage; });
  // The failure is not thrown: it shows in GetActif and in the event, which arrives later through
  // the loop.
  second.SetActif(true);
  EXPECT_FALSE(second.GetActif());
  // Pumps without waiting, until the message has come or a turn reports that it did nothing.
  while (message.empty() && FBoucle.TraiterUnEvenement(false)) {
  }
  // A result of 0 from rfind started at 0 means that the message begins with this text; the
  // system's own wording may follow.
  EXPECT_EQ(message.rfind("Arrêt du serveur HTTP (0x00000020) : ", 0), 0u) << message;
  EXPECT_NE(message.find("Le préfixe d'URL " + prefixe + " n'est pas réservé"), std::string::npos);
}

TEST(ConsultationJournalTest, RefusedFromAnotherAddress) {
  TListeJournauxHttp liste(nullptr);
  TTraitementRequeteConsultationJournalHttp page(liste);
  TRequeteEssai requete;
  requete.Cible = "/log.html";
  requete.AdresseDistante = "192.0.2.1";
  // No server is involved: the exchange is built from a request whose remote address is not a
  // loopback one, which a local client could not produce.
  auto echange = EchangeEssai(requete);
  page.VerifierEtComposerReponse(*echange);
  EXPECT_EQ(echange->GetStatut(), 403);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Stops its own server while handling a request.
class TTraitementArret : public TTraitementRequeteHttp {
 public:
  // Takes the pointer by reference because the route is added before the server exists; the test
  // fills the pointer in afterwards.
  explicit TTraitementArret(TServeurHttp*& AServeur) : FServeur(AServeur) {}
  void ComposerReponse(IConnexionHttp&) override { FServeur->SetActif(false); }

 private:
  TServeurHttp*& FServeur;
};

TEST_F(ServeurConnexionHttpTest, HandlerMayStopItsServer) {
  TServeurHttp* serveur = nullptr;
  FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/arret",
                           std::make_unique<TTraitementArret>(serveur));
  Demarrer();
  // Must be set before any request for /arret, as the handler goes through it.
  serveur = FServeur.get();
  bool ferme = false;
  AvecClient([&] {
    TClientHttpSimple client("127.0.0.1", FPort);
    client.EnvoyerBrut("GET /arret HTTP/1.1\r\nHost: h\r\n\r\n");
    // There is no reply to read: the server stops inside the handler and the client just sees its
    // connection close.
    ferme = client.FermeeParLeServeur();
  });
  EXPECT_TRUE(ferme);
  EXPECT_FALSE(FServeur->GetActif());
}

// A server that counts the exchanges its factory makes and frees.
class TServeurComptant : public TServeurConnexionHttp {
 public:
  using TServeurConnexionHttp::TServeurConnexionHttp;
  TRef<TEchangeServeurHttp> CreerEchange() override {
    ++Crees;
    return TServeurConnexionHttp::CreerEchange();
  }
  void LibererEchange(TEchangeServeurHttp& AEchange) override {
    ++Liberes;
    // Counted first, as the exchange must not be used once the base class has freed it.
    TServeurConnexionHttp::LibererEchange(AEchange);
  }
  int Crees = 0;
  int Liberes = 0;
};

TEST_F(ServeurConnexionHttpTest, FactoryFreesEachExchangeOnceWhetherAnsweredOrDropped) {
  TServeurHttp* serveur = nullptr;
  FAiguilleur->AjouterLien(TypeGenreRequeteHttp::GRH_Get, "/arret",
                           std::make_unique<TTraitementArret>(serveur));
  TServeurComptant comptant("http://+:0/", nullptr, nullptr, FAiguilleur.get(), &FBoucle, {}, true);
  ASSERT_TRUE(comptant.GetActif());  // started by its construction
  serveur = &comptant;
  FPort = comptant.PortEcoute();
  int statut = 0;
  AvecClient([&] {
    TClientHttpSimple client("127.0.0.1", FPort);
    client.EnvoyerBrut("GET /page HTTP/1.1\r\nHost: h\r\n\r\n");
    statut = client.LireReponse().Statut;
    // The handler stops the server during this exchange, which is dropped unanswered and must
    // still be freed.
    client.EnvoyerBrut("GET /arret HTTP/1.1\r\nHost: h\r\n\r\n");
    client.FermeeParLeServeur();
  });
  EXPECT_EQ(statut, 200);
  EXPECT_FALSE(comptant.GetActif());
  // One exchange for /page, answered, and one for /arret, dropped. Equal counts show that neither
  // is leaked nor freed twice.
  EXPECT_EQ(comptant.Crees, 2);
  EXPECT_EQ(comptant.Liberes, 2);
}

// The listening thread's trace lines reach the trace writer only with the libraries' option.
class ServeurHttpTraceTest : public ServeurConnexionHttpTest,
                             public ::testing::WithParamInterface<bool> {
 protected:
  // The option belongs to the whole process, so it is put back for later tests, after the server
  // that used it has been stopped.
  void TearDown() override {
    ServeurConnexionHttpTest::TearDown();
    OptionsLibrairies().serveurhttp.TracesThreadEcoute = false;
  }
};

TEST_P(ServeurHttpTraceTest, ListeningThreadLinesFollowTheOption) {
  // Set before the server is built: with the option off, the server's tracer is null right after
  // construction, although one is passed.
  OptionsLibrairies().serveurhttp.TracesThreadEcoute = GetParam();
  TCustomTraceur traceur;
  std::vector<std::string> lignes;
  traceur.SetOnTraceChangeEvent(
      [&](TCustomTraceur&, const std::string& ALigne) { lignes.push_back(ALigne); });
  FServeur = std::make_unique<TServeurConnexionHttp>("http://+:0/", nullptr, nullptr,
                                                     FAiguilleur.get(), &FBoucle,
                                                     TReglagesFileRequetesHttp{}, true, &traceur);
  EXPECT_EQ(FServeur->Traceur(), GetParam() ? &traceur : nullptr);
  FPort = FServeur->PortEcoute();
  int statut = 0;
  AvecClient([&] {
    TClientHttpSimple client("127.0.0.1", FPort);
    client.EnvoyerBrut("GET /page HTTP/1.1\r\nHost: h\r\nConnection: close\r\n\r\n");
    statut = client.LireReponse().Statut;
    // The server closes once its write has completed, so its line is kept by then.
    client.FermeeParLeServeur();
  });
  EXPECT_EQ(statut, 200);
  // Stopping here brings the last expected line and ends the listening thread's additions before
  // the lines are read.
  FServeur->SetActif(false);
  std::string texte;
  for (const std::string& ligne : lignes) texte += ligne + "\n";
  if (!GetParam()) {
    EXPECT_EQ(texte, "");
    return;
  }
  // Each search starts where the previous text was found, so the five must appear in this order;
  // other lines may come between them.
  size_t position = 0;
  for (const char* attendue :
       {"En attente ...", "Requête entrante - Entêtes disponibles", "Réponse prête à être envoyée",
        "Réponse envoyée (", "Arrêt du serveur"}) {
    position = texte.find(attendue, position);
    ASSERT_NE(position, std::string::npos) << attendue << " in\n" << texte;
  }
}

INSTANTIATE_TEST_SUITE_P(Option, ServeurHttpTraceTest, ::testing::Bool(),
                         [](const auto& AInfo) { return AInfo.param ? "On" : "Off"; });

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The services' registry runs on the test's loop for the test's length.
class ServeurHttpServiceTest : public ServeurConnexionHttpTest {
 protected:
  void SetUp() override {
    ServeurConnexionHttpTest::SetUp();
    // Installed before a test calls Demarrer, so that the server can join the registry.
    TServicesApplication::Installer(&FBoucle);
  }
  void TearDown() override {
    // The base frees the server while the registry still exists; the registry then lets go of
    // FBoucle, which is about to be destroyed.
    ServeurConnexionHttpTest::TearDown();
    TServicesApplication::Installer(nullptr);
  }
};

TEST_F(ServeurHttpServiceTest, IdlePassOfTheLoopAnswersRequestsAndDeferredReplies) {
  Demarrer();
  std::atomic<bool> fini = false;
  TReponseClientHttp page, differee;
  // AvecClient is not used because it pumps with TraiterUnEvenement, whereas this test needs the
  // idle passes that TraiterUnMessage runs. Both requests share one connection.
  std::thread client([&] {
    TClientHttpSimple connexion("127.0.0.1", FPort);
    connexion.EnvoyerBrut("GET /page HTTP/1.1\r\nHost: h\r\n\r\n");
    page = connexion.LireReponse();
    connexion.EnvoyerBrut("GET /differe HTTP/1.1\r\nHost: h\r\n\r\n");
    differee = connexion.LireReponse();
    fini = true;
    FBoucle.Poster([] {});
  });
  // Messages and idle passes as the program's loop runs them.
  auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!fini && std::chrono::steady_clock::now() < limite) FBoucle.TraiterUnMessage();
  client.join();
  EXPECT_EQ(page.Statut, 200);
  EXPECT_EQ(differee.Corps, "enfin");
  EXPECT_EQ(FDiffere->FPassages, 3);
}

TEST_F(ServeurHttpServiceTest, RegisteredForItsLifeAndStoppedWithEveryService) {
  Demarrer();
  // The server is already in the registry, and a service is not taken twice: hence false.
  EXPECT_FALSE(TServicesApplication::Ajouter(FServeur.get(), dsiIdle, psiIndifferent, false));
  TServicesApplication::Arreter();
  EXPECT_FALSE(FServeur->GetActif());
  // Taken while the server is alive, since the conversion needs the object. The test then uses the
  // pointer merely to look the service up.
  IServiceQuelm* service = FServeur.get();
  FServeur.reset();
  // False shows that nothing was left to remove: the server left the registry when it was
  // destroyed.
  EXPECT_FALSE(TServicesApplication::Enlever(service));
}

TEST_F(ServeurHttpServiceTest, FailedStartIsStillReportedWhenTheServicesRunTheLoop) {
  Demarrer();
  std::string prefixe = "http://+:" + std::to_string(FPort) + "/";
  TServeurConnexionHttp second(prefixe, nullptr, nullptr, FAiguilleur.get(), &FBoucle);
  std::string message;
  second.AjouterSurException([&](const std::string& AMessage) { message = AMessage; });
  second.SetActif(true);
  // The message comes through the loop, so events and idle passes alternate without blocking, 100
  // times at most, and end as soon as it has arrived.
  for (int passe = 0; passe < 100 && message.empty(); ++passe) {
    FBoucle.TraiterUnEvenement(false);
    TServicesApplication::Invoquer(dsiIdle);
  }
  EXPECT_EQ(message.rfind("Arrêt du serveur HTTP (0x00000020) : ", 0), 0u) << message;
}

}  // namespace
}  // namespace calvane
