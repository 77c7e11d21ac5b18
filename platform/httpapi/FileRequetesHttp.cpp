#include "platform/httpapi/FileRequetesHttp.h"

#include <pthread.h>
#include <sys/sendfile.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <csignal>
#include <cstdio>
#include <limits>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "platform/httpapi/AtelierCorps.h"
#include "platform/httpapi/FichiersCorpsPartages.h"
#include "platform/httpapi/LectureRequeteHttp.h"
#include "platform/httpapi/PrefixeUrlHttp.h"
#include "platform/threads/CoeursDisponibles.h"

namespace calvane {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = boost::beast::http;
using tcp = asio::ip::tcp;

namespace {

struct TAdresseTexte {
  std::string IP;
  std::string Port;
  bool IPv4 = true;
};

TAdresseTexte TexteDeAdresse(const tcp::endpoint& APoint) {
  TAdresseTexte resultat;
  asio::ip::address adresse = APoint.address();
  if (adresse.is_v6() && adresse.to_v6().is_v4_mapped())
    adresse = asio::ip::make_address_v4(asio::ip::v4_mapped, adresse.to_v6());
  resultat.IPv4 = adresse.is_v4();
  resultat.IP = adresse.to_string();
  resultat.Port = std::to_string(APoint.port());
  return resultat;
}

}  // namespace

struct TPortEcoute;
class TSessionBase;

// One listening loop: its thread owns the connections handed to it and the sessions whose
// request the main thread holds. The ids of its requests are
// Indice + 1 modulo the number of loops, so that an answer finds its way back to it.
struct TBoucleEcoute {
  TBoucleEcoute(uint32_t AIndice, uint32_t ANombre) : Indice(AIndice), Pas(ANombre) {}
  uint32_t Indice;
  uint32_t Pas;
  uint64_t ProchainId = 0;  // this loop's thread only, as below
  asio::io_context Contexte{1};
  std::thread Thread;
  // Declared after the context: their sockets go before it.
  std::unordered_map<uint64_t, std::shared_ptr<TSessionBase>> Sessions;

  uint64_t NouvelId() { return Indice + 1 + Pas * ProchainId++; }
};

// Below this, copying the body into the socket costs no more than sendfile's own way (a
// 10 KB body costs about 5 % more CPU by sendfile; 64 KB about 15 % less, 256 KB 30 % less).
constexpr size_t C_TailleMinEnvoiParFichier = 64 << 10;

struct TFileRequetesHttp::TImpl : std::enable_shared_from_this<TFileRequetesHttp::TImpl> {
  TImpl(TReglagesFileRequetesHttp AReglages, std::function<void()> AReveil,
        std::function<void()> AReveilSansAttente)
      : Reglages(AReglages),
        Reveil(std::move(AReveil)),
        ReveilSansAttente(AReveilSansAttente ? std::move(AReveilSansAttente) : Reveil) {
    const uint32_t nombre =
        Reglages.FilsEcoute != 0 ? Reglages.FilsEcoute : FilsEcouteSelonCoeurs(CoeursDisponibles());
    for (uint32_t indice = 0; indice < nombre; ++indice)
      Boucles.push_back(std::make_unique<TBoucleEcoute>(indice, nombre));
  }

  TReglagesFileRequetesHttp Reglages;
  std::function<void()> Reveil;
  std::function<void()> ReveilSansAttente;

  std::mutex VerrouAppels;  // guards Appels and Traces
  std::vector<TAppelHttpApi> Appels;
  std::vector<std::string> Traces;

  mutable std::mutex VerrouPrefixes;  // guards Prefixes and Ports' prefix lists
  std::vector<TPrefixeUrlHttp> Prefixes;

  std::atomic<uint32_t> Connexions{0};
  std::atomic<uint32_t> AppelsEnCours{0};
  // Replies whose body a loop is to make, given to it and taken by it (made, or dropped with
  // their connection), for CorpsEnRoute.
  std::atomic<uint64_t> CorpsConfies{0};
  std::atomic<uint64_t> CorpsPris{0};
  std::atomic<bool> EnMarche{false};

  // One set for every loop, so that each file is held once within the set's bounds. A
  // descriptor stays open while its body is held, as a reply being sent holds it.
  std::mutex VerrouCorpsEnFichiers;
  TFichiersCorpsPartages CorpsEnFichiers;

  // The first loop also accepts the connections, and hands each to the next loop in turn.
  std::vector<std::unique_ptr<TBoucleEcoute>> Boucles;
  uint32_t BoucleSuivante = 0;  // the first loop's thread only
  // Declared after the loops: closed before they go.
  std::map<uint16_t, std::unique_ptr<TPortEcoute>> Ports;
  // With one loop, while it runs: makes the bodies that are the workshop's, then posts their
  // replies to the loop. Declared after the loops, which its tasks post to: it goes first.
  std::unique_ptr<TAtelierCorps> Atelier;

