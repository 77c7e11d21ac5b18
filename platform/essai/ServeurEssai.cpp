/*
 * One thread accepts loopback connections and runs the script on them one after the other, so a
 * second client waits in the listen queue until the first script ends. The script talks through
 * TConnexion, which buffers clear text and, once DemarrerTLS has run, passes bytes through a TLS
 * session both ways. Arret and the current descriptor are what the thread shares with Arreter.
 */
#include "platform/essai/ServeurEssai.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/reseau/SocketTcp.h"
#include "platform/tls/SessionTLS.h"

namespace calvane {

namespace {

class TConnexion : public TConnexionEssai {
 public:
  explicit TConnexion(int ADescripteur) : FDescripteur(ADescripteur) {}
  ~TConnexion() override { Fermer(); }

  std::string LireLigne() override {
    std::string ligne = LireJusquA("\r\n");
    // The line end is removed; a last piece without one is returned as it is. An empty line and a
    // finished connection therefore both give an empty text.
    if (ligne.size() >= 2 && ligne.ends_with("\r\n")) ligne.resize(ligne.size() - 2);
    return ligne;
  }

  // The result includes AFin, and what follows it stays buffered for the next read. On an end or a
  // timeout the remainder is returned and the buffer emptied.
  std::string LireJusquA(std::string_view AFin) override {
    for (;;) {
      if (const size_t p = FTampon.find(AFin); p != std::string::npos) {
        std::string resultat = FTampon.substr(0, p + AFin.size());
        FTampon.erase(0, p + AFin.size());
        return resultat;
      }
      if (!Remplir()) return std::exchange(FTampon, {});
    }
  }

  std::string Lire(size_t ANombre) override {
    while (FTampon.size() < ANombre)
      if (!Remplir()) return std::exchange(FTampon, {});
    std::string resultat = FTampon.substr(0, ANombre);
    FTampon.erase(0, ANombre);
    return resultat;
  }

  bool Ecrire(std::string_view AOctets) override {
    if (FTLS) {
      FTLS->Chiffrer(AOctets);
      return EnvoyerClair(FTLS->OctetsAEnvoyer());
    }
    return EnvoyerClair(AOctets);
  }

  void DemarrerTLS(const std::string& AFichierCertificat, const std::string& AFichierCle,
                   bool ADemanderCertificatClient) override {
    FTLS = std::make_unique<TSessionTLS>();
    FTLS->InitialiserServeur(AFichierCertificat, AFichierCle, ADemanderCertificatClient);
    // The client's first TLS bytes may have arrived with the last clear command, so what is
    // buffered goes to the session.
    FTLS->DonnerOctetsRecus(std::exchange(FTampon, {}));
    while (FTLS->Etat() == estNegociation) {
      // Pending bytes go out before any wait, otherwise each side could be waiting for the other.
      if (FTLS->EtatEchange() == eetPreteAEnvoyer) {
        EnvoyerClair(FTLS->OctetsAEnvoyer());
        continue;
      }
      const std::string octets = RecevoirClair();
      if (octets.empty()) throw std::runtime_error("négociation TLS interrompue");
      FTLS->DonnerOctetsRecus(octets);
    }
    // The last handshake message may still be unsent when negotiation ends, and application data
    // may already have come with the client's final one.
    if (FTLS->EtatEchange() == eetPreteAEnvoyer) EnvoyerClair(FTLS->OctetsAEnvoyer());
    FTampon += FTLS->DonneesDechiffrees();
  }

  std::string SujetCertificatClient() const override {
    return FTLS ? FTLS->SujetCertificatPair() : std::string();
  }

  void SetDelaiLecture(int32_t AMillisecondes) override {
    // poll takes -1 as waiting without limit; zero does not wait at all.
    FDelaiLecture = AMillisecondes < 0 ? -1 : AMillisecondes;
  }
  void Fermer() override {
    if (FDescripteur >= 0) ::close(FDescripteur);
    // Makes a second close harmless, since the number may by then belong to another file.
    FDescripteur = -1;
  }
  void Rompre() override {
    // A zero linger makes the close send a reset instead of an orderly end.
    const linger immediat{1, 0};
    if (FDescripteur >= 0)
      ::setsockopt(FDescripteur, SOL_SOCKET, SO_LINGER, &immediat, sizeof(immediat));
    Fermer();
  }

