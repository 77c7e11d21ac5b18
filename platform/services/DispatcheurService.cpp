#include "platform/services/DispatcheurService.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/services/TableServices.h"

namespace calvane {

namespace {

// Written by the signal handler (a stop) and by TerminerDispatcheurService (the end).
std::atomic<int> GTubeEcriture{-1};
constexpr char KOctetArret = 'A';
constexpr char KOctetFinDispatcheur = 'F';

void SurSignalDispatcheur(int) {
  const int sauvegarde = errno;
  const int tube = GTubeEcriture.load();
  if (tube >= 0) (void)!::write(tube, &KOctetArret, 1);
  errno = sauvegarde;
}

std::string Variable(const char* ANom) {
  const char* valeur = std::getenv(ANom);
  return valeur ? std::string(valeur) : std::string();
}

void NotifierSystemd(const std::string& AMessage) {
  std::string chemin = Variable("NOTIFY_SOCKET");
  if (chemin.empty() || chemin.size() >= sizeof(sockaddr_un::sun_path)) return;
  if (chemin[0] != '/' && chemin[0] != '@') return;
  const int d = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (d < 0) return;
  sockaddr_un adresse{};
  adresse.sun_family = AF_UNIX;
  std::memcpy(adresse.sun_path, chemin.data(), chemin.size());
  if (chemin[0] == '@') adresse.sun_path[0] = '\0';
  const socklen_t taille = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + chemin.size());
  (void)::sendto(d, AMessage.data(), AMessage.size(), MSG_NOSIGNAL,
                 reinterpret_cast<sockaddr*>(&adresse), taille);
  ::close(d);
}

}  // namespace

uint32_t LancerDispatcheurService(const std::string& AIdent,
                                  const std::function<void()>& ARoutinePrincipale,
                                  const std::function<void(uint32_t)>& AGestionnaire) {
  if (AIdent.empty() || Variable("CALVANE_SERVICE") != AIdent)
    return ERREUR_CONNEXION_GESTIONNAIRE_SERVICES;
  int tube[2];
  if (::pipe2(tube, O_CLOEXEC) != 0) return static_cast<uint32_t>(errno);
  GTubeEcriture = tube[1];
  struct sigaction action {};
  action.sa_handler = SurSignalDispatcheur;
  sigemptyset(&action.sa_mask);
  struct sigaction ancienneTerm {
  }, ancienneInt{};
  ::sigaction(SIGTERM, &action, &ancienneTerm);
  ::sigaction(SIGINT, &action, &ancienneInt);
  ARoutinePrincipale();
  for (;;) {
    char octet = 0;
    const ssize_t n = ::read(tube[0], &octet, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || octet == KOctetFinDispatcheur) break;
    if (octet == KOctetArret) AGestionnaire(1);
  }
  ::sigaction(SIGTERM, &ancienneTerm, nullptr);
  ::sigaction(SIGINT, &ancienneInt, nullptr);
  GTubeEcriture = -1;
  ::close(tube[1]);
  ::close(tube[0]);
  return 0;
}

void TerminerDispatcheurService() {
  const int tube = GTubeEcriture.load();
  if (tube >= 0) (void)!::write(tube, &KOctetFinDispatcheur, 1);
}

void SignalerStatutService(const std::string& AIdent, const TypeStatutService& AStatut) {
  try {
    TTableServices(TTableServices::DossierParDefaut())
        .EcrireStatut(AIdent, AStatut.Etat, AStatut.CodeSortie, AStatut.CodeSortieSpecifique,
                      AStatut.PointDeControle, AStatut.IndicationAttente);
  } catch (...) {
    // A status that cannot be written must not stop the service.
  }
  if (AStatut.Etat == SERVICE_DEMARRE)
    NotifierSystemd("READY=1");
  else if (AStatut.Etat == SERVICE_ARRET_EN_COURS)
    NotifierSystemd("STOPPING=1\nEXTEND_TIMEOUT_USEC=" +
                    std::to_string(uint64_t{AStatut.IndicationAttente} * 1000));
  else if (AStatut.Etat == SERVICE_ARRETE && AStatut.CodeSortieSpecifique != 0)
    NotifierSystemd("STATUS=code de sortie " + std::to_string(AStatut.CodeSortieSpecifique));
}

}  // namespace calvane
