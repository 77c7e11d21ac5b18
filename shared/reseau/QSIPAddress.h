#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/erreurs/Erreur.h"

namespace calvane {

// The four octets of an IPv4 address in reading order.
using TypeAddressIPV4InBytes = std::array<uint8_t, 4>;

// An IPv4 address: the 32-bit value in network byte order (the first octet in the lowest
// byte).
class TIPAddress {
 public:
  explicit TIPAddress(const TypeAddressIPV4InBytes& AAdresse);
  explicit TIPAddress(uint32_t AAdresse) : FAddress(AAdresse) {}

  static TIPAddress Any() { return TIPAddress(0u); }
  static TIPAddress Broadcast() { return TIPAddress(0xFFFFFFFFu); }
  static TIPAddress Loopback();

  // Blanks are removed first; "255.255.255.255" is the broadcast address; any other text goes
  // through the system's parser. Nothing when the text is not an address.
  static std::optional<TIPAddress> Parse(std::string_view AChaine);
  // The four octets in reading order; all 0 and false when invalid.
  static bool Parse(std::string_view AChaine, uint32_t& AIp1, uint32_t& AIp2, uint32_t& AIp3,
                    uint32_t& AIp4);
  // Null when valid; else "la chaîne %s n'est pas une adresse valide".
  static TRef<IErreur> TryParse(std::string_view AChaine);
  // The same; AIPFormattee receives the dotted form (empty when invalid).
  static TRef<IErreur> TryParse(std::string_view AChaine, std::string& AIPFormattee);

  bool IsLoopback() const { return (FAddress & 0xFF) == 127; }
  static bool Equal(const TIPAddress* AAdresse1, const TIPAddress* AAdresse2);
  TypeAddressIPV4InBytes GetAddressBytes() const;

  static uint16_t HostToNetworkOrder(uint16_t ANombre);
  static int32_t HostToNetworkOrder(uint32_t ANombre);
  static int64_t HostToNetworkOrder(int64_t ANombre);
  static uint16_t NetworkToHostOrder(uint16_t ANombre) { return HostToNetworkOrder(ANombre); }
  static int32_t NetworkToHostOrder(uint32_t ANombre) { return HostToNetworkOrder(ANombre); }
  static int64_t NetworkToHostOrder(int64_t ANombre) { return HostToNetworkOrder(ANombre); }

  // The dotted text of a network-order value.
  static std::string EnChaine(uint32_t AAdresse);
  std::string ToString() const { return EnChaine(FAddress); }

  uint16_t AddressFamily() const { return FAddressFamily; }
  uint32_t Address() const { return FAddress; }

 private:
  uint16_t FAddressFamily = 2;
  uint32_t FAddress = 0;
};

// The machine's host name, followed by "." and its domain when it has one.
std::string NomCompletMachine();
// The addresses the machine's own name resolves to; empty when it cannot be read or resolved.
std::vector<std::string> AdressesIPLocales();
std::vector<uint32_t> AdressesIPLocalesValeurs();

// AProtocole: 0 udp, 1 tcp, other none. ANumero receives the port of a decimal text or of a
// service name (unchanged when no service has it). Answers 1 for an unknown service, 3 for
// ports 1 to 49151, 0 for 49152 to 65535, 2 otherwise.
uint8_t ResoudrePort(std::string_view APort, uint8_t AProtocole, int32_t& ANumero);

}  // namespace calvane