  TBoucleEcoute& BoucleDeRequete(uint64_t AIdRequete) {
    return *Boucles[(AIdRequete - 1) % Boucles.size()];
  }

  // Makes a reply's body to make, and posts the follow-up that its making leaves for the main
  // thread (before the reply is written, so before the client's next request). The follow-up
  // (a journal line of the body's cost) does not wake the main thread: it goes with the main
  // thread's next turn, which the next call brings, instead of a second wake-up a call.
  void FaireCorps(uint64_t AIdRequete, TReponseHttpApi& AReponse) {
    if (TCorpsAFaire::TSuite suite = FaireCorpsReponseHttp(AReponse)) {
      TAppelHttpApi appel;
      appel.Genre = TAppelHttpApi::TypeGenre::Suite;
      appel.IdRequete = AIdRequete;
      appel.Suite = std::move(suite);
      Poster(std::move(appel), ReveilSansAttente);
    }
  }

  // Has the loop of the request write its reply; AConfie: the reply had a body to make.
  void EnvoyerSurBoucle(uint64_t AIdRequete, TReponseHttpApi AReponse, bool AConfie);
  // The workshop's task: the body made beside the loop, the reply then the loop's to write. Its
  // follow-up is queued for the main thread before the loop has the reply, as the loop would.
  // A making that raises gives 500 (FaireCorpsReponseHttp); a failure beyond it closes the
  // connection after a 500 rather than leave the client waiting for a reply that never comes.
  void FaireCorpsDansAtelier(uint64_t AIdRequete, TReponseHttpApi& AReponse);

  void Poster(TAppelHttpApi AAppel) { Poster(std::move(AAppel), Reveil); }

  void Poster(TAppelHttpApi AAppel, const std::function<void()>& AReveil) {
    {
      std::lock_guard<std::mutex> verrou(VerrouAppels);
      Appels.push_back(std::move(AAppel));
    }
    if (AReveil) AReveil();
  }

  // Keeps a trace line when the settings ask for it; the text is made only then.
  template <class TTexte>
  void Tracer(TTexte&& ATexte) {
    if (!Reglages.Tracer) return;
    {
      std::lock_guard<std::mutex> verrou(VerrouAppels);
      Traces.push_back(ATexte());
    }
    if (Reveil) Reveil();
  }

  void Accepter(TPortEcoute& APort);
};

namespace {

// The error's code on eight hexadecimal digits.
std::string CodeHexa(const beast::error_code& AErreur) {
  char code[16];
  std::snprintf(code, sizeof code, "%.8x", static_cast<unsigned>(AErreur.value()));
  return code;
}

std::string TexteErreurLecture(const beast::error_code& AErreur) {
  return "Requête entrante - Erreur non gérée 0x" + CodeHexa(AErreur) + " : " + AErreur.message();
}

}  // namespace

struct TPortEcoute {
  explicit TPortEcoute(asio::io_context& AContexte) : Accepteur(AContexte) {}
  tcp::acceptor Accepteur;
  bool Https = false;
  uint16_t Port = 0;
  std::unique_ptr<asio::ssl::context> ContexteTls;
};

// One connection. Reads a request's headers, hands them over, then reads the body or writes
// the reply when the main thread says so, and starts again on a kept-alive connection.
class TSessionBase : public std::enable_shared_from_this<TSessionBase> {
 public:
  TSessionBase(TFileRequetesHttp::TImpl& AFile, TBoucleEcoute& ABoucle)
      : FFile(AFile), FBoucle(ABoucle) {
    ++FFile.Connexions;
  }
  virtual ~TSessionBase() {
    if (FAttendPrincipal) --FFile.AppelsEnCours;
    --FFile.Connexions;
  }
  virtual void Demarrer() = 0;
  virtual void LireCorps(uint64_t ATailleMax) = 0;
  virtual void Envoyer(TReponseHttpApi AReponse) = 0;
  virtual void Fermer() = 0;
  // The main thread let the request go: nothing more is owed to it.
  void Oublier() {
    LibererAttente();
    FRequeteOuverte = false;
  }

 protected:
  // The connection went while the main thread held the request: tell it to forget it.
  void Perdue() {
    if (FRequeteOuverte) {
      FRequeteOuverte = false;
      LibererAttente();
      TAppelHttpApi appel;
      appel.Genre = TAppelHttpApi::TypeGenre::Abandonnee;
      appel.IdRequete = FIdRequete;
      FFile.Poster(std::move(appel));
      FBoucle.Sessions.erase(FIdRequete);  // may free this session: last statement
    }
  }
  void LibererAttente() {
    if (FAttendPrincipal) {
      FAttendPrincipal = false;
      --FFile.AppelsEnCours;
    }
  }
  TFileRequetesHttp::TImpl& FFile;
  TBoucleEcoute& FBoucle;
  bool FAttendPrincipal = false;
  // The main thread holds the request (from its headers to its reply).
  bool FRequeteOuverte = false;
  uint64_t FIdRequete = 0;
};

template <class TFlux>
class TSession : public TSessionBase {
 public:
  TSession(TFileRequetesHttp::TImpl& AFile, TBoucleEcoute& ABoucle, TFlux AFlux, uint16_t APort,
           bool AHttps)
      : TSessionBase(AFile, ABoucle), FFlux(std::move(AFlux)), FPort(APort), FHttps(AHttps) {}

