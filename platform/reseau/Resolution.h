#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calvane {

// The system's dotted IPv4 parser (also the short and hexadecimal forms it accepts): the
// address in network byte order (first octet in the lowest byte), or nothing.
std::optional<uint32_t> AnalyserAdresseIPv4(const std::string& ATexte);

// The machine's host name; on failure, the system's error code (errno) in ACode and an empty
// text.
std::string NomHoteMachine(int& ACode);
// The domain of the host name as the resolver knows it (the canonical name's part after the
// first dot); empty when none.
std::string DomaineHote(const std::string& AHote);
// The IPv4 addresses of a host name, in resolver order (network byte order); empty when it
// does not resolve.
std::vector<uint32_t> AdressesIPv4(const std::string& AHote);
// The port of a service name for a protocol ("udp", "tcp" or empty for any), in host order.
std::optional<uint16_t> PortDeService(const std::string& ANom, const std::string& AProtocole);

}  // namespace calvane
