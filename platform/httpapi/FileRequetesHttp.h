#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/erreurs/Exception.h"
#include "platform/httpapi/CorpsAFaire.h"

namespace calvane {

// Failure of the listener: Code keeps the system's meaning (5 access denied, 32 sharing
// violation, 87 invalid parameter, 183 already exists, or an errno of the socket layer).
class EFileRequetesHttp : public EErreurPlateforme {
 public:
  EFileRequetesHttp(uint32_t ACode, std::string AMessage)
      : EErreurPlateforme(AMessage), FCode(ACode) {}
  uint32_t Code() const { return FCode; }

 private:
  uint32_t FCode;
};

inline constexpr uint32_t C_CodeAccesRefuse = 5;
inline constexpr uint32_t C_CodeConflitPartage = 32;
inline constexpr uint32_t C_CodeParametreInvalide = 87;
inline constexpr uint32_t C_CodeDejaExistant = 183;

// Limits of the listener. Every one of them bounds what a client can make it hold.
struct TReglagesFileRequetesHttp {
  // Bytes of the request line and headers together.
  uint32_t TailleMaxEntetes = 65536;
  // A body whose length is not announced (chunked) is refused beyond this size.
  uint64_t TailleMaxCorpsSansLongueur = 10485760;
  // Connections open at once; a connection beyond it gets 503 and is closed.
  uint32_t MaxConnexions = 1024;
  // Requests handed to the main thread and not answered yet; beyond it, 503.
  uint32_t MaxAppelsEnAttente = 1024;
  // A connection that sends nothing for this long (between or inside requests) is closed.
  uint32_t DelaiInactiviteMs = 120000;
  // Listening threads, each with its own loop and its share of the connections (given out in
  // turn as they are accepted): the replies' making and the sockets' sends and receives are
  // shared among them. Each connection stays on one loop, so its requests keep their order.
  // 0: as many as FilsEcouteSelonCoeurs gives for the cores the server may run on.
  uint32_t FilsEcoute = 0;
  // The listening threads keep trace lines of what they do for RecupererTraces.
  bool Tracer = false;
};

// The listening threads for ACoeurs cores: one fewer than the cores, so that the main thread,
// through which every call passes, and each loop have a core of their own instead of waiting
// their turn (the slowest calls wait for it: at 256 connections on two cores, the p99 of three
// loops is about twice that of one); at least one, and at most eight, beyond which the main
// thread cannot keep the loops busy.
uint32_t FilsEcouteSelonCoeurs(uint32_t ACoeurs);

// A request as the listener hands it over once its headers have arrived.
struct TRequeteHttpApi {
  uint64_t IdRequete = 0;
  std::string Verbe;  // as received: "GET", "POST", "PUT"...
  uint16_t VersionMajeure = 1;
  uint16_t VersionMineure = 1;
  std::string Cible;        // the request target as received (path and query)
  std::string UrlComplete;  // scheme://host:port + target, the host from the Host header
  std::vector<std::pair<std::string, std::string>> Entetes;
  std::string AdresseLocale;
  std::string PortLocal;
  bool LocaleIPv4 = true;
  std::string AdresseDistante;  // an IPv4 client of a dual-stack socket is given as IPv4 text
  std::string PortDistant;
  bool DistanteIPv4 = true;
  bool Https = false;
  std::string PrefixeUrl;  // the registered prefix that took the request
  // The request has no body: the main thread may go on without asking for it.
  bool SansCorps = false;
  // A body of announced length within one piece that had arrived with the headers: the
  // listener read it at once, and the main thread may take it here without asking for it.
  // LireCorps still hands it over as any body.
  std::optional<std::string> CorpsArrive;
};

// The reply, sent whole in one write. The listener adds nothing but Content-Length when the
// headers hold none; for HEAD no body is sent whatever the headers say.
struct TReponseHttpApi {
  uint16_t Statut = 200;
  std::string Raison;
  std::vector<std::pair<std::string, std::string>> Entetes;
  std::string Corps;
  // A body shared with others (a file kept in memory), sent in the same write as the headers
  // without a copy, in place of Corps when set.
  std::shared_ptr<const std::string> CorpsPartage;
  // A body made by the listening thread as it writes the reply, in place of Corps when set;
  // a Content-Length header among Entetes is given its length then.
  std::shared_ptr<TCorpsAFaire> CorpsAFaire;
  bool Deconnecter = false;
};

// What the listener asks of the main thread.
struct TAppelHttpApi {
  // Abandonnee: the connection of a request that the main thread holds has gone (the
  // client left while its body was read); the main thread only forgets the request.
  // Suite: a reply's body made for the listener left work for the main thread, posted before
  // the reply is written (so before the client's next request).
  enum class TypeGenre : uint8_t { EntetesRecues, CorpsRecu, Abandonnee, Suite };
  TypeGenre Genre = TypeGenre::EntetesRecues;
  uint64_t IdRequete = 0;
  std::unique_ptr<TRequeteHttpApi> Requete;  // EntetesRecues only
  std::string Corps;                         // CorpsRecu only
  bool CorpsTropGrand = false;               // CorpsRecu: reading stopped at the limit
  std::function<void()> Suite;               // Suite only
};

// The substitute of the system's HTTP server interface: listening threads, each with its own
// event loop, own the sockets, parse requests and write replies. Requests are matched
// against registered URL prefixes ("http://+:8080/chemin/", "https://+:443/"; "+" or "*"
// for every host name, any other host compared with the Host header; the longest matching
// path wins); a request outside every prefix is answered 404 by the listener itself.
//
// Each request crosses to the main thread twice: once its headers have arrived
// (EntetesRecues), and, when the main thread asks for it with LireCorps, once its body has
// been read in pieces of 16 KB (CorpsRecu). The main thread answers with EnvoyerReponse at
// either step. A small body already there with its headers comes along with them
// (CorpsArrive), so that the calls of a web client cross once. Calls queue under a lock; each new
// call runs the wake-up function given at construction, from a listening thread, but a reply's
// follow-up (Suite) runs the wake-up without wait when one is given: it is queued before the reply
// is written, in order with the calls, for the main thread's next turn, which need not come at once
// (while CorpsEnRoute answers true, the main thread turns again within a bound of its choosing). An
// exchange is thus owned by the listening thread while it reads or writes and by the main thread in
// between; only owned bytes cross. With one loop, a reply whose body is the workshop's
// (TypeFaiseurCorps::Atelier) is owned by the workshop's thread while it makes the body, from
// EnvoyerReponse to the loop's writing; its connection keeps no other request meanwhile.
//
// Threads: Recuperer*, LireCorps, EnvoyerReponse and Abandonner may be called from any
// thread; the other operations from the thread that owns the queue.
class TFileRequetesHttp {
 public:
  TFileRequetesHttp(TReglagesFileRequetesHttp AReglages, std::function<void()> AReveil,
                    std::function<void()> AReveilSansAttente = {});
  ~TFileRequetesHttp();
  TFileRequetesHttp(const TFileRequetesHttp&) = delete;
  TFileRequetesHttp& operator=(const TFileRequetesHttp&) = delete;

