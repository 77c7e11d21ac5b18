#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

// One outgoing HTTP exchange, as the request layer asks for it.
struct TypeRequeteHttpBrute {
  std::string Methode = "GET";
  std::string Url;
  // "HTTP/1.0" or "HTTP/1.1" (anything else: 1.1).
  std::string VersionHttp = "HTTP/1.1";
  // Header lines separated by CR LF.
  std::string EntetesSupplementaires;
  std::string Corps;
  bool PragmaNoCache = false;
  std::string AgentUtilisateur;
  // 0 the environment's proxy variables, 1 no proxy, 3 ServeurProxy (PasDeProxyPour:
  // hosts separated by ";", "," or blanks).
  uint32_t GenreProxy = 0;
  std::string ServeurProxy;
  std::string PasDeProxyPour;
  // Milliseconds; 0 keeps the default (60 s to connect, 30 s without any byte received).
  int32_t DelaiConnexion = 0;
  int32_t DelaiReception = 0;
  // The client certificate and its private key in PEM, presented when the server
  // asks for one; empty: none.
  std::string CertificatClient;
  // A body longer than this fails the exchange.
  uint64_t TailleMaximaleReponse = uint64_t{256} << 20;
};

// The answer, or the failure in the numbering of the request layer's codes
// (12002 time-out, 12005 bad address, 12007 name not resolved, 12029 no
// connection, 12030 connection lost, 12152 bad answer, 12175 certificate refused,
// 12180 proxy not resolved, 12185 client certificate unusable; 0 any other failure).
struct TypeReponseHttpBrute {
  bool Succes = false;
  bool Interrompue = false;
  // The body would have passed TailleMaximaleReponse: the exchange failed there.
  bool TropGrande = false;
  uint32_t CodeErreur = 0;
  std::string TexteErreur;
  // From the last status line: "HTTP/1.1", "200", "OK".
  std::string Version;
  std::string Statut;
  std::string TexteStatut;
  std::string TypeMime;
  // The status line and header lines of the last answer, each ending with CR LF.
  std::string Entetes;
  std::string Corps;
};

// One line of an answer's head as it comes (with its line end): a status line
// starts a new answer (version, status, status text); a Content-Type line
// gives the MIME type; every line joins Entetes. False, and nothing joined,
// once the head would pass 1 MiB (the exchange then fails).
bool LireLigneEnteteHttp(std::string_view ALigne, TypeReponseHttpBrute& AReponse);

// Runs the exchange on the calling thread (libcurl). AInterruption, when given and
// set meanwhile, ends it with Interrompue. Server certificates are checked against
// the system's trusted authorities (SSL_CERT_FILE / SSL_CERT_DIR override them).
TypeReponseHttpBrute ExecuterRequeteHttp(const TypeRequeteHttpBrute& ARequete,
                                         const std::atomic<bool>* AInterruption = nullptr);

}  // namespace calvane