  void Demarrer() override {
    if constexpr (std::is_same_v<TFlux, beast::tcp_stream>) {
      LireEntetes();
    } else {
      beast::get_lowest_layer(FFlux).expires_after(Delai());
      FFlux.async_handshake(asio::ssl::stream_base::server,
                            [soi = Soi()](beast::error_code AErreur) {
                              if (AErreur) return soi->Fermer();
                              soi->LireEntetes();
                            });
    }
  }

  void LireCorps(uint64_t ATailleMax) override {
    LibererAttente();
    if (!FAnalyseur) return Fermer();
    FTailleMaxCorps =
        TailleMaxCorpsHttp(FAnalyseur->content_length().has_value(), ATailleMax, FFile.Reglages);
    if (FCorpsArrive) {
      // Read with the headers: held to the limit as its single piece would have been.
      FCorpsArrive = false;
      const bool tropGrand = FCorps.size() > FTailleMaxCorps;
      if (tropGrand) FCorps.clear();
      return CorpsTermine(tropGrand);
    }
    FCorps.clear();
    LirePieceCorps();
  }

  void Envoyer(TReponseHttpApi AReponse) override {
    LibererAttente();
    if (!FAnalyseur) return Fermer();
    FFile.Tracer([] { return std::string("Réponse prête à être envoyée"); });
    auto garde = shared_from_this();
    FBoucle.Sessions.erase(FIdRequete);
    FRequeteOuverte = false;
    FCorpsArrive = false;
    FCorps.clear();
    auto& requete = FAnalyseur->get();
    bool garder = requete.keep_alive() && FAnalyseur->is_done();
    const bool head = requete.method() == http::verb::head;
    FFile.FaireCorps(FIdRequete, AReponse);
    std::string texte = TexteReponseHttp(AReponse, requete.version(), head, garder);
    if (!head) FEnvoiPartage = std::move(AReponse.CorpsPartage);
    EcrireEtContinuer(std::move(texte), garder);
  }

  void Fermer() override {
    beast::error_code ignore;
    beast::get_lowest_layer(FFlux).socket().shutdown(tcp::socket::shutdown_both, ignore);
    beast::get_lowest_layer(FFlux).close();
  }

 private:
  using TAnalyseur = http::request_parser<http::buffer_body>;

  std::shared_ptr<TSession> Soi() { return std::static_pointer_cast<TSession>(shared_from_this()); }
  std::chrono::milliseconds Delai() const {
    return std::chrono::milliseconds(FFile.Reglages.DelaiInactiviteMs);
  }

  void LireEntetes() {
    FAnalyseur.emplace();
    FAnalyseur->header_limit(FFile.Reglages.TailleMaxEntetes);
    FAnalyseur->body_limit(std::numeric_limits<uint64_t>::max());
    beast::get_lowest_layer(FFlux).expires_after(Delai());
    FFile.Tracer([] { return std::string("En attente ..."); });
    http::async_read_header(
        FFlux, FTampon, *FAnalyseur,
        [soi = Soi()](beast::error_code AErreur, size_t) { soi->SurEntetes(AErreur); });
  }