 private:
  // True means bytes arrived, not that clear text did: a partial TLS record adds nothing to
  // FTampon, and the callers simply loop.
  bool Remplir() {
    const std::string octets = RecevoirClair();
    if (octets.empty()) return false;
    if (!FTLS) {
      FTampon += octets;
      return true;
    }
    FTLS->DonnerOctetsRecus(octets);
    if (FTLS->EtatEchange() == eetPreteAEnvoyer) EnvoyerClair(FTLS->OctetsAEnvoyer());
    FTampon += FTLS->DonneesDechiffrees();
    return true;
  }

  // An empty text stands alike for a timeout, an error, the peer's end and a closed descriptor.
  std::string RecevoirClair() {
    if (FDescripteur < 0) return {};
    pollfd attente{FDescripteur, POLLIN, 0};
    if (::poll(&attente, 1, FDelaiLecture) <= 0) return {};
    char tampon[16384];
    const ssize_t n = ::recv(FDescripteur, tampon, sizeof(tampon), 0);
    return n > 0 ? std::string(tampon, static_cast<size_t>(n)) : std::string();
  }

  bool EnvoyerClair(std::string_view AOctets) {
    while (!AOctets.empty() && FDescripteur >= 0) {
      // MSG_NOSIGNAL turns a write to a departed client into a false result instead of a signal
      // that would end the process.
      const ssize_t n = ::send(FDescripteur, AOctets.data(), AOctets.size(), MSG_NOSIGNAL);
      if (n <= 0) return false;
      AOctets.remove_prefix(static_cast<size_t>(n));
    }
    return AOctets.empty();
  }

  int FDescripteur;
  int FDelaiLecture = 5000;
  std::string FTampon;
  std::unique_ptr<TSessionTLS> FTLS;
};

}  // namespace

struct TServeurEssai::TImpl {
  int Ecoute = -1;
  uint16_t Port = 0;
  std::atomic<bool> Arret{false};
  std::thread Fil;
  // The connection being served, -1 between two: Arreter shuts it down while it is still open.
  std::mutex VerrouClient;
  int Client = -1;
};

TServeurEssai::TServeurEssai(TypeScript AScript) : FImpl(std::make_unique<TImpl>()) {
  FImpl->Ecoute = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t taille = sizeof(adresse);
  if (FImpl->Ecoute < 0 ||
      ::bind(FImpl->Ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) != 0 ||
      ::listen(FImpl->Ecoute, 8) != 0 ||
      ::getsockname(FImpl->Ecoute, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0)
    throw std::runtime_error("serveur d'essai : écoute impossible");
  FImpl->Port = ntohs(adresse.sin_port);
  // The thread uses a bare pointer to FImpl, which holds because the destructor joins it first.
  // The socket already listens, so a client may connect as soon as the constructor returns.
  FImpl->Fil = std::thread([impl = FImpl.get(), script = std::move(AScript)] {
    while (!impl->Arret) {
      pollfd attente{impl->Ecoute, POLLIN, 0};
      // A wait of 100 ms at most lets the loop notice Arret when no client comes.
      if (::poll(&attente, 1, 100) <= 0) continue;
      const int client = ::accept4(impl->Ecoute, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0) continue;
      // A small answer goes out at once rather than waiting for the client's acknowledgement of
      // the previous one, as the data server's own sockets do.
      const int oui = 1;
      ::setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &oui, sizeof oui);
      {
        const std::lock_guard garde(impl->VerrouClient);
        // Tested again under the lock: either this thread sees the stop, or Arreter sees the
        // descriptor stored just below.
        if (impl->Arret) {
          ::close(client);
          break;
        }
        impl->Client = client;
      }
      TConnexion connexion(client);
      try {
        script(connexion);
      } catch (...) {
        // A script that fails only ends its connection; the test sees the effect.
      }
      const std::lock_guard garde(impl->VerrouClient);
      // Locals are destroyed in reverse order, so the number is forgotten before the connection's
      // destructor runs.
      impl->Client = -1;
    }
  });
}

// Waits for a running script to end by itself; Arreter is the way to cut its connection short.
TServeurEssai::~TServeurEssai() {
  FImpl->Arret = true;
  if (FImpl->Fil.joinable()) FImpl->Fil.join();
  ::close(FImpl->Ecoute);
}

void TServeurEssai::Arreter() {
  {
    const std::lock_guard garde(FImpl->VerrouClient);
    FImpl->Arret = true;
    // A shutdown wakes a script blocked on the socket but leaves the descriptor for TConnexion to
    // close.
    if (FImpl->Client >= 0) ::shutdown(FImpl->Client, SHUT_RDWR);
  }
  // After this join the thread is no longer joinable, so a second call or the destructor skips it.
  if (FImpl->Fil.joinable()) FImpl->Fil.join();
}

uint16_t TServeurEssai::Port() const {
  return FImpl->Port;
}

}  // namespace calvane
