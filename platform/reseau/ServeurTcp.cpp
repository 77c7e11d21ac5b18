#include "platform/reseau/ServeurTcp.h"

#include <atomic>
#include <boost/asio.hpp>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/reseau/SocketTcp.h"

namespace calvane {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

std::string TexteAdresse(const asio::ip::address& AAdresse) {
  if (AAdresse.is_v6() && AAdresse.to_v6().is_v4_mapped())
    return asio::ip::make_address_v4(asio::ip::v4_mapped, AAdresse.to_v6()).to_string();
  return AAdresse.to_string();
}

}  // namespace

struct TServeurTcp::TImpl : std::enable_shared_from_this<TImpl> {
  struct TConnexion {
    explicit TConnexion(asio::io_context& AContexte) : Socket(AContexte) {}
    tcp::socket Socket;
    std::array<char, 16384> Tampon{};
    std::deque<std::pair<std::string, bool>> AEnvoyer;
    bool Fermee = false;
  };

  TImpl(TPosteBoucle APoste, TEvenementsServeurTcp AEvenements)
      : Poste(std::move(APoste)), Evenements(std::move(AEvenements)) {}

  TPosteBoucle Poste;
  TEvenementsServeurTcp Evenements;
  asio::io_context Contexte{1};
  std::unique_ptr<tcp::acceptor> Accepteur;
  std::thread Thread;
  std::map<uint64_t, std::shared_ptr<TConnexion>> Connexions;  // I/O thread only
  uint64_t Suivant = 1;                                        // I/O thread only
  std::atomic<bool> Actif{false};
  std::atomic<uint16_t> Port{0};

  // Posts to the main thread unless the server was stopped meanwhile.
  void Signaler(std::function<void(TImpl&)> AAction) {
    std::weak_ptr<TImpl> faible = weak_from_this();
    Poste.Poster([faible, action = std::move(AAction)] {
      if (auto impl = faible.lock(); impl && impl->Actif) action(*impl);
    });
  }

  void Signaler(TypeMessageServeurTcp AGenre, std::string AMessage) {
    if (!Evenements.Message) return;
    Signaler([AGenre, message = std::move(AMessage)](TImpl& AImpl) mutable {
      AImpl.Evenements.Message(AGenre, std::move(message));
    });
  }

  void Accepter() {
    auto connexion = std::make_shared<TConnexion>(Contexte);
    Accepteur->async_accept(
        connexion->Socket, [this, connexion](boost::system::error_code AErreur) {
          if (AErreur) {
            if (AErreur == asio::error::operation_aborted) return;
            Signaler(TypeMessageServeurTcp::Erreur, "Erreur d'acceptation : " + AErreur.message());
            Accepter();
            return;
          }
          uint64_t id = Suivant++;
          Connexions[id] = connexion;
          TypeInfosConnexionTcp infos;
          boost::system::error_code erreur;
          // Each message is written whole: holding back its last partial segment until the
          // peer acknowledges the ones before, which it may delay by 40 ms, would only stall it.
          connexion->Socket.set_option(tcp::no_delay(true), erreur);
          auto distante = connexion->Socket.remote_endpoint(erreur);
          if (!erreur) infos.AdresseDistante = TexteAdresse(distante.address());
          auto locale = connexion->Socket.local_endpoint(erreur);
          if (!erreur) {
            infos.AdresseLocale = TexteAdresse(locale.address());
            infos.PortLocal = std::to_string(locale.port());
          }
          Signaler([id, infos](TImpl& AImpl) {
            if (AImpl.Evenements.Connexion) AImpl.Evenements.Connexion(id, infos);
          });
          Signaler(TypeMessageServeurTcp::Information,
                   "Connexion " + std::to_string(id) + " acceptée de " + infos.AdresseDistante);
          Lire(id, connexion);
          Accepter();
        });
  }

  void Lire(uint64_t AId, const std::shared_ptr<TConnexion>& AConnexion) {
    AConnexion->Socket.async_read_some(
        asio::buffer(AConnexion->Tampon),
        [this, AId, AConnexion](boost::system::error_code AErreur, size_t ALus) {
          if (AErreur) {
            if (AErreur != asio::error::eof && AErreur != asio::error::operation_aborted &&
                !AConnexion->Fermee)
              Signaler(TypeMessageServeurTcp::Erreur, "Erreur de lecture (connexion " +
                                                          std::to_string(AId) +
                                                          ") : " + AErreur.message());
            Fermer(AId);
            return;
          }
          std::string octets(AConnexion->Tampon.data(), ALus);
          Signaler([AId, octets = std::move(octets)](TImpl& AImpl) mutable {
            if (AImpl.Evenements.Donnees) AImpl.Evenements.Donnees(AId, std::move(octets));
          });
          Lire(AId, AConnexion);
        });
  }