  void SurEntetes(beast::error_code AErreur) {
    if (AErreur == http::error::header_limit)
      return EcrireEtContinuer(ReponseHttpBrute(431, "Request Header Fields Too Large", true),
                               false);
    if (AErreur) {
      if (AErreur == http::error::end_of_stream || AErreur == asio::error::eof ||
          AErreur == beast::error::timeout || FTampon.size() == 0)
        return Fermer();
      FFile.Tracer([&] { return TexteErreurLecture(AErreur); });
      return EcrireEtContinuer(ReponseHttpBrute(400, "Bad Request", true), false);
    }
    beast::get_lowest_layer(FFlux).expires_never();
    auto& requete = FAnalyseur->get();
    TEnteteRequeteLue entete;
    entete.Verbe = std::string(requete.method_string());
    entete.Version = requete.version();
    entete.Cible = std::string(requete.target());
    for (auto& champ : requete)
      entete.Entetes.emplace_back(std::string(champ.name_string()), std::string(champ.value()));
    entete.Hote = std::string(requete[http::field::host]);
    entete.SansCorps = FAnalyseur->is_done();
    if (!FAdressesLues) {
      // The same for every request of the connection: asked of the system once.
      beast::error_code ignore;
      auto& socket = beast::get_lowest_layer(FFlux).socket();
      FLocale = TexteDeAdresse(socket.local_endpoint(ignore));
      FDistante = TexteDeAdresse(socket.remote_endpoint(ignore));
      FAdressesLues = true;
    }
    TExtremitesConnexionHttp extremites{FLocale.IP,     FLocale.Port,   FLocale.IPv4, FDistante.IP,
                                        FDistante.Port, FDistante.IPv4, FPort,        FHttps};
    TDecisionRequeteHttp decision;
    {
      std::lock_guard<std::mutex> verrou(FFile.VerrouPrefixes);
      decision =
          DeciderRequeteHttp(std::move(entete), requete.keep_alive(), FFile.Prefixes, extremites);
    }
    if (decision.StatutRefus != 0)
      return EcrireEtContinuer(
          ReponseHttpBrute(decision.StatutRefus, decision.RaisonRefus, !decision.GarderConnexion),
          decision.GarderConnexion);
    if (FFile.AppelsEnCours >= FFile.Reglages.MaxAppelsEnAttente)
      return EcrireEtContinuer(ReponseHttpBrute(503, "Service Unavailable", true), false);
    if (!LireCorpsArrive()) return Fermer();
    if (FCorpsArrive) decision.Requete->CorpsArrive = FCorps;
    FIdRequete = FBoucle.NouvelId();
    decision.Requete->IdRequete = FIdRequete;

    FBoucle.Sessions[FIdRequete] = shared_from_this();
    FAttendPrincipal = true;
    FRequeteOuverte = true;
    ++FFile.AppelsEnCours;
    FFile.Tracer([] { return std::string("Requête entrante - Entêtes disponibles"); });
    TAppelHttpApi appel;
    appel.Genre = TAppelHttpApi::TypeGenre::EntetesRecues;
    appel.IdRequete = FIdRequete;
    appel.Requete = std::move(decision.Requete);
    FFile.Poster(std::move(appel));
  }

  // A body of announced length within one piece, whole in the buffer already, is parsed at
  // once into FCorps (FCorpsArrive): it goes to the main thread with its headers. False when
  // the parser refuses it.
  bool LireCorpsArrive() {
    FCorpsArrive = false;
    FCorps.clear();
    const auto longueur = FAnalyseur->content_length();
    if (FAnalyseur->is_done() || !longueur || *longueur > C_TaillePieceCorpsHttp ||
        FTampon.size() < *longueur)
      return true;
    FAnalyseur->get().body().data = FPiece;
    FAnalyseur->get().body().size = C_TaillePieceCorpsHttp;
    beast::error_code erreur;
    const size_t pris = FAnalyseur->put(FTampon.data(), erreur);
    FTampon.consume(pris);
    if (erreur == http::error::need_buffer) erreur = {};
    if (erreur || !FAnalyseur->is_done()) {
      FFile.Tracer([&] { return TexteErreurLecture(erreur); });
      return false;
    }
    FCorps.assign(FPiece, C_TaillePieceCorpsHttp - FAnalyseur->get().body().size);
    FCorpsArrive = true;
    return true;
  }

  void LirePieceCorps() {
    if (FAnalyseur->is_done()) return CorpsTermine(false);
    FAnalyseur->get().body().data = FPiece;
    FAnalyseur->get().body().size = C_TaillePieceCorpsHttp;
    beast::get_lowest_layer(FFlux).expires_after(Delai());
    http::async_read(FFlux, FTampon, *FAnalyseur, [soi = Soi()](beast::error_code AErreur, size_t) {
      if (AErreur == http::error::need_buffer) AErreur = {};
      if (AErreur) {
        soi->FFile.Tracer([&] { return TexteErreurLecture(AErreur); });
        soi->Fermer();
        return soi->Perdue();
      }
      size_t lus = C_TaillePieceCorpsHttp - soi->FAnalyseur->get().body().size;
      if (soi->FCorps.size() + lus > soi->FTailleMaxCorps) return soi->CorpsTermine(true);
      soi->FCorps.append(soi->FPiece, lus);
      soi->LirePieceCorps();
    });
  }

  void CorpsTermine(bool ATropGrand) {
    beast::get_lowest_layer(FFlux).expires_never();
    FFile.Tracer([] { return std::string("Requête entrante - Corps reçu"); });
    FAttendPrincipal = true;
    ++FFile.AppelsEnCours;
    TAppelHttpApi appel;
    appel.Genre = TAppelHttpApi::TypeGenre::CorpsRecu;
    appel.IdRequete = FIdRequete;
    appel.Corps = std::move(FCorps);
    appel.CorpsTropGrand = ATropGrand;
    FCorps.clear();
    FFile.Poster(std::move(appel));
  }

