/*
 * Runs a small HTTP server on top of a TCP server that reports connections, bytes and closings by
 * number. Arriving bytes gather in the connection's buffer, are cut into lines and fill its
 * request; the blank line after the headers hands the request to the owner's events. Once an event
 * accepts the body, the connection leaves line reading for good and later bytes go straight to the
 * posted-data event. Answers travel back through the server to the TCP layer, and the closed flag
 * ends both reading and sending.
 */
#include "http/ent/QsHttpSrv.h"

#include <algorithm>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/temps/CustomTime.h"
#include "http/chaines/EchappementUrl.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "platform/reseau/SocketTcp.h"

namespace calvane {

namespace {

constexpr std::string_view KPage404 =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\r\n<html>\r\n<head>\r\n"
    "<title>404 Not Found</title>\r\n</head>\r\n<body>\r\n<h1>404 Not Found</h1>\r\n"
    "<p>The requested URL  was not found on this server.</p>\r\n</body>\r\n</html>\r\n";
constexpr std::string_view KPage501 = "501 Unimplemented";

}  // namespace

// Decoding comes first, so that escaped characters are tested as what they stand for: "/%2e%2e/x"
// becomes "\..\x" and is refused. The test for ".." ignores segment limits, so "/a..b" is refused
// too, as is "/.x" for its leading dot.
bool CheminDocumentDangereux(std::string_view AChemin) {
  std::string chemin = DecoderUrl(AChemin);
  std::replace(chemin.begin(), chemin.end(), '/', '\\');
  return chemin.find("..") != std::string::npos || chemin.starts_with("\\.") ||
         chemin.starts_with("\\/") || chemin.starts_with("\\\\");
}

TQsHttpConnection::TQsHttpConnection(TQsHttpServer& AServeur, uint64_t AId,
                                     const TypeInfosConnexionTcp& AInfos)
    : FServeur(AServeur),
      FId(AId),
      FRequete(AId, AInfos, AServeur.Port, TUtilitaireDateTime::Maintenant()) {}

TQsHttpConnection::~TQsHttpConnection() = default;

bool TQsHttpConnection::EntetePresente(std::string_view ANom) const {
  for (const std::string& ligne : FRequete.LignesEntete) {
    size_t deuxPoints = ligne.find(':');
    // The colon must stand right after a name of the same length; a line without a colon gives
    // npos, which matches no name. Unlike ValeurEntete, this tells an empty header from an absent
    // one.
    if (deuxPoints != ANom.size()) continue;
    bool egal = true;
    for (size_t i = 0; i < deuxPoints && egal; ++i)
      egal = std::tolower(static_cast<unsigned char>(ligne[i])) ==
             std::tolower(static_cast<unsigned char>(ANom[i]));
    if (egal) return true;
  }
  return false;
}

void TQsHttpConnection::Envoyer(std::string AOctets) {
  // Bytes sent after Fermer are dropped, which lets callers answer without first testing whether
  // the connection is closed.
  if (!FFermee) FServeur.Transmettre(FId, std::move(AOctets), false);
}

void TQsHttpConnection::Fermer() {
  if (FFermee) return;
  // Setting the flag first makes a second call do nothing, so the close request goes out once.
  FFermee = true;
  FServeur.Transmettre(FId, {}, true);
}

void TQsHttpConnection::EnvoyerPage404() {
  Envoyer("HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\nContent-Length: " +
          std::to_string(KPage404.size()) + "\r\n\r\n" + std::string(KPage404));
}

void TQsHttpConnection::EnvoyerPage501() {
  Envoyer(FRequete.Version + " 501 Unimplemented\r\nContent-Type: text/plain\r\nContent-Length: " +
          std::to_string(KPage501.size()) + "\r\n\r\n" + std::string(KPage501));
}

std::string TQsHttpConnection::LireDonnees(size_t AMaximum) {
  // With "abcdef" waiting, a maximum of 4 returns "abcd" and leaves "ef" for the next call; with
  // nothing waiting the result is empty.
  size_t n = std::min(AMaximum, FDonnees.size());
  std::string lu = FDonnees.substr(0, n);
  FDonnees.erase(0, n);
  return lu;
}

TQsHttpServer::TQsHttpServer(TPosteBoucle APoste) : FPoste(std::move(APoste)) {}

TQsHttpServer::~TQsHttpServer() {
  // The TCP server's callbacks capture this object, so it is stopped before the members are
  // destroyed.
  Stop();
}

void TQsHttpServer::Start() {
  // Port and Adresse are read only when listening begins; a change made while listening needs
  // Stop, then Start.
  if (Ecoute()) return;
  FTcp = std::make_unique<TServeurTcp>(
      FPoste,
      TEvenementsServeurTcp{
          [this](uint64_t AId, const TypeInfosConnexionTcp& AInfos) { SurConnexion(AId, AInfos); },
          [this](uint64_t AId, std::string AOctets) { SurDonnees(AId, std::move(AOctets)); },
          [this](uint64_t AId) { SurFermeture(AId); }, nullptr});
  try {
    int port = std::stoi(Port);
    if (port < 0 || port > 65535) throw ErreurReseau(0, "Port incorrect : " + Port);
    FTcp->Demarrer(Adresse, static_cast<uint16_t>(port));
  } catch (const std::invalid_argument&) {
    FTcp.reset();
    throw ErreurReseau(0, "Port incorrect : " + Port);
  } catch (...) {
    // Dropping the TCP server after a failure makes Ecoute false and PortEcoute 0, and Start can
    // be tried again.
    FTcp.reset();
    throw;
  }
}

void TQsHttpServer::Stop() {
  if (FTcp) FTcp->Arreter();
  FTcp.reset();
  // This destroys the connection objects, so a reference that an owner kept is no longer valid
  // after Stop or after SurFermeture.
  FConnexions.clear();
}

bool TQsHttpServer::Ecoute() const {
  return FTcp && FTcp->Actif();
}

uint16_t TQsHttpServer::PortEcoute() const {
  return FTcp ? FTcp->Port() : 0;
}

void TQsHttpServer::Transmettre(uint64_t AId, std::string AOctets, bool AFermer) {
  if (FTcp) FTcp->Envoyer(AId, std::move(AOctets), AFermer);
}

void TQsHttpServer::SurConnexion(uint64_t AId, const TypeInfosConnexionTcp& AInfos) {
  // The factory must return an object, since SurDonnees uses the entry without testing it for
  // null.
  FConnexions[AId] = FabriqueConnexion ? FabriqueConnexion(*this, AId, AInfos)
                                       : std::make_unique<TQsHttpConnection>(*this, AId, AInfos);
}

void TQsHttpServer::SurFermeture(uint64_t AId) {
  FConnexions.erase(AId);
}

void TQsHttpServer::SurDonnees(uint64_t AId, std::string AOctets) {
  auto trouve = FConnexions.find(AId);
  // Bytes for a connection no longer in the map are ignored.
  if (trouve == FConnexions.end()) return;
  TQsHttpConnection& connexion = *trouve->second;
  if (connexion.FFermee) return;
  if (connexion.FCorpsAccepte) {
    // Bytes the owner leaves unread stay in front of the new ones, so each event may find more
    // than one arrival.
    connexion.FDonnees += AOctets;
    Executer(connexion, [&] {
      if (SurDonneesPostees) SurDonneesPostees(connexion);
    });
    return;
  }
  connexion.FTampon += AOctets;
  Lire(connexion);
}

void TQsHttpServer::Refuser(TQsHttpConnection& AConnexion) {
  // The answer must precede Fermer, because Envoyer sends nothing once the connection is closed.
  AConnexion.Envoyer("HTTP/1.0 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
  AConnexion.Fermer();
}

void TQsHttpServer::Executer(TQsHttpConnection& AConnexion,
                             const std::function<void()>& AEvenement) {
  try {
    AEvenement();
  } catch (const std::exception&) {
    AConnexion.Envoyer("HTTP/1.0 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n");
    AConnexion.Fermer();
  }
}

void TQsHttpServer::Lire(TQsHttpConnection& AConnexion) {
  TQsConnexionHttp& c = AConnexion.FRequete;
  // One arrival may hold several requests, or only part of a line. The loop goes on until the
  // buffer has no full line, the connection closes or a body is accepted, since body bytes must
  // not be read as lines.
  while (!AConnexion.FFermee && !AConnexion.FCorpsAccepte) {
    size_t finLigne = AConnexion.FTampon.find('\n');
    if (finLigne == std::string::npos) {
      // An unfinished line waits for more bytes, but only up to the limit, so a client that sends
      // no line end cannot grow the buffer without bound.
      if (AConnexion.FTampon.size() > TQsConnexionHttp::KLongueurMaxLigne) Refuser(AConnexion);
      return;
    }
    std::string ligne = AConnexion.FTampon.substr(0, finLigne);
    AConnexion.FTampon.erase(0, finLigne + 1);
    if (!ligne.empty() && ligne.back() == '\r') ligne.pop_back();
    if (ligne.size() > TQsConnexionHttp::KLongueurMaxLigne) {
      Refuser(AConnexion);
      return;
    }
    c.TotalEntetes += static_cast<int64_t>(ligne.size());
    if (c.Etat == TypeEtatConnexionQs::Requete) {
      // Blank lines ahead of a request line are skipped.
      if (ligne.empty()) continue;
      c.NouvelleRequete();
      // The count restarts with the request line: "GET / HTTP/1.1" sets 14, then "Host: a" brings
      // it to 21. Line ends are not counted.
      c.TotalEntetes = static_cast<int64_t>(ligne.size());
      c.AnalyserLigneRequete(ligne);
      c.Etat = TypeEtatConnexionQs::Entetes;
    } else if (!ligne.empty()) {
      if (c.TotalEntetes > TQsConnexionHttp::KTailleMaxEntetes || !c.AnalyserLigneEntete(ligne)) {
        Refuser(AConnexion);
        return;
      }
    } else {
      // The state goes back first, so that on a connection kept open the next line starts a new
      // request.
      c.Etat = TypeEtatConnexionQs::Requete;
      FinEntetes(AConnexion);
    }
  }
}

void TQsHttpServer::FinEntetes(TQsHttpConnection& AConnexion) {
  TQsConnexionHttp& c = AConnexion.FRequete;
  if (CheminDocumentDangereux(c.CheminTraitement)) {
    AConnexion.EnvoyerPage404();
    AConnexion.Fermer();
    return;
  }
  if (c.Methode == "GET") {
    // This stands when SurGet is not set or raises an error. In the error case Executer has
    // already sent the 500 and closed, so the 404 page below is dropped.
    TypeSuiteGet suite = TypeSuiteGet::Reponse404;
    Executer(AConnexion, [&] {
      if (SurGet) suite = SurGet(AConnexion);
    });
    if (suite == TypeSuiteGet::Reponse404) {
      AConnexion.EnvoyerPage404();
      if (!c.KeepAlive) AConnexion.Fermer();
    }
  } else if (c.Methode == "POST") {
    Executer(AConnexion, [&] {
      if (SurPost) SurPost(AConnexion);
    });
    if (AConnexion.FCorpsAccepte && !AConnexion.FFermee) {
      // The bytes that came with the headers are the body's first bytes.
      AConnexion.FDonnees = std::move(AConnexion.FTampon);
      // A moved-from string has no guaranteed content, so it is emptied explicitly.
      AConnexion.FTampon.clear();
      Executer(AConnexion, [&] {
        // If no body byte came with the headers, the event waits for the next arrival in
        // SurDonnees.
        if (SurDonneesPostees && !AConnexion.FDonnees.empty()) SurDonneesPostees(AConnexion);
      });
    } else if (!AConnexion.FFermee && c.ContentLength > 0) {
      // An unread body would be taken for the next request.
      AConnexion.Fermer();
    }
  } else {
    AConnexion.EnvoyerPage501();
    if (!c.KeepAlive) AConnexion.Fermer();
  }
}

}  // namespace calvane
