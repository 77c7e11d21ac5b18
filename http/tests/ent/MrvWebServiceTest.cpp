/*
 * Checks a SOAP service over real loopback connections: its digest authentication, its address
 * list, its routing, its journal and its handling of failed calls. The fixture starts the service
 * on a free port, and Poster and Echanger act as the client from a second thread while the test
 * thread turns the loop. A normal call takes two requests: one to receive a challenge, one to
 * answer it with a hash and a counter. The digest checks are then repeated without a network, on a
 * clock moved by the test, followed by the parsing, hashing and SOAP dispatch functions alone.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <regex>
#include <thread>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/formatage/DateHeure.h"
#include "foundation/temps/CustomTime.h"
#include "http/commun/CustomJournal.h"
#include "http/ent/DocumentWSDLSvcW.h"
#include "http/ent/MrvWebService.h"
#include "platform/crypto/HacheurCrypto.h"
#include "platform/reseau/SocketTcp.h"

namespace calvane {
namespace {

// The service is set up with these three values and the client side hashes the same ones; if they
// differed, no answer would be accepted.
constexpr const char* KRealm = "Web Services Calvane";
constexpr const char* KIdentifiant = "portail";
constexpr const char* KMotDePasse = "s3cret";

// Keeps the lines written to the service's event journal.
class TJournalEvenements : public TCustomJournal {
 public:
  TJournalEvenements() : TCustomJournal("EvenementsENTSansCAS", false, 1, true, "") {}
  // Keeps the line in memory, so that the tests can check the reason written for a refusal as well
  // as the status sent.
  void EcrireLigne(const std::string& ATexte) override { Lignes.push_back(ATexte); }
  std::string GetTypeMime() override { return "text/xml"; }
  std::vector<std::string> Lignes;
};

// MD5 in lower-case hexadecimal, written here from the hash primitive alone.
std::string Md5(const std::string& ATexte) {
  THacheurCrypto hacheur(TypeAlgorithmeHachage::MD5);
  hacheur.Ajouter(ATexte.data(), ATexte.size());
  std::string hexa;
  // Two hexadecimal digits and the terminating zero written by snprintf.
  char chiffres[3];
  for (uint8_t octet : hacheur.Empreinte()) {
    std::snprintf(chiffres, sizeof chiffres, "%02x", octet);
    hexa += chiffres;
  }
  return hexa;
}

// RFC 2617 response with qop "auth" for a POST to the uri.
std::string ReponseDigest(const std::string& AMotDePasse, const std::string& ANonce,
                          const std::string& ANc, const std::string& ACnonce,
                          const std::string& AUri = "/ICvSvcWPage") {
  // The first hash covers the identifier, realm and password, the second the verb and address. The
  // last joins both with the nonce, counter and client nonce, so changing one of these changes the
  // response.
  std::string ha1 = Md5(std::string(KIdentifiant) + ":" + KRealm + ":" + AMotDePasse);
  std::string ha2 = Md5("POST:" + AUri);
  return Md5(ha1 + ":" + ANonce + ":" + ANc + ":" + ACnonce + ":auth:" + ha2);
}

// Writes the header that goes with ReponseDigest. The client nonce and address are fixed here, so
// the response must be computed with "0a4f113b" and the default address, and with the same counter
// as ANc.
std::string EnteteDigest(const std::string& ANonce, const std::string& AOpaque,
                         const std::string& ANc, const std::string& AReponse,
                         const std::string& AAlgorithme = "MD5") {
  return std::string("Digest username=\"") + KIdentifiant + "\", realm=\"" + KRealm +
         "\", nonce=\"" + ANonce + "\", uri=\"/ICvSvcWPage\", algorithm=" + AAlgorithme +
         ", cnonce=\"0a4f113b\", nc=" + ANc + ", qop=auth, response=\"" + AReponse +
         "\", opaque=\"" + AOpaque + "\"";
}

// Returns the quoted text after the first ACle=, or an empty string when there is none. The key
// goes into the pattern unescaped, so it has to be plain letters.
std::string Valeur(const std::string& ATexte, const std::string& ACle) {
  std::smatch trouve;
  std::regex motif(ACle + "=\"([^\"]*)\"");
  return std::regex_search(ATexte, trouve, motif) ? trouve[1].str() : std::string();
}

// What follows the first blank line, or an empty string if the headers never ended.
std::string Corps(const std::string& AReponse) {
  size_t fin = AReponse.find("\r\n\r\n");
  return fin == std::string::npos ? std::string() : AReponse.substr(fin + 4);
}

// The operation name stands twice, in the opening and the closing tag; a test that calls another
// operation has to replace both.
constexpr const char* KEnveloppe =
    "<?xml version=\"1.0\"?><SOAP-ENV:Envelope "
    "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
    "<NS1:GetPremierePageProfesseur xmlns:NS1=\"urn:CvSvcWDonnees-PortPage\">"
    "<AIdentifiant>Jean</AIdentifiant></NS1:GetPremierePageProfesseur></SOAP-ENV:Body>"
    "</SOAP-ENV:Envelope>";

class MrvWebServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The description document is registered before the service is built, since the constructor
    // receives only its resource name.
    EnregistrerDocumentWSDLSvcW();
    FJournal = Creer<TJournalEvenements>();
    FInvocateur.AjouterOperation("GetPremierePageProfesseur",
                                 [](const TInvocateurSoapSvcW::TParametres& AParametres) {
                                   return "élève " + AParametres.at("AIdentifiant");
                                 });
    // Fails with a message holding characters that XML reserves, to see how the fault text is
    // escaped.
    FInvocateur.AjouterOperation("Panne",
                                 [](const TInvocateurSoapSvcW::TParametres&) -> std::string {
                                   throw Exception("a<b & \"c\"");
                                 });
    auto serveur = std::make_unique<TQsHttpServer>(FBoucle.Poste());
    serveur->Adresse = "127.0.0.1";
    // Port "0" lets the system choose a free port, so runs do not collide; Echanger asks the
    // server for the one obtained.
    FService =
        std::make_unique<TCvlWebService>(std::move(serveur), &FInvocateur, "0", "127.0.0.1",
                                         nullptr, std::string(KRessourceWSDLSvcW), "", nullptr);
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Creer(KMotDePasse);
    FService->SetAuthentification(std::make_unique<TWebServiceAuthentification>(
        KIdentifiant, motDePasse, KRealm, TypeAuthentification::AuthDigest));
    // The password is set before the server starts to listen, and publishing comes last: a service
    // that is not active answers 404.
    FService->DemarrerServeur();
    FService->SetActif(true);
  }

  // Sends the request on a new connection and gathers what comes back until the server closes,
  // the loop running meanwhile.
  std::string Echanger(const std::string& ARequete) {
    std::atomic<bool> fini = false;
    std::string recu;
    uint16_t port = FService->ServeurHttp().PortEcoute();
    // The client blocks while it waits, and the service only moves when this thread turns the
    // loop, so the two need separate threads.
    std::thread client([&] {
      TSocketTcp socket;
      socket.Connecter("127.0.0.1", port, 2000);
      socket.Envoyer(ARequete);
      // Bounds the wait at five seconds, so a connection that the server keeps open ends the
      // exchange with what has arrived instead of hanging the test.
      auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (std::chrono::steady_clock::now() < limite && !socket.FermeParLePair())
        recu += socket.Recevoir(65536, 50);
      fini = true;
    });
    // Turns the loop until the client has finished; the short pause keeps it from using the
    // processor without rest.
    while (!fini) {
      FBoucle.TraiterUnEvenement(false);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The text is read only after the join, so recu needs no lock.
    client.join();
    return recu;
  }

  std::string Poster(
      const std::string& AAutorisation, const std::string& ACorps = KEnveloppe,
      const std::string& AAction = "\"urn:CvSvcWDonnees-PortPage#GetPremierePageProfesseur\"") {
    std::string requete = "POST /ICvSvcWPage HTTP/1.1\r\nHost: ent.exemple\r\n";
    // An empty authorization leaves the header out altogether, which is how a first request looks.
    if (!AAutorisation.empty()) requete += "Authorization: " + AAutorisation + "\r\n";
    requete += "SOAPAction: " + AAction +
               "\r\nContent-Type: text/xml\r\nContent-Length: " + std::to_string(ACorps.size()) +
               "\r\n\r\n" + ACorps;
    return Echanger(requete);
  }

  // A first POST and the challenge it receives.
  void Challenge(std::string& ANonce, std::string& AOpaque) {
    // Each request uses its own connection, so the nonce obtained here must still be known to the
    // service on the next one.
    std::string reponse = Poster("");
    ANonce = Valeur(reponse, "nonce");
    AOpaque = Valeur(reponse, "opaque");
  }

  std::string DerniereLigne() const {
    // An empty string when nothing was written, so that a search in it fails cleanly.
    return FJournal->Lignes.empty() ? std::string() : FJournal->Lignes.back();
  }

  // Members are destroyed in reverse order: the service goes first, while the loop, the journal
  // and the invoker it points to still exist.
  TBouclePrincipale FBoucle;
  TRef<TJournalEvenements> FJournal;
  TInvocateurSoapSvcW FInvocateur{"urn:CvSvcWDonnees-PortPage"};
  std::unique_ptr<TCvlWebService> FService;
};

TEST_F(MrvWebServiceTest, FirstPostGetsDigestChallenge) {
  std::string reponse = Poster("");
  // rfind with position 0 matches only at the very start, so this compares the status line and
  // nothing further on.
  EXPECT_EQ(reponse.rfind("HTTP/1.1 401 Unauthorized\r\n", 0), 0u) << reponse;
  std::regex hexa("[0-9a-f]{32}");
  EXPECT_TRUE(std::regex_match(Valeur(reponse, "nonce"), hexa)) << reponse;
  EXPECT_TRUE(std::regex_match(Valeur(reponse, "opaque"), hexa)) << reponse;
  EXPECT_NE(Valeur(reponse, "nonce"), Valeur(reponse, "opaque"));
  EXPECT_EQ(Valeur(reponse, "qop"), "auth");
  EXPECT_EQ(Valeur(reponse, "algorithm"), "MD5");
  EXPECT_EQ(Valeur(reponse, "realm"), KRealm);
  // A stale mark tells the client that its nonce was too old; on a first request no nonce was
  // sent, so there must be none.
  EXPECT_EQ(reponse.find("stale"), std::string::npos);
  EXPECT_NE(DerniereLigne().find("S=\"401\" MSG=\"Demande Digest : Première identification\""),
            std::string::npos)
      << DerniereLigne();
}

TEST_F(MrvWebServiceTest, RightAnswersRunTheCallAndReplayIsRefused) {
  std::string nonce, opaque;
  Challenge(nonce, opaque);
  std::string premier = Poster(EnteteDigest(
      nonce, opaque, "00000001", ReponseDigest(KMotDePasse, nonce, "00000001", "0a4f113b")));
  EXPECT_EQ(premier.rfind("HTTP/1.1 200 OK\r\nContent-Type: text/xml \r\n", 0), 0u) << premier;
  EXPECT_NE(Corps(premier).find("<return>élève Jean</return>"), std::string::npos) << premier;

  // The same nonce serves again as long as the counter rises, here from 1 to 2, and the response
  // is computed anew for it.
  std::string second = Poster(EnteteDigest(
      nonce, opaque, "00000002", ReponseDigest(KMotDePasse, nonce, "00000002", "0a4f113b")));
  EXPECT_EQ(second.rfind("HTTP/1.1 200 OK", 0), 0u) << second;

  // The hash is right, but counter 1 has already been used with this nonce. Without this refusal a
  // recorded request could be sent again.
  std::string rejoue = Poster(EnteteDigest(
      nonce, opaque, "00000001", ReponseDigest(KMotDePasse, nonce, "00000001", "0a4f113b")));
  EXPECT_EQ(rejoue.rfind("HTTP/1.0 400 Bad Request\r\n", 0), 0u) << rejoue;
  EXPECT_NE(DerniereLigne().find("MSG=\" Le compteur de nonce est faux\""), std::string::npos)
      << DerniereLigne();
}

TEST_F(MrvWebServiceTest, UnknownNonceIsStaleWhenAnsweredRightElseForbidden) {
  std::string inconnu = "0123456789abcdef0123456789abcdef";
  // The password is right and only the nonce is unknown, so the reply is a new challenge marked
  // stale: the client can retry without asking the user again.
  std::string juste = Poster(EnteteDigest(
      inconnu, "x", "00000001", ReponseDigest(KMotDePasse, inconnu, "00000001", "0a4f113b")));
  EXPECT_EQ(juste.rfind("HTTP/1.1 401 ", 0), 0u) << juste;
  EXPECT_NE(juste.find(", stale=\"true\"\r\n"), std::string::npos) << juste;
  EXPECT_NE(DerniereLigne().find("Demande Digest : Redemande authentification"), std::string::npos);

  // With a wrong password the same unknown nonce gives a plain refusal and no new challenge.
  std::string faux = Poster(EnteteDigest(inconnu, "x", "00000001",
                                         ReponseDigest("autre", inconnu, "00000001", "0a4f113b")));
  EXPECT_EQ(faux.rfind("HTTP/1.0 403 Forbidden\r\n", 0), 0u) << faux;
  EXPECT_NE(faux.find("<P>Erreur authentification : Challenge inconnu</P>"), std::string::npos);
}

TEST_F(MrvWebServiceTest, RefusalsOfTheDigestCheck) {
  struct TCas {
    const char* Algorithme;
    const char* MotDePasse;
    const char* Statut;
    const char* Message;
  };
  // Each row spoils one thing only: the first names another algorithm with a right hash, the
  // second hashes a wrong password.
  const TCas cas[] = {
      {"MD5-sess", KMotDePasse, "HTTP/1.0 400 Bad Request\r\n", " Algorithme inconnu"},
      {"MD5", "faux", "HTTP/1.0 403 Forbidden\r\n",
       "Erreur authentification : Erreur identification"},
  };
  for (const TCas& c : cas) {
    std::string nonce, opaque;
    // Each case takes a new challenge, so counter 1 is valid again and cannot be the cause of the
    // refusal.
    Challenge(nonce, opaque);
    std::string reponse = Poster(
        EnteteDigest(nonce, opaque, "00000001",
                     ReponseDigest(c.MotDePasse, nonce, "00000001", "0a4f113b"), c.Algorithme));
    EXPECT_EQ(reponse.rfind(c.Statut, 0), 0u) << reponse;
    EXPECT_NE(DerniereLigne().find(std::string("MSG=\"") + c.Message + "\""), std::string::npos)
        << DerniereLigne();
  }
}

TEST_F(MrvWebServiceTest, AddressesOutsideTheListAreRefusedAndClosed) {
  // A list without the caller's address refuses it, and an empty list does not mean that everyone
  // is admitted. The refusal comes in place of the authentication challenge.
  for (const char* liste : {"10.1.1.1;10.1.1.2", ""}) {
    FService->SetAdresseIpEntrante(liste);
    std::string reponse = Poster("");
    EXPECT_EQ(reponse.rfind("HTTP/1.0 403 Forbidden\r\n", 0), 0u) << liste << reponse;
    EXPECT_NE(reponse.find("<P>Adresse IP : 127.0.0.1 non autorisée.</P>"), std::string::npos);
  }
  // The setter acts on the running service: once the address is in the list, the request gets as
  // far as the challenge.
  FService->SetAdresseIpEntrante("10.1.1.1;127.0.0.1");
  EXPECT_EQ(Poster("").rfind("HTTP/1.1 401 ", 0), 0u);
}

TEST_F(MrvWebServiceTest, PostWithoutContentLengthIsBadRequest) {
  std::string reponse = Echanger("POST /ICvSvcWPage HTTP/1.1\r\nSOAPAction: \"x\"\r\n\r\n");
  EXPECT_EQ(reponse.rfind("HTTP/1.0 400 Bad Request\r\nContent-Type: text/plain; encoding=UTF-8\r\n"
                          "Content-Length: ",
                          0),
            0u)
      << reponse;
  // The body of the refusal shows the caller the form of the expected Digest header.
  EXPECT_NE(Corps(reponse).find("uri=\"/ICvSvcWPage\",nonce=<Challenge>,nc=00000001"),
            std::string::npos);
  EXPECT_NE(DerniereLigne().find("MSG=\" Il manque la zone Content-Length\""), std::string::npos);
}

TEST_F(MrvWebServiceTest, BodyAboveTheLimitIsRefusedBeforeItIsRead) {
  // The request announces 2,000,000 bytes but sends four. The refusal therefore rests on the
  // header alone; the rest of the body never comes.
  std::string reponse = Echanger(
      "POST /ICvSvcWPage HTTP/1.1\r\nSOAPAction: \"x\"\r\nContent-Length: 2000000\r\n\r\n<a/>");
  EXPECT_EQ(reponse.rfind("HTTP/1.0 400 Bad Request\r\n", 0), 0u) << reponse;
  EXPECT_NE(DerniereLigne().find("MSG=\"Requête invalide.\""), std::string::npos);
}

TEST_F(MrvWebServiceTest, WsdlIsServedWithTheRequestHost) {
  std::string reponse = Echanger("GET /WSDL HTTP/1.0\r\nHost: ent.exemple:8443\r\n\r\n");
  EXPECT_EQ(reponse.rfind("HTTP/1.0 200 OK\r\nContent-Type: text/xml \r\nConnection: Close\r\n", 0),
            0u)
      << reponse;
  std::string corps = Corps(reponse);
  // The host sent by the client, port included, replaces the {RequestHost} mark, so the address in
  // the document is the one the client used. No authorization is needed to read it.
  EXPECT_NE(corps.find("location=\"http://ent.exemple:8443/ICvSvcWPage\""), std::string::npos);
  EXPECT_NE(corps.find("(c) 2005"), std::string::npos);
  EXPECT_EQ(corps.find("{RequestHost}"), std::string::npos);
}

TEST_F(MrvWebServiceTest, UnknownGetIsNotFoundAndJournalAttributesAreEscaped) {
  std::string reponse = Echanger("GET /autre\"<x> HTTP/1.0\r\n\r\n");
  EXPECT_EQ(reponse.rfind("HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n", 0), 0u)
      << reponse;
  // The address is written inside a quoted attribute, where a raw quote would end the value early
  // and break the journal's XML.
  EXPECT_NE(DerniereLigne().find("URI=\"/autre&quot;&lt;x&gt;\""), std::string::npos)
      << DerniereLigne();
  EXPECT_NE(DerniereLigne().find("MSG=\"Requête inconnue\""), std::string::npos);
}

TEST_F(MrvWebServiceTest, OtherMethodsAndUnsafePaths) {
  struct TCas {
    const char* Requete;
    const char* Debut;
  };
  // HEAD and PUT are refused even on an address that GET serves. A path with "..", plain or
  // percent-encoded, or with a double slash gives 404, although it ends in /WSDL.
  const TCas cas[] = {
      {"HEAD /WSDL HTTP/1.0\r\n\r\n", "HTTP/1.0 501 Unimplemented\r\nContent-Type: text/plain\r\n"},
      {"PUT /WSDL HTTP/1.0\r\nContent-Length: 0\r\n\r\n", "HTTP/1.0 501 Unimplemented\r\n"},
      // Kept alive, yet closed.
      {"GET /a/../WSDL HTTP/1.1\r\n\r\n", "HTTP/1.0 404 Not Found\r\n"},
      {"GET /a/%2E%2E/WSDL HTTP/1.1\r\n\r\n", "HTTP/1.0 404 Not Found\r\n"},
      {"GET //WSDL HTTP/1.1\r\n\r\n", "HTTP/1.0 404 Not Found\r\n"},
  };
  for (const TCas& c : cas) {
    std::string reponse = Echanger(c.Requete);
    EXPECT_EQ(reponse.rfind(c.Debut, 0), 0u) << c.Requete << reponse;
  }
}

TEST_F(MrvWebServiceTest, ContentLengthCountsUtf8Bytes) {
  std::string nonce, opaque;
  Challenge(nonce, opaque);
  std::string reponse = Poster(EnteteDigest(
      nonce, opaque, "00000001", ReponseDigest(KMotDePasse, nonce, "00000001", "0a4f113b")));
  std::smatch trouve;
  ASSERT_TRUE(std::regex_search(reponse, trouve, std::regex("Content-Length: (\\d+)\r\n")));
  // "élève" has 5 letters but 7 bytes in UTF-8; a length counted in letters would make the client
  // cut the end of the body.
  EXPECT_EQ(std::stoul(trouve[1].str()), Corps(reponse).size());
  EXPECT_NE(Corps(reponse).find("élève"), std::string::npos);
}

TEST_F(MrvWebServiceTest, FailingOperationGivesEscapedSoapFault) {
  std::string nonce, opaque;
  Challenge(nonce, opaque);
  std::string enveloppe = std::string(KEnveloppe);
  // 25 is the length of "GetPremierePageProfesseur". The first call changes the opening tag, so
  // the second finds the closing one.
  enveloppe.replace(enveloppe.find("GetPremierePageProfesseur"), 25, "Panne");
  enveloppe.replace(enveloppe.find("GetPremierePageProfesseur"), 25, "Panne");
  // SOAPAction still names the first operation, so the failure proves that the element in the body
  // decides what is called.
  std::string reponse =
      Poster(EnteteDigest(nonce, opaque, "00000001",
                          ReponseDigest(KMotDePasse, nonce, "00000001", "0a4f113b")),
             enveloppe);
  // The failure travels inside the envelope as a SOAP fault, under status 200. In the text, "<"
  // and "&" are escaped while quotes stay as they are.
  EXPECT_EQ(reponse.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << reponse;
  EXPECT_EQ(Corps(reponse),
            "<?xml version=\"1.0\" encoding='UTF-8'?><SOAP-ENV:Envelope "
            "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
            "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>a&lt;b &amp; "
            "\"c\"</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>");
}

TEST_F(MrvWebServiceTest, NotPublishedAnswersNotFound) {
  FService->SetActif(false);
  // A service that is not published answers 404 in place of a challenge, though the server is
  // still listening.
  EXPECT_EQ(Poster("").rfind("HTTP/1.0 404 Not Found\r\n", 0), 0u);
  EXPECT_NE(DerniereLigne().find("MSG=\"Non publié\""), std::string::npos);
}

// The checks without the network, on a clock that the test moves.
class AuthentificationDigestTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Creer(KMotDePasse);
    FAuth = std::make_unique<TWebServiceAuthentification>(KIdentifiant, motDePasse, KRealm,
                                                          TypeAuthentification::AuthDigest);
    // The clock is read through the member at each call, so moving FHorloge changes the age of
    // challenges already made.
    FAuth->Maintenant = [this] { return FHorloge; };
  }
  TypeResultAuthentification Repondre(const std::string& ANonce, const std::string& AOpaque) {
    // The counter is fixed at 1, so one nonce can be answered successfully only once through this
    // helper.
    return FAuth->VerifierDigest(EnteteDigest(
        ANonce, AOpaque, "00000001", ReponseDigest(KMotDePasse, ANonce, "00000001", "0a4f113b")));
  }
  // TDateTime counts in days, so seconds are divided by the 86,400 of a day.
  void Avancer(double ASecondes) { FHorloge += ASecondes / 86400; }

  TDateTime FHorloge = EncoderDateHeure(2025, 3, 4, 10, 0, 0);
  std::unique_ptr<TWebServiceAuthentification> FAuth;
};

TEST_F(AuthentificationDigestTest, UnansweredChallengeLastsUnderThirtySeconds) {
  std::string nonce, opaque;
  FAuth->NouvelleDemande(nonce, opaque);
  Avancer(29);
  // After 29 seconds the challenge still stands. At 31 the second one is gone, and a right answer
  // to it counts as an unknown nonce that was solved.
  EXPECT_EQ(Repondre(nonce, opaque), TypeResultAuthentification::AuthResOK);
  FAuth->NouvelleDemande(nonce, opaque);
  Avancer(31);
  EXPECT_EQ(Repondre(nonce, opaque), TypeResultAuthentification::AuthResNonceInconnuResolu);
}

TEST_F(AuthentificationDigestTest, ChallengeMadeBeforeMidnightAgesAcrossIt) {
  FHorloge = EncoderDateHeure(2025, 3, 4, 23, 59, 50);
  std::string nonce, opaque;
  FAuth->NouvelleDemande(nonce, opaque);
  // Sixty seconds later, on the next day. If only the time of day were compared, the age would
  // come out negative and the challenge would seem fresh.
  FHorloge = EncoderDateHeure(2025, 3, 5, 0, 0, 50);
  EXPECT_EQ(Repondre(nonce, opaque), TypeResultAuthentification::AuthResNonceInconnuResolu);
}

TEST_F(AuthentificationDigestTest, AnsweredChallengeGoesAfterTenMinutes) {
  std::string nonce, opaque;
  FAuth->NouvelleDemande(nonce, opaque);
  // An assertion, because the rest depends on it: an unanswered challenge would already be gone
  // after half a minute.
  ASSERT_EQ(Repondre(nonce, opaque), TypeResultAuthentification::AuthResOK);
  // After 9 minutes the challenge survives the cleaning; 2 more make 11, past the limit of ten.
  Avancer(9 * 60);
  FAuth->NettoyerTable();
  EXPECT_EQ(FAuth->TableDemandeAuthentification()->Nombre(), 1u);
  Avancer(2 * 60);
  FAuth->NettoyerTable();
  EXPECT_EQ(FAuth->TableDemandeAuthentification()->Nombre(), 0u);
}

TEST_F(AuthentificationDigestTest, FiftyOneUnansweredChallengesLoseTheOldest) {
  std::vector<std::pair<std::string, std::string>> demandes(51);
  for (auto& [nonce, opaque] : demandes) {
    FAuth->NouvelleDemande(nonce, opaque);
    // The steps give each challenge its own time, so the oldest is certain. Together they last
    // about 5 seconds, so the number and not the age causes the removal.
    Avancer(0.1);
  }
  // Making a challenge does not enforce the limit of 50; the cleaning does, and it takes out the
  // first one only.
  EXPECT_EQ(FAuth->TableDemandeAuthentification()->Nombre(), 51u);
  FAuth->NettoyerTable();
  EXPECT_EQ(FAuth->TableDemandeAuthentification()->Nombre(), 50u);
  EXPECT_EQ(FAuth->TableDemandeAuthentification()->Chercher(demandes[0].first), nullptr);
  EXPECT_NE(FAuth->TableDemandeAuthentification()->Chercher(demandes[1].first), nullptr);
}

TEST_F(AuthentificationDigestTest, OpaqueAndUserAreChecked) {
  std::string nonce, opaque;
  FAuth->NouvelleDemande(nonce, opaque);
  // The opaque value takes no part in the hash, so the response is right and the comparison of the
  // opaque alone refuses it.
  EXPECT_EQ(Repondre(nonce, "autre"), TypeResultAuthentification::AuthResOpaqueDiff);
  std::string autreUtilisateur = EnteteDigest(nonce, opaque, "00000001", "x");
  // Both names have 7 characters. The response "x" is wrong too, yet the result names the user, so
  // the user is checked before the response.
  autreUtilisateur.replace(autreUtilisateur.find(KIdentifiant), 7, "intrus!");
  EXPECT_EQ(FAuth->VerifierDigest(autreUtilisateur),
            TypeResultAuthentification::AuthResIdentInconnu);
}

TEST(AuthentificationBasicTest, ComparesWithBase64OfIdentifierAndPassword) {
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer("Circle Of Life");
  TWebServiceAuthentification auth("Mufasa", motDePasse, "r", TypeAuthentification::AuthBasic);
  // Spaces around the value are ignored. The second token differs only in its last letter and is
  // refused.
  EXPECT_EQ(auth.VerifierBasic("  Basic TXVmYXNhOkNpcmNsZSBPZiBMaWZl "),
            TypeResultAuthentification::AuthResOK);
  EXPECT_EQ(auth.VerifierBasic("Basic TXVmYXNhOkNpcmNsZSBPZiBMaWZm"),
            TypeResultAuthentification::AuthResRepEchec);
  // Basic authentication makes no challenges, so it has no table and callers must expect a null
  // pointer.
  EXPECT_EQ(auth.TableDemandeAuthentification(), nullptr);
}

TEST(ParametreDigestTest, ReadsQuotedAndPlainValues) {
  const std::string valeur = "Digest username=\"u\", nc=00000001, qop=auth, response=\"r\", last=x";
  struct TCas {
    const char* Cle;
    const char* Attendu;
  };
  // The key includes the equals sign. A plain value needs a comma after it: the last one, "x", has
  // none and is read as empty, just like a missing key.
  const TCas cas[] = {
      {"Digest username=", "u"},
      {"nc=", "00000001"},
      {"qop=", "auth"},
      {"response=", "r"},
      // No terminator, missing key.
      {"last=", ""},
      {"cnonce=", ""},
  };
  for (const TCas& c : cas) EXPECT_EQ(ParametreDigest(valeur, c.Cle), c.Attendu) << c.Cle;
  // A quote that never closes and a key with nothing after it both give an empty string, without
  // reading past the end.
  EXPECT_EQ(ParametreDigest("a=\"ouvert", "a="), "");
  EXPECT_EQ(ParametreDigest("a=", "a="), "");
}

TEST(Md5HexaTest, MatchesKnownDigests) {
  EXPECT_EQ(Md5Hexa(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hexa("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // HA1 of the example of RFC 2617.
  EXPECT_EQ(Md5Hexa("Mufasa:testrealm@host.com:Circle Of Life"),
            "939e7578ed9e3c518a452acee763bce9");
}

// A structure parameter's members reach the operation as "parameter.member", written in place
// or in the body element that its "href" names; an unknown reference gives the bare parameter.
TEST(InvocateurSoapSvcW, StructureMembersInPlaceOrByReference) {
  TInvocateurSoapSvcW invocateur("urn:essai");
  invocateur.AjouterOperation("Op", [](const TInvocateurSoapSvcW::TParametres& AParametres) {
    std::string texte;
    // Writes out each parameter received, so the expected text also shows that no extra one was
    // passed.
    for (const auto& [cle, valeur] : AParametres) texte += cle + "=" + valeur + ";";
    return texte;
  });
  const std::string debut =
      "<E:Envelope xmlns:E=\"http://schemas.xmlsoap.org/soap/envelope/\"><E:Body><Op>";
  // Written in place, S also has a value of its own, the joined text of its members: "1" and "x"
  // give "1x". By reference, S itself stays empty and the members come from the element with that
  // id.
  const struct {
    std::string Corps;
    std::string Attendu;
  } cas[] = {
      {debut + "<S><A>1</A><B>x</B></S></Op></E:Body></E:Envelope>", "S=1x;S.A=1;S.B=x;"},
      {debut + "<S href=\"#2\"/></Op><T id=\"2\"><A>7</A></T></E:Body></E:Envelope>", "S=;S.A=7;"},
      {debut + "<S href=\"#9\"/></Op><T id=\"2\"><A>7</A></T></E:Body></E:Envelope>", "S=;"},
  };
  for (const auto& un : cas) {
    // Neither the path nor the second argument names the operation, so it is found from the body.
    const std::string reponse = invocateur.Dispatcher("/", "", un.Corps);
    EXPECT_NE(reponse.find("<return>" + un.Attendu + "</return>"), std::string::npos) << reponse;
  }
}

}  // namespace
}  // namespace calvane