  // The headers and a shared body go in one gathering write. Not as a two-buffer array: once
  // the headers are out, asio hands the TLS layer an empty first buffer, the TLS layer writes
  // nothing of it and the write ends with the body unsent.
  void EcrireEtContinuer(std::string ATexte, bool AGarder) {
    FEnvoi = std::move(ATexte);
    size_t debutPartage = 0;
    size_t dejaEnvoyes = 0;
    if constexpr (std::is_same_v<TFlux, beast::tcp_stream>) {
      if (EnvoyerParFichier(debutPartage, dejaEnvoyes)) return Ecrit({}, dejaEnvoyes, AGarder);
    }
    beast::get_lowest_layer(FFlux).expires_after(Delai());
    auto morceaux = beast::buffers_cat(
        asio::buffer(FEnvoi),
        FEnvoiPartage ? asio::buffer(*FEnvoiPartage) + debutPartage : asio::const_buffer());
    asio::async_write(
        FFlux, morceaux,
        [soi = Soi(), AGarder, dejaEnvoyes](beast::error_code AErreur, size_t AOctets) {
          soi->Ecrit(AErreur, dejaEnvoyes + AOctets, AGarder);
        });
  }

  // A plain connection sends a shared body from its in-memory file, as far as the socket takes
  // it now: headers and body in one call when the file starts with these headers, else the
  // headers with more to follow, then the body. True when all went; otherwise the headers not
  // sent are left in FEnvoi and the body from ADebutPartage, for the write that waits.
  bool EnvoyerParFichier(size_t& ADebutPartage, size_t& ADejaEnvoyes) {
    if (!FEnvoiPartage || FEnvoiPartage->size() < C_TailleMinEnvoiParFichier) return false;
    size_t debut = 0;
    int fichier = -1;
    {
      std::lock_guard<std::mutex> verrou(FFile.VerrouCorpsEnFichiers);
      fichier = FFile.CorpsEnFichiers.Descripteur(FEnvoiPartage, FEnvoi, debut);
    }
    if (fichier < 0) return false;
    auto& socket = beast::get_lowest_layer(FFlux).socket();
    if (!FNonBloquant) {
      beast::error_code erreur;
      socket.native_non_blocking(true, erreur);
      if (erreur) return false;
      FNonBloquant = true;
    }
    const int prise = socket.native_handle();
    const size_t tailleEntetes = FEnvoi.size();
    if (debut != 0) {
      const ssize_t entetes =
          ::send(prise, FEnvoi.data(), FEnvoi.size(), MSG_MORE | MSG_NOSIGNAL | MSG_DONTWAIT);
      // Any failure is left to the write that follows, which reports it.
      if (entetes < static_cast<ssize_t>(FEnvoi.size())) {
        if (entetes > 0) {
          FEnvoi.erase(0, static_cast<size_t>(entetes));
          ADejaEnvoyes = static_cast<size_t>(entetes);
        }
        return false;
      }
    }
    const size_t fin = debut + (debut == 0 ? tailleEntetes : 0) + FEnvoiPartage->size();
    off_t position = static_cast<off_t>(debut);
    while (static_cast<size_t>(position) < fin) {
      const ssize_t n = ::sendfile(prise, fichier, &position, fin - static_cast<size_t>(position));
      if (n <= 0) break;
    }
    // Counted from the start of the reply: the headers, then the body.
    const size_t envoyes = (debut == 0 ? 0 : tailleEntetes) + static_cast<size_t>(position) - debut;
    ADejaEnvoyes = envoyes;
    if (envoyes < tailleEntetes) {
      FEnvoi.erase(0, envoyes);
      return false;
    }
    FEnvoi.clear();
    ADebutPartage = envoyes - tailleEntetes;
    return ADebutPartage == FEnvoiPartage->size();
  }

  void Ecrit(beast::error_code AErreur, size_t AOctets, bool AGarder) {
    FEnvoi.clear();
    FEnvoiPartage.reset();
    FFile.Tracer([&] {
      if (!AErreur) return "Réponse envoyée (" + std::to_string(AOctets) + " octets)";
      return "La réponse n'a pas été envoyée (0x" + CodeHexa(AErreur) + ") : " + AErreur.message();
    });
    if (AErreur) return Fermer();
    if (AGarder) return LireEntetes();
    Terminer();
  }

  void Terminer() {
    if constexpr (std::is_same_v<TFlux, beast::tcp_stream>) {
      Fermer();
    } else {
      beast::get_lowest_layer(FFlux).expires_after(std::chrono::seconds(5));
      FFlux.async_shutdown([soi = Soi()](beast::error_code) { soi->Fermer(); });
    }
  }

