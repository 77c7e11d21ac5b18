#include "platform/reseau/Resolution.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace calvane {

std::optional<uint32_t> AnalyserAdresseIPv4(const std::string& ATexte) {
  in_addr adresse{};
  if (::inet_aton(ATexte.c_str(), &adresse) == 0) return std::nullopt;
  return adresse.s_addr;
}

std::string NomHoteMachine(int& ACode) {
  std::array<char, 256> nom{};
  ACode = 0;
  if (::gethostname(nom.data(), nom.size() - 1) != 0) {
    ACode = errno;
    return {};
  }
  return nom.data();
}

std::string DomaineHote(const std::string& AHote) {
  addrinfo indications{};
  indications.ai_family = AF_UNSPEC;
  indications.ai_flags = AI_CANONNAME;
  addrinfo* resultat = nullptr;
  if (::getaddrinfo(AHote.c_str(), nullptr, &indications, &resultat) != 0 || !resultat) return {};
  std::string canonique = resultat->ai_canonname ? resultat->ai_canonname : "";
  ::freeaddrinfo(resultat);
  const size_t point = canonique.find('.');
  return point == std::string::npos ? std::string() : canonique.substr(point + 1);
}

std::vector<uint32_t> AdressesIPv4(const std::string& AHote) {
  addrinfo indications{};
  indications.ai_family = AF_INET;
  indications.ai_socktype = SOCK_STREAM;
  addrinfo* resultat = nullptr;
  std::vector<uint32_t> adresses;
  if (::getaddrinfo(AHote.c_str(), nullptr, &indications, &resultat) != 0) return adresses;
  for (addrinfo* a = resultat; a; a = a->ai_next)
    if (a->ai_family == AF_INET)
      adresses.push_back(reinterpret_cast<const sockaddr_in*>(a->ai_addr)->sin_addr.s_addr);
  ::freeaddrinfo(resultat);
  return adresses;
}

std::optional<uint16_t> PortDeService(const std::string& ANom, const std::string& AProtocole) {
  servent entree{};
  servent* trouve = nullptr;
  std::array<char, 4096> tampon{};
  if (::getservbyname_r(ANom.c_str(), AProtocole.empty() ? nullptr : AProtocole.c_str(), &entree,
                        tampon.data(), tampon.size(), &trouve) != 0 ||
      !trouve)
    return std::nullopt;
  return ntohs(static_cast<uint16_t>(trouve->s_port));
}

}  // namespace calvane
