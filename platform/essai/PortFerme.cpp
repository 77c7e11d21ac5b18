/*
 * Binding to port zero lets the kernel choose a free port, and getsockname reads back which one;
 * the sockets then stay bound, without listen, until the destructor.
 */
#include "platform/essai/PortFerme.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace calvane {

TPortFerme::TPortFerme() {
  sockaddr_in adresse{};
  adresse.sin_family = AF_INET;
  adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t taille = sizeof(adresse);
  FIPv4 = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // The order counts: the port is known only after the bind.
  if (FIPv4 < 0 || ::bind(FIPv4, reinterpret_cast<sockaddr*>(&adresse), sizeof(adresse)) != 0 ||
      ::getsockname(FIPv4, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0) {
    if (FIPv4 >= 0) ::close(FIPv4);
    throw std::runtime_error("aucun port libre");
  }
  FPort = ntohs(adresse.sin_port);
  // "localhost" may also name the IPv6 loopback: the same port is held there when it can be.
  sockaddr_in6 adresse6{};
  adresse6.sin6_family = AF_INET6;
  adresse6.sin6_addr = in6addr_loopback;
  adresse6.sin6_port = htons(FPort);
  FIPv6 = ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  // Holding the IPv6 side is optional: on failure -1 tells the destructor there is nothing to
  // close, and the IPv4 port stays valid.
  if (FIPv6 >= 0 && ::bind(FIPv6, reinterpret_cast<sockaddr*>(&adresse6), sizeof(adresse6)) != 0) {
    ::close(FIPv6);
    FIPv6 = -1;
  }
}

TPortFerme::~TPortFerme() {
  ::close(FIPv4);
  if (FIPv6 >= 0) ::close(FIPv6);
}

}  // namespace calvane