  TFlux FFlux;
  uint16_t FPort;
  bool FHttps;
  bool FAdressesLues = false;
  TAdresseTexte FLocale;
  TAdresseTexte FDistante;
  beast::flat_buffer FTampon;
  std::optional<TAnalyseur> FAnalyseur;
  uint64_t FTailleMaxCorps = 0;
  std::string FCorps;
  // FCorps holds a body read with its headers, not handed over yet by LireCorps.
  bool FCorpsArrive = false;
  char FPiece[C_TaillePieceCorpsHttp];
  std::string FEnvoi;
  std::shared_ptr<const std::string> FEnvoiPartage;
  bool FNonBloquant = false;
};

void TFileRequetesHttp::TImpl::EnvoyerSurBoucle(uint64_t AIdRequete, TReponseHttpApi AReponse,
                                                bool AConfie) {
  TBoucleEcoute& boucle = BoucleDeRequete(AIdRequete);
  asio::post(boucle.Contexte,
             [this, &boucle, AIdRequete, AConfie, reponse = std::move(AReponse)]() mutable {
               auto trouve = boucle.Sessions.find(AIdRequete);
               // A connection gone meanwhile is no longer among the sessions: its reply is
               // dropped with it.
               if (trouve != boucle.Sessions.end()) trouve->second->Envoyer(std::move(reponse));
               if (AConfie) ++CorpsPris;
             });
}

void TFileRequetesHttp::TImpl::FaireCorpsDansAtelier(uint64_t AIdRequete,
                                                     TReponseHttpApi& AReponse) {
  try {
    FaireCorps(AIdRequete, AReponse);
  } catch (...) {
    TReponseHttpApi erreur;
    erreur.Statut = 500;
    erreur.Raison = "Internal Server Error";
    erreur.Deconnecter = true;
    AReponse = std::move(erreur);
  }
  EnvoyerSurBoucle(AIdRequete, std::move(AReponse), true);
}

// The connection's socket belongs to the loop that will serve it; the session is made here,
// so that the count of connections holds at once, and started on its loop.
void TFileRequetesHttp::TImpl::Accepter(TPortEcoute& APort) {
  TBoucleEcoute& boucle = *Boucles[BoucleSuivante];
  BoucleSuivante = (BoucleSuivante + 1) % Boucles.size();
  APort.Accepteur.async_accept(
      boucle.Contexte, [this, &APort, &boucle](beast::error_code AErreur, tcp::socket ASocket) {
        if (AErreur == asio::error::operation_aborted || !APort.Accepteur.is_open()) return;
        if (!AErreur) {
          // A reply goes out whole in one write (or headers flagged with more to follow, then the
          // body): holding back its last partial segment until the client acknowledges the ones
          // before, which it may delay by 40 ms, would only stall it.
          beast::error_code ignore;
          ASocket.set_option(tcp::no_delay(true), ignore);
          std::shared_ptr<TSessionBase> session;
          if (Connexions >= Reglages.MaxConnexions) {
            auto socket = std::make_shared<tcp::socket>(std::move(ASocket));
            auto texte =
                std::make_shared<std::string>(ReponseHttpBrute(503, "Service Unavailable", true));
            asio::async_write(*socket, asio::buffer(*texte),
                              [socket, texte](beast::error_code, size_t) {
                                beast::error_code ignore;
                                socket->shutdown(tcp::socket::shutdown_both, ignore);
                              });
          } else if (APort.Https) {
            using TFluxTls = beast::ssl_stream<beast::tcp_stream>;
            session = std::make_shared<TSession<TFluxTls>>(
                *this, boucle, TFluxTls(beast::tcp_stream(std::move(ASocket)), *APort.ContexteTls),
                APort.Port, true);
          } else {
            session = std::make_shared<TSession<beast::tcp_stream>>(
                *this, boucle, beast::tcp_stream(std::move(ASocket)), APort.Port, false);
          }
          if (session && &boucle == Boucles.front().get())
            session->Demarrer();
          else if (session)
            asio::post(boucle.Contexte, [session] { session->Demarrer(); });
        }
        Accepter(APort);
      });
}

TFileRequetesHttp::TFileRequetesHttp(TReglagesFileRequetesHttp AReglages,
                                     std::function<void()> AReveil,
                                     std::function<void()> AReveilSansAttente)
    : FImpl(std::make_shared<TImpl>(AReglages, std::move(AReveil), std::move(AReveilSansAttente))) {
}

TFileRequetesHttp::~TFileRequetesHttp() {
  Arreter();
}

void TFileRequetesHttp::AjouterUrl(const std::string& APrefixe,
                                   const std::string& AFichierCertificat,
                                   const std::string& AFichierCle) {
  TPrefixeUrlHttp prefixe;
  if (!AnalyserPrefixeUrlHttp(APrefixe, prefixe))
    throw EFileRequetesHttp(C_CodeParametreInvalide, "Préfixe d'URL incorrect : " + APrefixe);
  std::lock_guard<std::mutex> verrou(FImpl->VerrouPrefixes);
  for (const TPrefixeUrlHttp& existant : FImpl->Prefixes)
    if (existant.Https == prefixe.Https && existant.Port == prefixe.Port &&
        existant.GenreHote == prefixe.GenreHote && existant.Hote == prefixe.Hote &&
        existant.Chemin == prefixe.Chemin && prefixe.Port != 0)
      throw EFileRequetesHttp(C_CodeDejaExistant, "Préfixe d'URL déjà enregistré : " + APrefixe);
  auto port = FImpl->Ports.find(prefixe.Port);
  if (prefixe.Port == 0 || port == FImpl->Ports.end()) {
    auto ecoute = std::make_unique<TPortEcoute>(FImpl->Boucles.front()->Contexte);
    ecoute->Https = prefixe.Https;
    if (prefixe.Https) {
      try {
        ecoute->ContexteTls = std::make_unique<asio::ssl::context>(asio::ssl::context::tls_server);
        ecoute->ContexteTls->set_options(
            asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
            asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 |
            asio::ssl::context::no_tlsv1_1 | asio::ssl::context::single_dh_use);
        // TLS 1.2 keeps the suites with forward secrecy and authenticated encryption only;
        // TLS 1.3 has no other kind.
        if (SSL_CTX_set_cipher_list(ecoute->ContexteTls->native_handle(),
                                    "ECDHE+AESGCM:ECDHE+CHACHA20") != 1)
          throw std::runtime_error("aucune suite de chiffrement disponible");
        ecoute->ContexteTls->use_certificate_chain_file(AFichierCertificat);
        ecoute->ContexteTls->use_private_key_file(AFichierCle, asio::ssl::context::pem);
      } catch (const std::exception& AErreur) {
        throw EFileRequetesHttp(C_CodeAccesRefuse, "Certificat ou clé illisible pour " + APrefixe +
                                                       " : " + AErreur.what());
      }
    }
    beast::error_code erreur;
    auto& accepteur = ecoute->Accepteur;
    tcp::endpoint point(asio::ip::address_v6::any(), prefixe.Port);
    accepteur.open(point.protocol(), erreur);
    if (!erreur) {
      accepteur.set_option(asio::ip::v6_only(false), erreur);
    } else {
      point = tcp::endpoint(asio::ip::address_v4::any(), prefixe.Port);
      accepteur.open(point.protocol(), erreur);
    }
    if (!erreur) accepteur.set_option(asio::socket_base::reuse_address(true), erreur);
    if (!erreur) accepteur.bind(point, erreur);
    if (!erreur) accepteur.listen(asio::socket_base::max_listen_connections, erreur);
    if (erreur) {
      uint32_t code =
          erreur == asio::error::access_denied ? C_CodeAccesRefuse : C_CodeConflitPartage;
      throw EFileRequetesHttp(code,
                              "Écoute impossible pour " + APrefixe + " : " + erreur.message());
    }
    ecoute->Port = accepteur.local_endpoint().port();
    prefixe.Port = ecoute->Port;
    if (FImpl->EnMarche)
      asio::post(FImpl->Boucles.front()->Contexte,
                 [impl = FImpl.get(), e = ecoute.get()] { impl->Accepter(*e); });
    FImpl->Ports[prefixe.Port] = std::move(ecoute);
  } else if (port->second->Https != prefixe.Https) {
    throw EFileRequetesHttp(C_CodeConflitPartage,
                            "Le port est déjà écouté par l'autre protocole : " + APrefixe);
  }
  FImpl->Prefixes.push_back(prefixe);
}

void TFileRequetesHttp::RetirerUrl(const std::string& APrefixe) {
  std::lock_guard<std::mutex> verrou(FImpl->VerrouPrefixes);
  std::erase_if(FImpl->Prefixes, [&](const TPrefixeUrlHttp& p) { return p.Texte == APrefixe; });
}

uint16_t TFileRequetesHttp::PortDuPrefixe(const std::string& APrefixe) const {
  std::lock_guard<std::mutex> verrou(FImpl->VerrouPrefixes);
  for (const TPrefixeUrlHttp& prefixe : FImpl->Prefixes)
    if (prefixe.Texte == APrefixe) return prefixe.Port;
  return 0;
}

void TFileRequetesHttp::Demarrer() {
  if (FImpl->EnMarche) return;
  FImpl->EnMarche = true;
  for (auto& [numero, port] : FImpl->Ports) FImpl->Accepter(*port);
  if (FImpl->Boucles.size() == 1) {
    try {
      FImpl->Atelier = std::make_unique<TAtelierCorps>();
    } catch (const std::system_error&) {
      // Without a thread of its own, the loop makes the workshop's bodies itself.
    }
  }
  for (auto& boucle : FImpl->Boucles)
    boucle->Thread = std::thread([&contexte = boucle->Contexte] {
      // sendfile has no flag against SIGPIPE: a client gone gives EPIPE on this thread
      // instead of ending the process.
      sigset_t tube;
      sigemptyset(&tube);
      sigaddset(&tube, SIGPIPE);
      pthread_sigmask(SIG_BLOCK, &tube, nullptr);
      auto garde = asio::make_work_guard(contexte);
      contexte.run();
    });
}

void TFileRequetesHttp::Arreter() {
  if (!FImpl->EnMarche) return;
  for (auto& boucle : FImpl->Boucles) boucle->Contexte.stop();
  for (auto& boucle : FImpl->Boucles)
    if (boucle->Thread.joinable()) boucle->Thread.join();
  // Its task running posts to a loop that has stopped: the reply is dropped with the loop's
  // other requests in flight.
  FImpl->Atelier.reset();
  FImpl->EnMarche = false;
  FImpl->Tracer([] { return std::string("Arrêt du serveur"); });
  for (auto& boucle : FImpl->Boucles) boucle->Sessions.clear();
  for (auto& [numero, port] : FImpl->Ports) {
    beast::error_code ignore;
    port->Accepteur.close(ignore);
  }
}

bool TFileRequetesHttp::Actif() const {
  return FImpl->EnMarche;
}

std::vector<TAppelHttpApi> TFileRequetesHttp::RecupererAppels() {
  std::lock_guard<std::mutex> verrou(FImpl->VerrouAppels);
  return std::exchange(FImpl->Appels, {});
}

std::vector<std::string> TFileRequetesHttp::RecupererTraces() {
  std::lock_guard<std::mutex> verrou(FImpl->VerrouAppels);
  return std::exchange(FImpl->Traces, {});
}

void TFileRequetesHttp::LireCorps(uint64_t AIdRequete, uint64_t ATailleMax) {
  TBoucleEcoute& boucle = FImpl->BoucleDeRequete(AIdRequete);
  asio::post(boucle.Contexte, [&boucle, AIdRequete, ATailleMax] {
    auto trouve = boucle.Sessions.find(AIdRequete);
    if (trouve == boucle.Sessions.end()) return;
    trouve->second->LireCorps(ATailleMax);
  });
}

void TFileRequetesHttp::EnvoyerReponse(uint64_t AIdRequete, TReponseHttpApi AReponse) {
  // One listening loop is what limits the replies: the body is made by the thread that answers
  // (the main thread, on a core of its own), the loop left with the sockets' work, unless the
  // body is the loop's to make (it deflates) or the workshop's (it deflates twice). Several
  // loops make their replies' bodies themselves: the main thread is then what limits the calls.
  const TypeFaiseurCorps faiseur =
      AReponse.CorpsAFaire ? AReponse.CorpsAFaire->Faiseur() : TypeFaiseurCorps::Repondant;
  if (FImpl->Boucles.size() == 1 && faiseur == TypeFaiseurCorps::Repondant)
    FImpl->FaireCorps(AIdRequete, AReponse);
  const bool confie = AReponse.CorpsAFaire != nullptr;
  if (confie) ++FImpl->CorpsConfies;
  if (confie && faiseur == TypeFaiseurCorps::Atelier && FImpl->Atelier) {
    FImpl->Atelier->Confier(
        [impl = FImpl.get(), AIdRequete, reponse = std::move(AReponse)]() mutable {
          impl->FaireCorpsDansAtelier(AIdRequete, reponse);
        });
    return;
  }
  FImpl->EnvoyerSurBoucle(AIdRequete, std::move(AReponse), confie);
}

bool TFileRequetesHttp::CorpsEnRoute() const {
  return FImpl->CorpsPris != FImpl->CorpsConfies;
}

void TFileRequetesHttp::Abandonner(uint64_t AIdRequete) {
  TBoucleEcoute& boucle = FImpl->BoucleDeRequete(AIdRequete);
  asio::post(boucle.Contexte, [&boucle, AIdRequete] {
    auto trouve = boucle.Sessions.find(AIdRequete);
    if (trouve == boucle.Sessions.end()) return;
    auto session = std::move(trouve->second);
    boucle.Sessions.erase(trouve);
    session->Oublier();
    session->Fermer();
  });
}

const TReglagesFileRequetesHttp& TFileRequetesHttp::Reglages() const {
  return FImpl->Reglages;
}

uint32_t FilsEcouteSelonCoeurs(uint32_t ACoeurs) {
  return std::clamp<uint32_t>(ACoeurs, 2, 9) - 1;
}

uint32_t TFileRequetesHttp::NombreConnexions() const {
  return FImpl->Connexions;
}

}  // namespace calvane
