/*
 * Checks the message framing used on the pipes, then the communication thread that carries it over
 * Unix sockets, then the end points opened without a thread. The thread reports by queuing typed
 * parameters and calling a notification. TCollecteur drains that queue into FRecus on the test's
 * side and waits, with a time limit, until a condition on the collected entries holds. The
 * fixtures point CALVANE_RUN_DIR at a folder of their own before an end point is created, because
 * the socket paths are derived from it. Clients are either raw sockets, which allow malformed or
 * split input, or a second communication thread.
 */
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/tubes/ThreadCommunication.h"

namespace calvane {
namespace {

TEST(TrameTube, FrameHeaderIsTheLengthTimesTheMultiplier) {
  // The multiplier is 0x2F6B1D43, so three bytes give 3 × 0x2F6B1D43 = 0x8E4157C9, written low
  // byte first in an eight-byte header: C9 57 41 8E, then four zeros.
  const TypeOctetsTube trame = EncadrerMessage({'a', 'b', 'c'});
  EXPECT_EQ(trame, (TypeOctetsTube{0xC9, 0x57, 0x41, 0x8E, 0, 0, 0, 0, 'a', 'b', 'c'}));
}

// One input for ExtraireTrames with what it must return, the messages it must deliver and, in
// reste, how many bytes must stay in the accumulation buffer for a later read.
struct CasTrames {
  const char* nom;
  TypeOctetsTube entree;
  TypeResultatTrames resultat;
  std::vector<TypeOctetsTube> messages;
  size_t reste;
};

class ExtraireTramesTest : public testing::TestWithParam<CasTrames> {};

// ExtraireTrames changes both arguments: it removes the complete frames from the front of the
// buffer and puts their contents in the queue. Checking the size left shows that an incomplete
// frame is kept whole: an 11-byte frame short of its last byte leaves 10 bytes and no message.
TEST_P(ExtraireTramesTest, TakesWholeFramesOnly) {
  TypeOctetsTube accumulation = GetParam().entree;
  std::deque<TypeOctetsTube> messages;
  EXPECT_EQ(ExtraireTrames(accumulation, messages), GetParam().resultat);
  EXPECT_EQ(std::vector<TypeOctetsTube>(messages.begin(), messages.end()), GetParam().messages);
  EXPECT_EQ(accumulation.size(), GetParam().reste);
}

TypeOctetsTube Concatener(std::initializer_list<TypeOctetsTube> AParties) {
  TypeOctetsTube r;
  for (const auto& p : AParties) r.insert(r.end(), p.begin(), p.end());
  return r;
}

// The 11-byte frame of "abc". It is defined above the instantiation that copies it and cuts it by
// iterators, so it is already built when the cases are made.
const TypeOctetsTube kAbc = {0xC9, 0x57, 0x41, 0x8E, 0, 0, 0, 0, 'a', 'b', 'c'};
// A length of zero is a valid frame: these eight bytes give one empty message and leave nothing
// behind.
const TypeOctetsTube kVide = {0, 0, 0, 0, 0, 0, 0, 0};

// A wrong header stays in the buffer, so the count left includes it: 9 for a bad header and one
// data byte, 8 when a good frame came first and was taken. That good frame is still delivered
// although the result is an error.
INSTANTIATE_TEST_SUITE_P(
    Cas, ExtraireTramesTest,
    testing::Values(CasTrames{"DeuxTrames",
                              Concatener({kAbc, kAbc}),
                              TypeResultatTrames::Correct,
                              {{'a', 'b', 'c'}, {'a', 'b', 'c'}},
                              0},
                    CasTrames{"TrameIncomplete",
                              TypeOctetsTube(kAbc.begin(), kAbc.end() - 1),
                              TypeResultatTrames::Correct,
                              {},
                              10},
                    CasTrames{"EnteteSeule",
                              TypeOctetsTube(kAbc.begin(), kAbc.begin() + 5),
                              TypeResultatTrames::Correct,
                              {},
                              5},
                    CasTrames{"MessageVideLivre", kVide, TypeResultatTrames::Correct, {{}}, 0},
                    CasTrames{"TramePuisDebut",
                              Concatener({kAbc, {0xC9, 0x57}}),
                              TypeResultatTrames::Correct,
                              {{'a', 'b', 'c'}},
                              2},
                    CasTrames{"PasMultiple",
                              {0x01, 0, 0, 0, 0, 0, 0, 0, 'x'},
                              TypeResultatTrames::EnteteIncorrecte,
                              {},
                              9},
                    CasTrames{"Negatif",
                              {0, 0, 0, 0, 0, 0, 0, 0x80, 'x'},
                              TypeResultatTrames::EnteteIncorrecte,
                              {},
                              9},
                    // 2^26 + 1 bytes announced: one above the maximum.
                    CasTrames{"LongueurUnSansDonnees",
                              {0x43, 0x1D, 0x6B, 0x2F, 0, 0, 0, 0},
                              TypeResultatTrames::Correct,
                              {},
                              8},
                    CasTrames{"BonneTrameAvantMauvaise",
                              Concatener({kAbc, {0x02, 0, 0, 0, 0, 0, 0, 0}}),
                              TypeResultatTrames::EnteteIncorrecte,
                              {{'a', 'b', 'c'}},
                              8}),
    [](const testing::TestParamInfo<CasTrames>& AInfo) { return std::string(AInfo.param.nom); });

TEST(TrameTube, RefusesALengthAboveTheMaximum) {
  // The length is widened to 64 bits before the multiplication, as the product does not fit in 32.
  // It is an exact multiple, so the refusal can come from the size alone and not from a malformed
  // header.
  const uint64_t entete = static_cast<uint64_t>(kTailleMaxTrameTube + 1) * kMultiplicateurTrame;
  // Eight bytes and no data: the length must be refused as soon as the header is complete, without
  // waiting for the announced content.
  TypeOctetsTube accumulation(8);
  for (int i = 0; i < 8; ++i) accumulation[i] = static_cast<uint8_t>(entete >> (8 * i));
  std::deque<TypeOctetsTube> messages;
  EXPECT_EQ(ExtraireTrames(accumulation, messages), TypeResultatTrames::TropLong);
  EXPECT_TRUE(messages.empty());
}

// The name has the form of a Windows pipe name. CheminSocketTube turns it into a file name in the
// run folder, without the leading pipe prefix and with underscores for the remaining backslashes.
constexpr const char* kNom = "\\\\.\\pipe\\QuelmSorbalint\\Essai\\Serveur\\1.2.3.4";

// Runs a communication thread and collects its notifications.
struct TCollecteur {
  // Declared first, so destroyed last, after the lock and the condition that its notification
  // uses. The destructor therefore has to end the thread before the members go.
  std::unique_ptr<TThreadCommunication> FThread;
  std::mutex FVerrou;
  std::condition_variable FCondition;
  // Grows over the whole test: the tests rely on RecupererParamPourService adding to the list, for
  // example when they wait for one message and later for a count of two. It is touched by the
  // test's thread alone.
  TListeParamServiceCommunication FRecus;

