#pragma once

#include <exception>
#include <string_view>

#include "foundation/objet/Interface.h"

namespace calvane {

struct IFormatter;

// Marks an exception that must stop the server: where a received invocation or
// order would turn an exception into an answer for the peer, one carrying this
// marker is raised again instead.
struct IArretServeurNecessaire : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{93839C3A-0994-4FF3-BF51-5343E876F2A3}");
};

bool EstArretServeurNecessaire(const std::exception& AException);

// What the caller raises when the exception in a peer's reply cannot be read.
inline constexpr std::string_view KReponseDistanteIncorrecte =
    "La réponse du processus distant a un format incorrect";

// Reads the exception that a peer's reply carries and raises it, with its class
// and fields. When it cannot be read (unknown or undeclared class, truncated,
// not a serialisable exception) raises instead an Exception with the message
// KReponseDistanteIncorrecte.
[[noreturn]] void LeverExceptionDistante(IFormatter& AFormateur);

}  // namespace calvane
