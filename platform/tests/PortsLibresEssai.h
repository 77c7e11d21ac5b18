#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace calvane::essai {

// ANombre distinct TCP ports that nothing listens on now, on every interface: the system picks
// them, each held until all are chosen. For the servers that a test starts as programs of their
// own, which take their port from their settings.
inline std::vector<std::string> PortsLibres(size_t ANombre) {
  std::vector<std::string> ports;
  std::vector<int> prises;
  for (size_t rang = 0; rang < ANombre; ++rang) {
    const int prise = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (prise < 0) break;
    prises.push_back(prise);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t taille = sizeof(adresse);
    if (::bind(prise, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) != 0 ||
        ::getsockname(prise, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0)
      break;
    ports.push_back(std::to_string(ntohs(adresse.sin_port)));
  }
  for (const int prise : prises) ::close(prise);
  return ports;
}

}  // namespace calvane::essai