  // FThread is null when nothing was started or when a test has already released it. Otherwise the
  // stop is asked without sparing pending writes, so that a peer that does not read cannot hold up
  // the end, and the thread is joined.
  ~TCollecteur() {
    if (FThread) {
      FThread->DemanderArret(false);
      FThread->Attendre();
    }
  }

  void Demarrer(std::unique_ptr<TPointDAttacheTubes> APointDAttache) {
    // The notification takes FVerrou so that it cannot fall between the check of the predicate and
    // the wait, where it would be lost. It does not use FThread, which may not be assigned yet
    // when the first notification comes.
    FThread = std::make_unique<TThreadCommunication>(std::move(APointDAttache), [this] {
      std::lock_guard<std::mutex> verrou(FVerrou);
      FCondition.notify_all();
    });
    // An end point that fails to open gives gpArret without gpDemarrage, so either one ends the
    // wait. Tests of failed openings would otherwise spend the whole time limit here.
    Attendre([this] { return Compter(gpDemarrage) + Compter(gpArret) > 0; });
  }

  // Waits (bounded) until APredicat holds over what was collected.
  template <class P>
  bool Attendre(P APredicat) {
    // The limit is set once for the whole call, so a stream of notifications that do not satisfy
    // the predicate cannot extend it.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::unique_lock<std::mutex> verrou(FVerrou);
    for (;;) {
      // The queue is drained before the predicate is tried, so entries that came before the call
      // count too. The predicate runs with FVerrou held and must not call Attendre or CanalOuvert,
      // since the mutex is not recursive.
      FThread->RecupererParamPourService(FRecus);
      if (APredicat()) return true;
      if (FCondition.wait_until(verrou, limite) == std::cv_status::timeout) {
        // Entries may have arrived just as the time ran out, so the queue is drained and the
        // predicate tried once more before giving up.
        FThread->RecupererParamPourService(FRecus);
        return APredicat();
      }
    }
  }

  // Fetches what is queued now, without waiting, for tests that check that something has not come.
  void Recuperer() { FThread->RecupererParamPourService(FRecus); }

  // The default kCanalAucun - 1 means any channel. It differs from kCanalAucun, so entries that
  // carry no channel can still be asked for by themselves.
  size_t Compter(TypeGenreParamServiceCommunication AGenre, TypeCanal ACanal = kCanalAucun - 1) {
    size_t n = 0;
    for (const auto& p : FRecus)
      if (p.Genre == AGenre && (ACanal == kCanalAucun - 1 || p.Canal == ACanal)) ++n;
    return n;
  }

  // Returns copies in order of arrival. They stay valid when a later fetch makes FRecus grow.
  std::vector<TypeParamServiceCommunication> De(TypeGenreParamServiceCommunication AGenre) {
    std::vector<TypeParamServiceCommunication> r;
    for (const auto& p : FRecus)
      if (p.Genre == AGenre) r.push_back(p);
    return r;
  }

