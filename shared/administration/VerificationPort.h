#pragma once

#include <cstdint>
#include <string>

namespace calvane {

enum class TypeProtocolePort : uint8_t { PP_UDP, PP_TCP };

// The class of a port as the settings screens judge it.
enum class TypeClassePort : uint8_t {
  CP_Valide = 0,
  CP_ServiceIntrouvable = 1,
  CP_Invalide = 2,
  CP_Reserve = 3
};

// A decimal text is the port itself; another text is a service name of the protocol, looked up
// in the system's service table by the protocol's name, then by its number as text. ANumero
// receives the port (0 when no service was found).
TypeClassePort VerifierPort(const std::string& APort, TypeProtocolePort AProtocole,
                            int64_t& ANumero);

}  // namespace calvane