  // Registers a prefix and opens its port when no other prefix holds it yet. Port 0 takes a
  // free port (see PortDuPrefixe). An https prefix needs the PEM certificate and key the first
  // time its port is opened. Raises EFileRequetesHttp: 183 for a prefix already registered,
  // 32 for a port taken by the other scheme or another program, 87 for a malformed prefix,
  // 5 when the port may not be opened or the certificate cannot be read.
  void AjouterUrl(const std::string& APrefixe, const std::string& AFichierCertificat = {},
                  const std::string& AFichierCle = {});
  void RetirerUrl(const std::string& APrefixe);
  // The port actually listened to for a registered prefix; 0 when unknown.
  uint16_t PortDuPrefixe(const std::string& APrefixe) const;

  // Starts the listening thread; Arreter closes every socket and waits for the thread to end.
  // Requests in flight are dropped without a reply.
  void Demarrer();
  void Arreter();
  bool Actif() const;

  std::vector<TAppelHttpApi> RecupererAppels();
  // The trace lines kept since the last call (none unless the settings ask for them).
  std::vector<std::string> RecupererTraces();
  void LireCorps(uint64_t AIdRequete, uint64_t ATailleMax);
  void EnvoyerReponse(uint64_t AIdRequete, TReponseHttpApi AReponse);
  // True while a reply given to EnvoyerReponse with a body for a listening thread to make has
  // not been taken by that thread: its follow-up may still come. False means every follow-up
  // of the replies sent so far is among the calls queued.
  bool CorpsEnRoute() const;
  // Drops a request without answering it: its connection is closed.
  void Abandonner(uint64_t AIdRequete);

  const TReglagesFileRequetesHttp& Reglages() const;
  // Connections open now (for tests and supervision).
  uint32_t NombreConnexions() const;

  struct TImpl;  // the listening side, private to the source

 private:
  std::shared_ptr<TImpl> FImpl;
};

}  // namespace calvane