  // The channel the thread accepted for the n-th connection.
  TypeCanal CanalOuvert(size_t AIndice) {
    // AIndice counts from zero, so index 1 waits for two openings. If they do not come, the test
    // is marked failed and kCanalAucun is returned instead of reading past the end.
    EXPECT_TRUE(Attendre([&] { return Compter(gpOuvertureCanal) > AIndice; }));
    const auto ouverts = De(gpOuvertureCanal);
    return ouverts.size() > AIndice ? ouverts[AIndice].Canal : kCanalAucun;
  }
};

// A listening thread in a private run folder, and raw client sockets.
class ThreadCommunicationTest : public testing::Test {
 protected:
  // mkdtemp writes the final name into its argument, hence a local array and not a literal. The
  // "run" folder below it is not created here: making it with the right mode is left to the code
  // under test.
  void SetUp() override {
    char modele[] = "/tmp/calvane-tubes-XXXXXX";
    FDossier = ::mkdtemp(modele);
    ::setenv("CALVANE_RUN_DIR", (FDossier + "/run").c_str(), 1);
  }
  void TearDown() override {
    // The collector goes first: its destructor joins the thread, so nothing is using the folder or
    // the environment variable when they are removed.
    FServeur.reset();
    for (int s : FSockets) ::close(s);
    std::filesystem::remove_all(FDossier);
    ::unsetenv("CALVANE_RUN_DIR");
  }

  void Demarrer(std::unique_ptr<TPointDAttacheTubes> APointDAttache) {
    FServeur = std::make_unique<TCollecteur>();
    FServeur->Demarrer(std::move(APointDAttache));
  }
  void DemarrerServeur() { Demarrer(CreerPointDAttacheServeurTubes(kNom)); }

  template <class P>
  bool Attendre(P APredicat) {
    return FServeur->Attendre(APredicat);
  }
  size_t Compter(TypeGenreParamServiceCommunication AGenre, TypeCanal ACanal = kCanalAucun - 1) {
    return FServeur->Compter(AGenre, ACanal);
  }
  std::vector<TypeParamServiceCommunication> De(TypeGenreParamServiceCommunication AGenre) {
    return FServeur->De(AGenre);
  }
  TypeCanal CanalOuvert(size_t AIndice) { return FServeur->CanalOuvert(AIndice); }

  int Connecter() {
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    const std::string chemin = CheminSocketTube(kNom);
    // Copying one byte less than the field holds, into a zeroed address, leaves the path
    // terminated whatever its length.
    std::strncpy(adresse.sun_path, chemin.c_str(), sizeof(adresse.sun_path) - 1);
    EXPECT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);
    // TearDown closes these descriptors. A test that ends a connection earlier uses shutdown and
    // not close, as the number could by then belong to another descriptor that TearDown would
    // close.
    FSockets.push_back(s);
    return s;
  }

