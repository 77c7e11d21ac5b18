#include "tools/serveurdonnees/ModesHostilesEssai.h"

#include <array>
#include <utility>

#include "transport/tests/CodecIndependant.h"

namespace calvane::essai {

namespace {

using M = TypeModeHostile;

constexpr std::array<std::pair<std::string_view, TypeModeHostile>, 8> kNoms{{
    {"trame-coupee", M::TrameCoupee},
    {"longueur-enorme", M::LongueurEnorme},
    {"version-inconnue", M::VersionInconnue},
    {"format-inconnu", M::FormatInconnu},
    {"charge-illisible", M::ChargeIllisible},
    {"muet", M::Muet},
    {"coupure-en-cours", M::CoupureEnCours},
    {"echec-utilisateurs", M::EchecUtilisateurs},
}};

// A frame's head: the protocol version, the format and the announced length.
Octets Entete(uint8_t AVersion, uint8_t AFormat, uint32_t ALongueur) {
  Octets entete = {AVersion, AFormat};
  Ecrire32(entete, ALongueur);
  return entete;
}

Octets Suivi(Octets AEntete, size_t ANombre) {
  AEntete.insert(AEntete.end(), ANombre, 0x5A);
  return AEntete;
}

}  // namespace

std::optional<TypeModeHostile> ModeHostile(std::string_view ANom) {
  for (const auto& [nom, mode] : kNoms)
    if (nom == ANom) return mode;
  return std::nullopt;
}

std::vector<uint8_t> TrameHostile(TypeModeHostile AMode) {
  switch (AMode) {
    case M::TrameCoupee:
      return Suivi(Entete(1, 1, 100), 10);
    case M::LongueurEnorme:
      return Suivi(Entete(1, 1, 0x7FFFFFF0), 16);
    case M::VersionInconnue:
      return Suivi(Entete(7, 1, 16), 16);
    case M::FormatInconnu:
      return Suivi(Entete(1, 9, 16), 16);
    case M::ChargeIllisible:
      return Suivi(Entete(1, 1, 16), 16);
    default:
      return {};
  }
}

}  // namespace calvane::essai
