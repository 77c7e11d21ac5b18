/*
 * Classifies a port given as a number or a service name. A text that is not entirely a number is
 * looked up as a service for the chosen protocol, then the resulting number is placed in a range.
 */
#include "shared/administration/VerificationPort.h"

#include <charconv>
#include <optional>

#include "platform/reseau/Resolution.h"

namespace calvane {

namespace {

// A whole decimal text, with an optional sign; out of range reads as invalid.
std::optional<int64_t> LireEntier(const std::string& ATexte) {
  if (ATexte.empty()) return std::nullopt;
  int64_t valeur = 0;
  const char* debut = ATexte.data();
  const char* fin = debut + ATexte.size();
  if (*debut == '+') ++debut;
  const auto [reste, erreur] = std::from_chars(debut, fin, valeur);
  if (reste != fin) return std::nullopt;
  // An overlong number still consumes all its digits; -1 makes it CP_Invalide instead of sending
  // it to the service lookup.
  if (erreur == std::errc::result_out_of_range) return int64_t{-1};
  if (erreur != std::errc()) return std::nullopt;
  return valeur;
}

}  // namespace

TypeClassePort VerifierPort(const std::string& APort, TypeProtocolePort AProtocole,
                            int64_t& ANumero) {
  ANumero = 0;
  if (const std::optional<int64_t> nombre = LireEntier(APort)) {
    ANumero = *nombre;
  } else {
    const bool udp = AProtocole == TypeProtocolePort::PP_UDP;
    std::optional<uint16_t> port = PortDeService(APort, udp ? "udp" : "tcp");
    // The second attempt names the protocol by its IP number, 17 for UDP and 6 for TCP. If it
    // fails too, ANumero stays 0.
    if (!port) port = PortDeService(APort, udp ? "17" : "6");
    if (!port) return TypeClassePort::CP_ServiceIntrouvable;
    ANumero = *port;
  }
  // Thus 443 is CP_Reserve, 50000 CP_Valide, and 0 or 70000 CP_Invalide, with ANumero still
  // holding the number read.
  if (ANumero >= 1 && ANumero <= 49151) return TypeClassePort::CP_Reserve;
  if (ANumero >= 49152 && ANumero <= 65535) return TypeClassePort::CP_Valide;
  return TypeClassePort::CP_Invalide;
}

}  // namespace calvane
