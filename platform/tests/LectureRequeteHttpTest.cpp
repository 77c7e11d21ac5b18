/*
 * Feeds whole HTTP requests as text to the reader and compares its decision with the expected one,
 * then checks the text written for replies. LireRequeteHttp works on bytes, settings, URL prefixes
 * and a body limit, so no socket is opened. On the reply side, FaireCorpsReponseHttp makes a
 * deferred body before TexteReponseHttp writes the head and the body. The last tests cover
 * TCorpsAFaire, which makes its bytes at the first reading and keeps them for later ones.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/httpapi/LectureRequeteHttp.h"

namespace calvane {
namespace {

std::vector<TPrefixeUrlHttp> Prefixes() {
  std::vector<TPrefixeUrlHttp> prefixes(1);
  EXPECT_TRUE(AnalyserPrefixeUrlHttp("http://+:80/espace/", prefixes[0]));
  return prefixes;
}

// A Statut of 0 means that the request was not refused. TailleCorps counts the body bytes actually
// kept, which may be fewer than announced.
struct TCasLecture {
  const char* Nom;
  std::string Octets;
  uint16_t Statut;
  bool Incomplet;
  bool TropGrand;
  size_t TailleCorps;
};

class LectureRequeteHttp : public ::testing::TestWithParam<TCasLecture> {};

TEST_P(LectureRequeteHttp, DecidesAsAConnectionWould) {
  const TCasLecture& cas = GetParam();
  TReglagesFileRequetesHttp reglages;
  // Three limits apply, kept small so that short texts can pass them: 200 bytes for the head, 20
  // for a body of unannounced length, and 100 for the body as a whole, given in the call below.
  reglages.TailleMaxEntetes = 200;
  reglages.TailleMaxCorpsSansLongueur = 20;
  TLectureRequeteHttp lecture = LireRequeteHttp(cas.Octets, reglages, Prefixes(), 100);
  EXPECT_EQ(lecture.StatutRefus, cas.Statut);
  EXPECT_EQ(lecture.Incomplet, cas.Incomplet);
  EXPECT_EQ(lecture.CorpsTropGrand, cas.TropGrand);
  EXPECT_EQ(lecture.Corps.size(), cas.TailleCorps);
  // A request is handed over once its head is read and accepted.
  EXPECT_EQ(lecture.Requete != nullptr,
            cas.Statut == 0 && std::string_view(cas.Nom) != "EnteteCoupe");
}

// A body announced as 101 bytes is too large from its head alone, so none of it is kept. Chunks
// are counted as they come: sizes are in hexadecimal, so "10" is 16 bytes; the first chunk fits
// within 20, the second would make 32, and 16 bytes remain. A body cut short keeps the 2 bytes
// received and is marked incomplete, not refused. The path "/espace" matches the prefix "/espace/"
// without its final slash.
INSTANTIATE_TEST_SUITE_P(
    Cas, LectureRequeteHttp,
    ::testing::Values(
        TCasLecture{"GetSansCorps", "GET /espace/a?b HTTP/1.1\r\nHost: h\r\n\r\n", 0, false, false,
                    0},
        TCasLecture{"CheminSansBarreFinale", "GET /espace HTTP/1.1\r\nHost: h\r\n\r\n", 0, false,
                    false, 0},
        TCasLecture{"HorsPrefixe", "GET /ailleurs HTTP/1.1\r\nHost: h\r\n\r\n", 404, false, false,
                    0},
        TCasLecture{"CibleAbsolue", "GET http://h/espace/ HTTP/1.1\r\nHost: h\r\n\r\n", 400, false,
                    false, 0},
        TCasLecture{"EntetesTropGrands",
                    "GET /espace/ HTTP/1.1\r\nX: " + std::string(300, 'x') + "\r\n\r\n", 431, false,
                    false, 0},
        TCasLecture{"Illisible", "\x01\x02 /espace/ HTTP/1.1\r\n\r\n", 400, false, false, 0},
        TCasLecture{"EnteteCoupe", "GET /espace/ HTTP/1.1\r\nHo", 0, true, false, 0},
        TCasLecture{"CorpsAnnonce", "POST /espace/ HTTP/1.1\r\nContent-Length: 5\r\n\r\nabcde", 0,
                    false, false, 5},
        TCasLecture{"CorpsCoupe", "POST /espace/ HTTP/1.1\r\nContent-Length: 5\r\n\r\nab", 0, true,
                    false, 2},
        TCasLecture{"CorpsAuDelaDeLaLimite",
                    "POST /espace/ HTTP/1.1\r\nContent-Length: 101\r\n\r\n" + std::string(101, 'c'),
                    0, false, true, 0},
        // A body of unannounced length is held to the setting (20), below the exchange's 100.
        TCasLecture{"MorceauxAuDelaDuReglage",
                    "POST /espace/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                    "10\r\n0123456789abcdef\r\n10\r\n0123456789abcdef\r\n0\r\n\r\n",
                    0, false, true, 16},
        TCasLecture{"MorceauxDansLeReglage",
                    "POST /espace/ HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n"
                    "4\r\nabcd\r\n3\r\nefg\r\n0\r\n\r\n",
                    0, false, false, 7}),
    [](const ::testing::TestParamInfo<TCasLecture>& AInfo) { return AInfo.param.Nom; });

TEST(LectureRequeteHttpTest, HandsOverTheRequestAsTheMainThreadSeesIt) {
  // A body limit of 0 does not hinder a request that has no body.
  TLectureRequeteHttp lecture = LireRequeteHttp(
      "GET /Espace/p?x=1 HTTP/1.0\r\nHost: Exemple.fr:8080\r\nX-A: b\r\n\r\n", {}, Prefixes(), 0);
  // Stops the test here, since the next line dereferences the pointer.
  ASSERT_TRUE(lecture.Requete);
  const TRequeteHttpApi& requete = *lecture.Requete;
  EXPECT_EQ(requete.Verbe, "GET");
  EXPECT_EQ(requete.VersionMineure, 0);
  EXPECT_EQ(requete.Cible, "/Espace/p?x=1");
  // The host comes from the Host header with its case kept, but the port is the prefix's: 80, not
  // the 8080 that the client wrote.
  EXPECT_EQ(requete.UrlComplete, "http://Exemple.fr:80/Espace/p?x=1");
  // The prefix was found although the request says "/Espace": paths are matched without regard to
  // case, while Cible keeps the client's spelling.
  EXPECT_EQ(requete.PrefixeUrl, "http://+:80/espace/");
  EXPECT_TRUE(requete.SansCorps);
  ASSERT_EQ(requete.Entetes.size(), 2u);
  EXPECT_EQ(requete.Entetes[1], (std::pair<std::string, std::string>{"X-A", "b"}));
}

TEST(LectureRequeteHttpTest, ReplyTextNeverLetsAHeaderBreakTheHead) {
  TReponseHttpApi reponse;
  reponse.Statut = 200;
  // Line breaks are removed, not replaced, so the text after them joins the same line: "OKX: y". A
  // header whose name contains a colon is dropped altogether.
  reponse.Raison = "OK\r\nX: y";
  reponse.Entetes = {{"A", "1\r\n\r\nB"}, {"Bad:Name", "z"}};
  reponse.Corps = "corps";
  bool garder = true;
  // The version is given as 11 or 10. The third argument asks for the head alone: in the second
  // call Content-Length still says 5 but no body follows.
  EXPECT_EQ(TexteReponseHttp(reponse, 11, false, garder),
            "HTTP/1.1 200 OKX: y\r\nA: 1B\r\nContent-Length: 5\r\n\r\ncorps");
  EXPECT_TRUE(garder);
  reponse.Deconnecter = true;
  EXPECT_EQ(TexteReponseHttp(reponse, 10, true, garder),
            "HTTP/1.0 200 OKX: y\r\nA: 1B\r\nContent-Length: 5\r\nConnection: close\r\n\r\n");
  // The caller learns through this variable that the connection must be closed after the reply.
  EXPECT_FALSE(garder);
}

// The head's names compare without case, a NUL breaks a line as CR and LF do, and a name that
// only resembles a known one is an ordinary header.
TEST(LectureRequeteHttpTest, ReplyHeadersKnownWhateverTheirCase) {
  struct TCas {
    const char* Nom;
    std::vector<std::pair<std::string, std::string>> Entetes;
    std::string Attendu;
    bool Garde;
  };
  // A closing header from the reply is not copied in place: it is written anew as "Connection:
  // close" after the length. Keep-Alive stays where it was, and a length already given, whatever
  // its case, is not added a second time. The strings holding a NUL are built with their size, as
  // they would otherwise end at it.
  const TCas cas[] = {
      {"closing in capitals",
       {{"CONNECTION", "Close"}},
       "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\n",
       false},
      {"kept in mixed case",
       {{"Connection", "Keep-Alive"}},
       "HTTP/1.1 200 OK\r\nConnection: Keep-Alive\r\nContent-Length: 5\r\n\r\n",
       true},
      {"length in mixed case",
       {{"content-LENGTH", "5"}},
       "HTTP/1.1 200 OK\r\ncontent-LENGTH: 5\r\n\r\n",
       true},
      {"a longer name",
       {{"Content-Lengths", "9"}},
       "HTTP/1.1 200 OK\r\nContent-Lengths: 9\r\nContent-Length: 5\r\n\r\n",
       true},
      {"NUL in a name and a value",
       {{std::string("X-\0A", 4), std::string("1\0\n2", 4)}},
       "HTTP/1.1 200 OK\r\nX-A: 12\r\nContent-Length: 5\r\n\r\n",
       true},
  };
  for (const TCas& c : cas) {
    TReponseHttpApi reponse;
    reponse.Statut = 200;
    reponse.Raison = "OK";
    reponse.Entetes = c.Entetes;
    reponse.Corps = "corps";
    bool garder = true;
    EXPECT_EQ(TexteReponseHttp(reponse, 11, true, garder), c.Attendu) << c.Nom;
    EXPECT_EQ(garder, c.Garde) << c.Nom;
  }
}

// A body made by the listener: its Content-Length keeps its place among the headers and takes
// the made length; a making that fails gives a 500 without body, the connection kept or not as
// the reply said.
TEST(LectureRequeteHttpTest, ABodyMadeAtWritingTakesItsLengthInPlace) {
  struct TCas {
    const char* Nom;
    bool Echoue;
    bool Deconnecter;
    std::string Attendu;
  };
  for (const TCas& cas :
       {TCas{"made", false, false,
             "HTTP/1.1 200 OK\r\nA: 1\r\nContent-Length: 10\r\nB: 2\r\n\r\ncorps fait"},
        TCas{"failed", true, false,
             "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n"},
        TCas{"failed, closing", true, true,
             "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: "
             "close\r\n\r\n"}}) {
    TReponseHttpApi reponse;
    reponse.Statut = 200;
    reponse.Raison = "OK";
    // The length of "0" only holds the place between A and B; "corps fait" turns it into 10. After
    // a failure none of these headers remains.
    reponse.Entetes = {{"A", "1"}, {"Content-Length", "0"}, {"B", "2"}};
    reponse.Deconnecter = cas.Deconnecter;
    // The flag is copied into the function, which therefore does not depend on the loop's
    // variable.
    reponse.CorpsAFaire = std::make_shared<TCorpsAFaire>([echoue = cas.Echoue]() -> std::string {
      if (echoue) throw std::runtime_error("refusé");
      return "corps fait";
    });
    // Must come before the text is written, since the length is known only once the body is made.
    // A failure in the making does not escape from here: it becomes the 500 reply.
    FaireCorpsReponseHttp(reponse);
    // Let go after a failure as well as after a success.
    EXPECT_FALSE(reponse.CorpsAFaire) << cas.Nom;
    bool garder = true;
    EXPECT_EQ(TexteReponseHttp(reponse, 11, false, garder), cas.Attendu) << cas.Nom;
  }
}

// Read first on one thread (a trace of the main thread) and then on another (the listener), the
// body is made once.
TEST(LectureRequeteHttpTest, ABodyToMakeIsMadeOnceWhateverThreadsReadIt) {
  // Atomic because either thread may be the one that makes the body.
  std::atomic<int> faits{0};
  TCorpsAFaire corps([&] {
    ++faits;
    return std::string("octets");
  });
  // Each thread writes its own element, so no lock is needed; the first is read only after the
  // join.
  std::string lus[2];
  std::thread autre([&] { lus[0] = corps.Octets(); });
  lus[1] = corps.Octets();
  autre.join();
  EXPECT_EQ(lus[0], "octets");
  EXPECT_EQ(lus[1], "octets");
  EXPECT_EQ(faits, 1);
}

// A making that raises raises to its reader and leaves the body unmade: the next read makes it
// again, and only the making that succeeded leaves its follow-up.
TEST(LectureRequeteHttpTest, ABodyWhoseMakingRaisedIsMadeAgainAtTheNextRead) {
  int essais = 0;
  std::vector<std::string> suites;
  TCorpsAFaire corps([&](TCorpsAFaire::TSuite& ASuite) -> std::string {
    const int essai = ++essais;
    // Set before the throw, so the first try also leaves a follow-up, which must be discarded with
    // it. The try's number is copied, as the follow-up runs after this function has returned.
    ASuite = [&suites, essai] { suites.push_back("suite " + std::to_string(essai)); };
    if (essai == 1) throw std::runtime_error("refusé");
    return "octets " + std::to_string(essai);
  });
  EXPECT_THROW(corps.Octets(), std::runtime_error);
  EXPECT_FALSE(corps.PrendreSuite());
  // Makes the body and also runs its follow-up: the test never calls it, yet "suite 2" is in the
  // list at the end.
  EXPECT_EQ(corps.OctetsSurThreadPrincipal(), "octets 2");
  // Served from the bytes already made, so the count of tries stays at 2.
  EXPECT_EQ(corps.Octets(), "octets 2");
  EXPECT_EQ(essais, 2);
  EXPECT_EQ(suites, std::vector<std::string>{"suite 2"});
}

}  // namespace
}  // namespace calvane
