#include "platform/reseau/SocketTcp.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

namespace calvane {

namespace {

[[noreturn]] void LeverErreur(int ACode, const std::string& AContexte) {
  throw ErreurReseau(ACode, AContexte + " : " + std::strerror(ACode));
}

// Waits for AEvenements; false when the delay passed.
bool Attendre(int ADescripteur, short AEvenements, int32_t ADelaiMs) {
  pollfd attente{ADescripteur, AEvenements, 0};
  for (;;) {
    const int n = ::poll(&attente, 1, ADelaiMs < 0 ? -1 : ADelaiMs);
    if (n > 0) return true;
    if (n == 0) return false;
    if (errno != EINTR) LeverErreur(errno, "poll");
  }
}

}  // namespace

TSocketTcp::~TSocketTcp() {
  Fermer();
}

void TSocketTcp::Connecter(const std::string& AHote, uint16_t APort, int32_t ADelaiMs) {
  Fermer();
  FFermeParLePair = false;
  addrinfo indications{};
  indications.ai_family = AF_UNSPEC;
  indications.ai_socktype = SOCK_STREAM;
  addrinfo* adresses = nullptr;
  const std::string port = std::to_string(APort);
  if (const int r = ::getaddrinfo(AHote.c_str(), port.c_str(), &indications, &adresses); r != 0)
    throw ErreurReseau(r == EAI_SYSTEM ? errno : ENOENT,
                       "Résolution de " + AHote + " : " + ::gai_strerror(r));
  int derniere = ECONNREFUSED;
  for (addrinfo* a = adresses; a; a = a->ai_next) {
    const int d = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
    if (d < 0) {
      derniere = errno;
      continue;
    }
    ::fcntl(d, F_SETFL, ::fcntl(d, F_GETFL) | O_NONBLOCK);
    int r = ::connect(d, a->ai_addr, a->ai_addrlen);
    if (r != 0 && errno == EINPROGRESS) {
      if (!Attendre(d, POLLOUT, ADelaiMs)) {
        derniere = ETIMEDOUT;
      } else {
        int erreur = 0;
        socklen_t taille = sizeof(erreur);
        ::getsockopt(d, SOL_SOCKET, SO_ERROR, &erreur, &taille);
        if (erreur == 0) r = 0;
        derniere = erreur;
      }
    } else if (r != 0) {
      derniere = errno;
    }
    if (r == 0) {
      FDescripteur = d;
      break;
    }
    ::close(d);
  }
  ::freeaddrinfo(adresses);
  if (FDescripteur < 0) LeverErreur(derniere, "Connexion à " + AHote + ":" + port);
}

void TSocketTcp::Envoyer(std::string_view AOctets) {
  if (FDescripteur < 0) LeverErreur(ENOTCONN, "send");
  while (!AOctets.empty()) {
    const ssize_t n = ::send(FDescripteur, AOctets.data(), AOctets.size(), MSG_NOSIGNAL);
    if (n > 0) {
      AOctets.remove_prefix(static_cast<size_t>(n));
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      Attendre(FDescripteur, POLLOUT, -1);
    } else if (n < 0 && errno != EINTR) {
      LeverErreur(errno, "send");
    }
  }
}

std::string TSocketTcp::Recevoir(size_t AMaximum, int32_t ADelaiMs) {
  if (FDescripteur < 0 || FFermeParLePair) return {};
  if (!Attendre(FDescripteur, POLLIN, ADelaiMs)) return {};
  std::string octets(AMaximum, '\0');
  for (;;) {
    const ssize_t n = ::recv(FDescripteur, octets.data(), AMaximum, 0);
    if (n > 0) {
      octets.resize(static_cast<size_t>(n));
      return octets;
    }
    if (n == 0) {
      FFermeParLePair = true;
      return {};
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK) return {};
    if (errno != EINTR) LeverErreur(errno, "recv");
  }
}

void TSocketTcp::Fermer() {
  if (FDescripteur >= 0) ::close(FDescripteur);
  FDescripteur = -1;
}

std::string NomHoteLocal() {
  char nom[256] = {};
  if (::gethostname(nom, sizeof(nom) - 1) != 0 || nom[0] == '\0') return "localhost";
  return nom;
}

uint32_t CompteurMillisecondes() {
  using namespace std::chrono;
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace calvane
