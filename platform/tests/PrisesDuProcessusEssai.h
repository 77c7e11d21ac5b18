#pragma once

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace calvane::essai {

// The port of a socket address of either family (a listener's own end is IPv6 when it listens
// on both families); 0 for another family.
inline uint16_t PortDe(const sockaddr_storage& AAdresse) {
  if (AAdresse.ss_family == AF_INET)
    return ntohs(reinterpret_cast<const sockaddr_in&>(AAdresse).sin_port);
  if (AAdresse.ss_family == AF_INET6)
    return ntohs(reinterpret_cast<const sockaddr_in6&>(AAdresse).sin6_port);
  return 0;
}

// A listener's own end of a connection accepted on its port APort, among this process's
// sockets: the one from the client's port APortClient, or any connected one when it is 0;
// -1 when there is none.
inline int PriseAccepteeSurLePort(uint16_t APort, uint16_t APortClient = 0) {
  for (const auto& entree : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int prise = std::stoi(entree.path().filename().string());
    sockaddr_storage locale{}, distante{};
    socklen_t tailleLocale = sizeof locale, tailleDistante = sizeof distante;
    if (getsockname(prise, reinterpret_cast<sockaddr*>(&locale), &tailleLocale) == 0 &&
        getpeername(prise, reinterpret_cast<sockaddr*>(&distante), &tailleDistante) == 0 &&
        PortDe(locale) == APort && (APortClient == 0 || PortDe(distante) == APortClient))
      return prise;
  }
  return -1;
}

// Whether the socket sends a partial segment without waiting for the acknowledgement of the
// data before it (TCP_NODELAY).
inline bool EnvoieSansAttendre(int APrise) {
  int sansDelai = 0;
  socklen_t taille = sizeof sansDelai;
  return getsockopt(APrise, IPPROTO_TCP, TCP_NODELAY, &sansDelai, &taille) == 0 && sansDelai != 0;
}

}  // namespace calvane::essai