  static void Envoyer(int ASocket, const TypeOctetsTube& AOctets) {
    // MSG_NOSIGNAL makes a send to a departed peer fail the assertion instead of raising SIGPIPE
    // and ending the test program. A failed ASSERT leaves this function only; the calling test
    // goes on.
    ASSERT_EQ(::send(ASocket, AOctets.data(), AOctets.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(AOctets.size()));
  }

  // Waits (ten seconds at most) until the thread has read all that was sent on
  // ASocket: a Unix socket counts what it sent until the reader has taken it.
  static bool ToutLu(int ASocket) {
    // An empty queue means that the thread has taken the bytes from the socket. It does not tell
    // that it has finished handling them.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      int enAttente = 0;
      if (::ioctl(ASocket, SIOCOUTQ, &enAttente) != 0) return false;
      if (enAttente == 0) return true;
      if (std::chrono::steady_clock::now() > limite) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  std::string FDossier;
  std::unique_ptr<TCollecteur> FServeur;
  std::vector<int> FSockets;
};

TEST_F(ThreadCommunicationTest, RunFolderIsPrivateAndSocketLivesInIt) {
  DemarrerServeur();
  struct stat etat;
  ASSERT_EQ(::stat((FDossier + "/run").c_str(), &etat), 0);
  // The folder did not exist before the start, so this is the mode the server gave it: access for
  // the owner alone.
  EXPECT_EQ(etat.st_mode & 0777, 0700u);
  const std::string chemin = CheminSocketTube(kNom);
  // rfind with position 0 tests for a prefix. What follows the dash is left open.
  EXPECT_EQ(chemin.rfind(FDossier + "/run/QuelmSorbalint_Essai_Serveur_1.2.3.4-", 0), 0u) << chemin;
  ASSERT_EQ(::stat(chemin.c_str(), &etat), 0);
  EXPECT_TRUE(S_ISSOCK(etat.st_mode));
}

TEST_F(ThreadCommunicationTest, TwoFramesInOneReadGiveTwoMessagesInOrder) {
  DemarrerServeur();
  const int s = Connecter();
  const TypeCanal canal = CanalOuvert(0);
  // The frames of 9 and 10 bytes leave in a single send of 19, so the thread can find both in one
  // read and has to separate them by their headers.
  Envoyer(s, Concatener({EncadrerMessage({1}), EncadrerMessage({2, 2})}));
  ASSERT_TRUE(Attendre([&] { return Compter(gpReceptionDonnees) == 2; }));
  const auto recus = De(gpReceptionDonnees);
  EXPECT_EQ(recus[0].Donnees, TypeOctetsTube{1});
  EXPECT_EQ(recus[1].Donnees, (TypeOctetsTube{2, 2}));
  EXPECT_EQ(recus[0].Canal, canal);
}

TEST_F(ThreadCommunicationTest, FrameSplitOverThreeReadsGivesOneMessageOnce) {
  DemarrerServeur();
  const int s = Connecter();
  CanalOuvert(0);
  const TypeOctetsTube trame = EncadrerMessage(TypeOctetsTube(10000, 7));
  // The frame has 10008 bytes. The first cut falls inside the header, the second inside the data,
  // giving parts of 5, 5995 and 4008 bytes.
  const size_t coupes[] = {0, 5, 6000, trame.size()};
  for (int i = 0; i < 3; ++i) {
    Envoyer(s, TypeOctetsTube(trame.begin() + coupes[i], trame.begin() + coupes[i + 1]));
    if (i < 2) {
      // The thread reads this part on its own before the next one comes.
      ASSERT_TRUE(ToutLu(s));
      FServeur->Recuperer();
      EXPECT_EQ(Compter(gpReceptionDonnees), 0u);
    }
  }
  ASSERT_TRUE(Attendre([&] { return Compter(gpReceptionDonnees) == 1; }));
  EXPECT_EQ(De(gpReceptionDonnees)[0].Donnees, TypeOctetsTube(10000, 7));
  // A message sent after it comes next: the frame gave no second message.
  Envoyer(s, EncadrerMessage(TypeOctetsTube(3, 9)));
  ASSERT_TRUE(Attendre([&] { return Compter(gpReceptionDonnees) == 2; }));
  EXPECT_EQ(De(gpReceptionDonnees)[1].Donnees, TypeOctetsTube(3, 9));
}

TEST_F(ThreadCommunicationTest, WrongHeaderClosesThatChannelOnly) {
  DemarrerServeur();
  const int mauvais = Connecter();
  // Waiting for this opening before the second client connects ties index 0 to the bad client and
  // index 1 to the good one.
  const TypeCanal canalMauvais = CanalOuvert(0);
  const int bon = Connecter();
  const TypeCanal canalBon = CanalOuvert(1);
  Envoyer(mauvais, {1, 0, 0, 0, 0, 0, 0, 0, 9});
  ASSERT_TRUE(Attendre([&] { return Compter(gpFermetureCanal, canalMauvais) == 1; }));
  // The errors are read without another wait, so the thread has to report the error no later than
  // the closing.
  const auto erreurs = De(gpErreur);
  ASSERT_EQ(erreurs.size(), 1u);
  EXPECT_EQ(erreurs[0].StrMessage, "Entête de message inccorect.");
  EXPECT_EQ(erreurs[0].Canal, canalMauvais);
  Envoyer(bon, EncadrerMessage({4}));
  ASSERT_TRUE(Attendre([&] { return Compter(gpReceptionDonnees, canalBon) == 1; }));
  EXPECT_EQ(Compter(gpFermetureCanal, canalBon), 0u);
}

TEST_F(ThreadCommunicationTest, LengthAboveTheMaximumClosesTheChannel) {
  DemarrerServeur();
  const int s = Connecter();
  const TypeCanal canal = CanalOuvert(0);
  const uint64_t entete = static_cast<uint64_t>(kTailleMaxTrameTube + 1) * kMultiplicateurTrame;
  TypeOctetsTube octets(8);
  for (int i = 0; i < 8; ++i) octets[i] = static_cast<uint8_t>(entete >> (8 * i));
  // The header travels alone: the channel must close on the announced length, with no data sent
  // after it.
  Envoyer(s, octets);
  ASSERT_TRUE(Attendre([&] { return Compter(gpFermetureCanal, canal) == 1; }));
  ASSERT_EQ(De(gpErreur).size(), 1u);
  EXPECT_EQ(De(gpErreur)[0].StrMessage, "Le message reçu dépasse la taille maximale autorisée.");
}

TEST_F(ThreadCommunicationTest, PeerClosingGivesClosingWithoutError) {
  DemarrerServeur();
  const int s = Connecter();
  const TypeCanal canal = CanalOuvert(0);
  ::shutdown(s, SHUT_RDWR);
  ASSERT_TRUE(Attendre([&] { return Compter(gpFermetureCanal, canal) == 1; }));
  // The end of the stream is a normal closing here, unlike a wrong header, which gives an error as
  // well.
  EXPECT_EQ(Compter(gpErreur), 0u);
}

TEST_F(ThreadCommunicationTest, WritesReportTheirNumberOnlyWhenNotZeroAndArriveFramed) {
  DemarrerServeur();
  const int s = Connecter();
  const TypeCanal canal = CanalOuvert(0);
  TypeOctetsTube premier = {1, 2, 3}, second = {4};
  FServeur->FThread->DemanderEnvoiDonnees(canal, premier, 0);
  // The call takes the contents and leaves the caller's vector empty. A test that needs the bytes
  // afterwards has to copy them first.
  EXPECT_TRUE(premier.empty());
  FServeur->FThread->DemanderEnvoiDonnees(canal, second, 17);
  // Had the write numbered 0 been reported too, it would come first and the number checked below
  // would be 0, not 17.
  ASSERT_TRUE(Attendre([&] { return Compter(gpEnvoiDonnees) == 1; }));
  EXPECT_EQ(De(gpEnvoiDonnees)[0].NumeroAppel, 17);
  const TypeOctetsTube attendu = Concatener({EncadrerMessage({1, 2, 3}), EncadrerMessage({4})});
  TypeOctetsTube recu(attendu.size());
  size_t lus = 0;
  // A stream socket may return the 20 bytes (frames of 11 and 9) in several pieces, so reading
  // goes on until all are there. An end of stream fails the assertion instead of looping.
  while (lus < recu.size()) {
    const ssize_t n = ::read(s, recu.data() + lus, recu.size() - lus);
    ASSERT_GT(n, 0);
    lus += static_cast<size_t>(n);
  }
  EXPECT_EQ(recu, attendu);
}

TEST_F(ThreadCommunicationTest, WriteOnClosedChannelReportsErrorWithoutSecondClosing) {
  DemarrerServeur();
  const int s = Connecter();
  const TypeCanal canal = CanalOuvert(0);
  ::shutdown(s, SHUT_RDWR);
  ASSERT_TRUE(Attendre([&] { return Compter(gpFermetureCanal, canal) == 1; }));
  // The channel's closing has already been reported, so this request names a channel that is gone.
  // It must give an error, and neither a second closing nor a write report for number 3.
  TypeOctetsTube donnees = {1};
  FServeur->FThread->DemanderEnvoiDonnees(canal, donnees, 3);
  ASSERT_TRUE(Attendre([&] { return Compter(gpErreur) == 1; }));
  EXPECT_EQ(De(gpErreur)[0].StrMessage.rfind("Erreur d'écriture (WriteFile, 0x00000009) : ", 0),
            0u);
  EXPECT_EQ(Compter(gpFermetureCanal), 1u);
  EXPECT_EQ(Compter(gpEnvoiDonnees), 0u);
}

TEST_F(ThreadCommunicationTest, BroadcastComesAfterWhatWasReceivedBefore) {
  DemarrerServeur();
  const int s = Connecter();
  const TypeCanal canal = CanalOuvert(0);
  Envoyer(s, EncadrerMessage({5}));
  ASSERT_TRUE(Attendre([&] { return Compter(gpReceptionDonnees) == 1; }));
  // The request goes through the thread and comes back as an entry in the same queue as the
  // received data, with its channel and value unchanged.
  FServeur->FThread->DemanderDiffusionParametre(canal, 42);
  ASSERT_TRUE(Attendre([&] { return Compter(gpDiffusionParametre) == 1; }));
  EXPECT_EQ(De(gpDiffusionParametre)[0].Parametre, 42u);
  EXPECT_EQ(De(gpDiffusionParametre)[0].Canal, canal);
}

TEST_F(ThreadCommunicationTest, ClosingRequestReportsItsReasonThenCloses) {
  DemarrerServeur();
  Connecter();
  const TypeCanal canal = CanalOuvert(0);
  FServeur->FThread->DemanderFermetureCanal(canal, "raison");
  // The reason given with the request comes back as the text of an ordinary error entry, ahead of
  // the closing or with it.
  ASSERT_TRUE(Attendre([&] { return Compter(gpFermetureCanal, canal) == 1; }));
  ASSERT_EQ(De(gpErreur).size(), 1u);
  EXPECT_EQ(De(gpErreur)[0].StrMessage, "raison");
}

TEST_F(ThreadCommunicationTest, StopSparingWritesClosesIdleChannelsAndKeepsTheBusyOne) {
  DemarrerServeur();
  const int occupe = Connecter();
  const TypeCanal canalOccupe = CanalOuvert(0);
  Connecter();
  const TypeCanal canalLibre = CanalOuvert(1);
  // More than the socket buffers hold while the peer does not read.
  TypeOctetsTube gros(8 * 1024 * 1024, 1);
  FServeur->FThread->DemanderEnvoiDonnees(canalOccupe, gros, 5);
  // True spares the channels that still have something to write. Nothing is read from the busy
  // socket until the idle channel has closed, so the write is still pending when the stop takes
  // effect.
  FServeur->FThread->DemanderArret(true);
  ASSERT_TRUE(Attendre([&] { return Compter(gpFermetureCanal, canalLibre) == 1; }));
  EXPECT_EQ(Compter(gpFermetureCanal, canalOccupe), 0u);
  std::vector<uint8_t> tampon(1 << 16);
  size_t lus = 0;
  // The peer receives the eight-byte header as well as the 8 MiB of data, 8388616 bytes in all.
  while (lus < 8 * 1024 * 1024 + 8) {
    const ssize_t n = ::read(occupe, tampon.data(), tampon.size());
    ASSERT_GT(n, 0);
    lus += static_cast<size_t>(n);
  }
  ASSERT_TRUE(Attendre([&] { return Compter(gpEnvoiDonnees) == 1; }));
  EXPECT_EQ(Compter(gpFermetureCanal, canalOccupe), 0u);
  // The written channel stays until its peer goes; then the thread ends.
  ::shutdown(occupe, SHUT_RDWR);
  ASSERT_TRUE(Attendre([&] { return Compter(gpArret) == 1; }));
  EXPECT_EQ(Compter(gpFermetureCanal, canalOccupe), 1u);
  EXPECT_EQ(Compter(gpErreur), 0u);
}

TEST_F(ThreadCommunicationTest, PeerOfAnotherUserIsRefused) {
  // The server is told to expect another user id than the test's own, which makes the test's
  // connection the foreign one without a second account.
  Demarrer(CreerPointDAttacheServeurTubes(kNom, ::geteuid() + 1));
  // The connection itself succeeds, because the kernel completes it before the server accepts. The
  // refusal shows in the server's error and in the absence of an opened channel.
  Connecter();
  ASSERT_TRUE(Attendre([&] { return Compter(gpErreur) == 1; }));
  EXPECT_EQ(De(gpErreur)[0].StrMessage.rfind("Erreur de connexion (0x0000000D) : ", 0), 0u);
  EXPECT_EQ(Compter(gpOuvertureCanal), 0u);
}

TEST_F(ThreadCommunicationTest, ClientWithoutServerReportsAndStops) {
  Demarrer(CreerPointDAttacheClientTube(kNom));
  ASSERT_TRUE(Attendre([&] { return Compter(gpArret) == 1; }));
  ASSERT_EQ(De(gpErreur).size(), 1u);
  // 0x00000002 is the number of ENOENT on Linux: with no server there is no socket file to connect
  // to.
  EXPECT_EQ(De(gpErreur)[0].StrMessage.rfind("Communication impossible (0x00000002) : ", 0), 0u);
  EXPECT_EQ(Compter(gpDemarrage), 0u);
}

// An end point that cannot open: the thread's one error ends with the step that failed and the
// path it worked on, after the system's text.
struct TCasEchecOuverture {
  const char* nom;
  // Prepares the run folder FDossier + "/run" for the case; what it keeps open meanwhile.
  std::unique_ptr<TPointDAttacheTubes> (*Preparer)(const std::string& ADossierExecution);
  // True opens the server's end point in the run folder, false the client's.
  bool Serveur;
  // The step's words; the path follows, "dossier" the run folder's, otherwise the socket's.
  const char* Etape;
  bool CheminDuDossier;
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class EchecOuvertureTest : public ThreadCommunicationTest,
                           public testing::WithParamInterface<TCasEchecOuverture> {};

TEST_P(EchecOuvertureTest, TheErrorTellsTheStepAndThePathAfterTheSystemsText) {
  const TCasEchecOuverture& cas = GetParam();
  // The case is prepared after SetUp has set the run folder and before the thread opens its end
  // point. What it returns lives until the test ends, which keeps a competing server listening
  // meanwhile.
  const std::unique_ptr<TPointDAttacheTubes> garde = cas.Preparer(FDossier + "/run");
  Demarrer(cas.Serveur ? CreerPointDAttacheServeurTubes(kNom) : CreerPointDAttacheClientTube(kNom));
  ASSERT_TRUE(Attendre([&] { return Compter(gpArret) == 1; }));
  ASSERT_EQ(De(gpErreur).size(), 1u);
  const std::string message = De(gpErreur)[0].StrMessage;
  const std::string chemin = cas.CheminDuDossier ? FDossier + "/run" : CheminSocketTube(kNom);
  const std::string fin = std::string(" (") + cas.Etape + " « " + chemin + " »)";
  EXPECT_EQ(message.rfind("Communication impossible (0x", 0), 0u) << message;
  // Checked before the subtraction below, which would wrap around for a message shorter than the
  // expected ending.
  ASSERT_GE(message.size(), fin.size()) << message;
  EXPECT_EQ(message.substr(message.size() - fin.size()), fin) << message;
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EchecOuvertureTest,
    testing::Values(
        TCasEchecOuverture{"ClientSansServeur",
                           [](const std::string&) -> std::unique_ptr<TPointDAttacheTubes> {
                             // With the folder in place only the socket is absent, so the step
                             // named is the connection.
                             PreparerDossierExecution();
                             return nullptr;
                           },
                           false, "connexion à la socket", false},
        TCasEchecOuverture{"DossierOuvertAuxAutres",
                           [](const std::string& ADossier) -> std::unique_ptr<TPointDAttacheTubes> {
                             std::filesystem::create_directories(ADossier);
                             // The mode is set explicitly because the one create_directories gives
                             // depends on the umask. Group and others can read and enter the
                             // folder, and the server must refuse it.
                             std::filesystem::permissions(ADossier, std::filesystem::perms(0755));
                             return nullptr;
                           },
                           true, "dossier d'exécution", true},
        TCasEchecOuverture{"FichierALaPlaceDeLaSocket",
                           [](const std::string&) -> std::unique_ptr<TPointDAttacheTubes> {
                             PreparerDossierExecution();
                             // An ordinary file at the socket's path makes the opening fail,
                             // whereas a leftover socket file is removed and replaced, as
                             // AStaleSocketFileIsRemovedBeforeBinding checks.
                             std::ofstream(CheminSocketTube(kNom)) << "x";
                             return nullptr;
                           },
                           true, "un fichier autre qu'une socket occupe", false},
        // A live server already listens on the name.
        TCasEchecOuverture{"NomDejaPris",
                           [](const std::string&) {
                             std::unique_ptr<TPointDAttacheTubes> premier =
                                 CreerPointDAttacheServeurTubes(kNom);
                             // Opened directly, without a communication thread: a listening socket
                             // is enough to hold the name.
                             EXPECT_EQ(premier->Ouvrir(), 0);
                             return premier;
                           },
                           true, "un autre serveur écoute déjà sur", false}),
    [](const auto& AInfo) { return std::string(AInfo.param.nom); });

TEST_F(ThreadCommunicationTest, ClientAndServerExchangeAndStopWhenTheirChannelCloses) {
  DemarrerServeur();
  TCollecteur client;
  client.Demarrer(CreerPointDAttacheClientTube(kNom));
  const TypeCanal canalClient = client.CanalOuvert(0);
  const TypeCanal canalServeur = CanalOuvert(0);
  TypeOctetsTube donnees = {9, 8};
  client.FThread->DemanderEnvoiDonnees(canalClient, donnees, 0);
  ASSERT_TRUE(Attendre([&] { return Compter(gpReceptionDonnees) == 1; }));
  EXPECT_EQ(De(gpReceptionDonnees)[0].Donnees, (TypeOctetsTube{9, 8}));
  // The reason belongs to the side that asked. The client sees its channel close, without an
  // error, and its thread ends by itself.
  FServeur->FThread->DemanderFermetureCanal(canalServeur, "fin");
  // The client has nothing left to do once its one channel is gone.
  ASSERT_TRUE(client.Attendre([&] { return client.Compter(gpArret) == 1; }));
  EXPECT_EQ(client.Compter(gpErreur), 0u);
  client.FThread->Attendre();
  // The thread is joined and released here, so the collector's destructor finds a null pointer and
  // asks for no second stop.
  client.FThread.reset();
}

TEST_F(ThreadCommunicationTest, MessageModeCarriesAMessageLongerThanOneReadWhole) {
  Demarrer(CreerPointDAttacheServeurTubes(kNom, ::geteuid(), TypeModeCanal::Messages));
  TCollecteur client;
  client.Demarrer(CreerPointDAttacheClientTube(kNom, TypeModeCanal::Messages));
  const TypeCanal canalClient = client.CanalOuvert(0);
  CanalOuvert(0);
  TypeOctetsTube longs(10000);
  // The values follow i × 7 modulo 256, so index 37 gives 259 and is stored as 3. Unlike a
  // constant filling, this lets misplaced bytes show.
  for (size_t i = 0; i < longs.size(); ++i) longs[i] = static_cast<uint8_t>(i * 7);
  // Copied before the send, which empties longs.
  TypeOctetsTube attendu = longs;
  TypeOctetsTube court = {1, 2, 3};
  client.FThread->DemanderEnvoiDonnees(canalClient, longs, 0);
  client.FThread->DemanderEnvoiDonnees(canalClient, court, 0);
  // The short message sent right behind the long one must stay separate: exactly two entries, in
  // the order sent.
  ASSERT_TRUE(Attendre([&] { return Compter(gpReceptionDonnees) == 2; }));
  EXPECT_EQ(De(gpReceptionDonnees)[0].Donnees, attendu);
  EXPECT_EQ(De(gpReceptionDonnees)[1].Donnees, (TypeOctetsTube{1, 2, 3}));
  EXPECT_EQ(Compter(gpErreur), 0u);
  client.FThread.reset();
}

TEST_F(ThreadCommunicationTest, MessageModeSocketIsASequencedPacketSocket) {
  Demarrer(CreerPointDAttacheServeurTubes(kNom, ::geteuid(), TypeModeCanal::Messages));
  // The server must be listening before the attempt below; otherwise the connection would fail for
  // want of a socket file and prove nothing about its type.
  ASSERT_TRUE(Attendre([&] { return Compter(gpDemarrage) == 1; }));
  // A byte-stream peer cannot connect to it.
  const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  const std::string chemin = CheminSocketTube(kNom);
  std::strncpy(adresse.sun_path, chemin.c_str(), sizeof(adresse.sun_path) - 1);
  EXPECT_NE(::connect(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);
  ::close(s);
}

struct CasModeMessage {
  const char* nom;
  bool serveur;
  TypeModeCanal mode;
  bool attendu;
};

class ModeMessagePointDAttache : public testing::TestWithParam<CasModeMessage> {};

// The mode is known from creation: the end point is asked without being opened, so no socket or
// run folder is needed.
TEST_P(ModeMessagePointDAttache, TellsItsMode) {
  const CasModeMessage& cas = GetParam();
  const auto point = cas.serveur ? CreerPointDAttacheServeurTubes("mode", ::geteuid(), cas.mode)
                                 : CreerPointDAttacheClientTube("mode", cas.mode);
  EXPECT_EQ(point->ModeMessage(), cas.attendu);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ModeMessagePointDAttache,
    testing::Values(CasModeMessage{"ServeurOctets", true, TypeModeCanal::Octets, false},
                    CasModeMessage{"ServeurMessages", true, TypeModeCanal::Messages, true},
                    CasModeMessage{"ClientOctets", false, TypeModeCanal::Octets, false},
                    CasModeMessage{"ClientMessages", false, TypeModeCanal::Messages, true}),
    [](const auto& AInfo) { return std::string(AInfo.param.nom); });

// Runs its tests once for byte-stream and once for message sockets, in a run folder that the code
// under test has to create.
class PremiereInstanceTest : public testing::TestWithParam<TypeModeCanal> {
 protected:
  void SetUp() override {
    FDossier =
        std::filesystem::temp_directory_path() / ("calvane-premiere-" + std::to_string(::getpid()));
    // The folder's name holds the process id, which keeps simultaneous runs apart. Ids are reused,
    // so an earlier run may have left a folder of the same name.
    std::filesystem::remove_all(FDossier);
    ::setenv("CALVANE_RUN_DIR", FDossier.c_str(), 1);
  }
  void TearDown() override {
    std::filesystem::remove_all(FDossier);
    ::unsetenv("CALVANE_RUN_DIR");
  }
  std::filesystem::path FDossier;
};

TEST_P(PremiereInstanceTest, ASecondServerOnALiveNameFailsWithTheFirstInstanceCode) {
  auto premier = CreerPointDAttacheServeurTubes("double", ::geteuid(), GetParam());
  ASSERT_EQ(premier->Ouvrir(), 0);
  auto second = CreerPointDAttacheServeurTubes("double", ::geteuid(), GetParam());
  EXPECT_EQ(second->Ouvrir(), kErreurPremiereInstance);
  // The first keeps listening: a client still reaches it.
  auto client = CreerPointDAttacheClientTube("double", GetParam());
  // Shows that the refused second server neither removed nor replaced the first one's socket file.
  EXPECT_EQ(client->Ouvrir(), 0);
  // A live server of the other kind holds the name as well.
  auto autre = CreerPointDAttacheServeurTubes(
      "double", ::geteuid(),
      GetParam() == TypeModeCanal::Messages ? TypeModeCanal::Octets : TypeModeCanal::Messages);
  // A live socket refuses a connection of another type, so a failed connection alone does not
  // prove that the name is free. The server must still recognise the name as taken.
  EXPECT_EQ(autre->Ouvrir(), kErreurPremiereInstance);
}

TEST_P(PremiereInstanceTest, AStaleSocketFileIsRemovedBeforeBinding) {
  // bind creates the socket file but not its folder, so the folder has to exist first.
  ASSERT_EQ(PreparerDossierExecution(), 0);
  const std::string chemin = CheminSocketTube("perime");
  // A socket bound and closed without unlinking: what a program that was killed leaves.
  const int s = ::socket(AF_UNIX, SOCK_SEQPACKET, 0);
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  std::strncpy(adresse.sun_path, chemin.c_str(), sizeof(adresse.sun_path) - 1);
  // bind creates the file and closing the descriptor does not remove it. The leftover is a
  // sequenced-packet socket in both runs, so the byte-stream server also has to clear a file of
  // the other type.
  ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)), 0);
  ::close(s);
  ASSERT_TRUE(std::filesystem::exists(chemin));
  auto serveur = CreerPointDAttacheServeurTubes("perime", ::geteuid(), GetParam());
  ASSERT_EQ(serveur->Ouvrir(), 0);
  auto client = CreerPointDAttacheClientTube("perime", GetParam());
  EXPECT_EQ(client->Ouvrir(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, PremiereInstanceTest,
                         testing::Values(TypeModeCanal::Octets, TypeModeCanal::Messages),
                         [](const auto& AInfo) {
                           return AInfo.param == TypeModeCanal::Messages ? std::string("Messages")
                                                                         : std::string("Octets");
                         });

// A run folder whose socket paths are longer than a socket address holds.
TEST(DossierExecutionLong, ServerAndClientMeetAndASecondServerStillSeesTheFirst) {
  const std::filesystem::path base =
      std::filesystem::temp_directory_path() / ("calvane-long-" + std::to_string(::getpid()));
  std::filesystem::path dossier = base;
  while (dossier.string().size() < 100) dossier /= "sous-dossier-de-longueur";
  // The last level is left for the server to create with its own private mode. Made here, it would
  // take the umask's mode and could be refused as open to others.
  std::filesystem::create_directories(dossier.parent_path());
  ::setenv("CALVANE_RUN_DIR", dossier.c_str(), 1);
  const std::string nom = "Calvane_Administration_FR_ServeurHttpCalvane_2026.0.1.2_{4E1B7C2A}";
  // Makes sure the case is really reached: the path must exceed the whole sun_path field, 108
  // bytes on Linux, or the test would exercise the ordinary route.
  ASSERT_GT(CheminSocketTube(nom).size(), sizeof(sockaddr_un::sun_path));
  for (const TypeModeCanal mode : {TypeModeCanal::Octets, TypeModeCanal::Messages}) {
    auto serveur = CreerPointDAttacheServeurTubes(nom, ::geteuid(), mode);
    ASSERT_EQ(serveur->Ouvrir(), 0);
    // The socket lies in the private folder itself.
    struct stat etat;
    ASSERT_EQ(::stat(CheminSocketTube(nom).c_str(), &etat), 0);
    EXPECT_TRUE(S_ISSOCK(etat.st_mode));
    auto client = CreerPointDAttacheClientTube(nom, mode);
    EXPECT_EQ(client->Ouvrir(), 0);
    EXPECT_EQ(CreerPointDAttacheServeurTubes(nom, ::geteuid(), mode)->Ouvrir(),
              kErreurPremiereInstance);
    // Both ends are released before the next mode uses the same name. Destroying the server must
    // remove its socket file, which the check below confirms.
    client.reset();
    serveur.reset();
    EXPECT_FALSE(std::filesystem::exists(CheminSocketTube(nom)));
  }
  ::unsetenv("CALVANE_RUN_DIR");
  // Removes from the base down, since the loop nested several folders below it.
  std::filesystem::remove_all(base);
}

}  // namespace
}  // namespace calvane