  void Ecrire(uint64_t AId, const std::shared_ptr<TConnexion>& AConnexion) {
    if (AConnexion->AEnvoyer.empty()) return;
    auto& [octets, fermer] = AConnexion->AEnvoyer.front();
    if (octets.empty()) {
      bool fin = fermer;
      AConnexion->AEnvoyer.pop_front();
      if (fin)
        Fermer(AId);
      else
        Ecrire(AId, AConnexion);
      return;
    }
    asio::async_write(AConnexion->Socket, asio::buffer(octets),
                      [this, AId, AConnexion](boost::system::error_code AErreur, size_t) {
                        if (AErreur) {
                          if (AErreur != asio::error::operation_aborted)
                            Signaler(TypeMessageServeurTcp::Erreur,
                                     "Erreur d'écriture (connexion " + std::to_string(AId) +
                                         ") : " + AErreur.message());
                          Fermer(AId);
                          return;
                        }
                        bool fin = AConnexion->AEnvoyer.front().second;
                        AConnexion->AEnvoyer.pop_front();
                        if (fin)
                          Fermer(AId);
                        else
                          Ecrire(AId, AConnexion);
                      });
  }

  void Fermer(uint64_t AId) {
    auto trouve = Connexions.find(AId);
    if (trouve == Connexions.end()) return;
    boost::system::error_code erreur;
    trouve->second->Fermee = true;
    trouve->second->Socket.shutdown(tcp::socket::shutdown_both, erreur);
    trouve->second->Socket.close(erreur);
    Connexions.erase(trouve);
    Signaler(TypeMessageServeurTcp::Information, "Connexion " + std::to_string(AId) + " fermée");
    Signaler([AId](TImpl& AImpl) {
      if (AImpl.Evenements.Fermeture) AImpl.Evenements.Fermeture(AId);
    });
  }
};

TServeurTcp::TServeurTcp(TPosteBoucle APoste, TEvenementsServeurTcp AEvenements)
    : FImpl(std::make_shared<TImpl>(std::move(APoste), std::move(AEvenements))) {}

TServeurTcp::~TServeurTcp() {
  Arreter();
}

void TServeurTcp::Demarrer(const std::string& AAdresse, uint16_t APort) {
  if (FImpl->Actif) return;
  boost::system::error_code erreur;
  asio::ip::address adresse =
      asio::ip::make_address(AAdresse.empty() ? "0.0.0.0" : AAdresse, erreur);
  if (erreur) throw ErreurReseau(erreur.value(), "Adresse d'écoute incorrecte : " + AAdresse);
  tcp::endpoint point(adresse, APort);
  FImpl->Contexte.restart();
  auto accepteur = std::make_unique<tcp::acceptor>(FImpl->Contexte);
  accepteur->open(point.protocol(), erreur);
  if (!erreur) accepteur->set_option(tcp::acceptor::reuse_address(true), erreur);
  if (!erreur) accepteur->bind(point, erreur);
  if (!erreur) accepteur->listen(asio::socket_base::max_listen_connections, erreur);
  if (erreur) throw ErreurReseau(erreur.value(), erreur.message());
  FImpl->Port = accepteur->local_endpoint().port();
  FImpl->Accepteur = std::move(accepteur);
  FImpl->Actif = true;
  FImpl->Signaler(TypeMessageServeurTcp::Information,
                  "Écoute sur " + point.address().to_string() + ":" + std::to_string(FImpl->Port));
  FImpl->Accepter();
  FImpl->Thread = std::thread([impl = FImpl.get()] { impl->Contexte.run(); });
}

void TServeurTcp::Arreter() {
  if (!FImpl->Actif.exchange(false)) return;
  asio::post(FImpl->Contexte, [impl = FImpl.get()] {
    boost::system::error_code erreur;
    impl->Accepteur->close(erreur);
    for (auto& [id, connexion] : impl->Connexions) connexion->Socket.close(erreur);
    impl->Connexions.clear();
    impl->Contexte.stop();
  });
  if (FImpl->Thread.joinable()) FImpl->Thread.join();
  FImpl->Accepteur.reset();
  FImpl->Port = 0;
}

bool TServeurTcp::Actif() const {
  return FImpl->Actif;
}
uint16_t TServeurTcp::Port() const {
  return FImpl->Port;
}

void TServeurTcp::Envoyer(uint64_t AId, std::string AOctets, bool AFermerApres) {
  if (!FImpl->Actif) return;
  asio::post(FImpl->Contexte,
             [impl = FImpl.get(), AId, octets = std::move(AOctets), AFermerApres]() mutable {
               auto trouve = impl->Connexions.find(AId);
               if (trouve == impl->Connexions.end()) return;
               bool libre = trouve->second->AEnvoyer.empty();
               trouve->second->AEnvoyer.emplace_back(std::move(octets), AFermerApres);
               if (libre) impl->Ecrire(AId, trouve->second);
             });
}

void TServeurTcp::Fermer(uint64_t AId) {
  if (!FImpl->Actif) return;
  asio::post(FImpl->Contexte, [impl = FImpl.get(), AId] { impl->Fermer(AId); });
}

}  // namespace calvane
