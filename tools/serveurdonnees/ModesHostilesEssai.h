#pragma once

// The ways the stand-in data server can mistreat the client it serves, chosen by the option
// "--hostile NOM": the client must say what went wrong and stay up.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace calvane::essai {

enum class TypeModeHostile : uint8_t {
  Aucun,
  // Once the host is described, a frame that...
  TrameCoupee,      // ...announces more bytes than come before the connection ends
  LongueurEnorme,   // ...announces 0x7FFFFFF0 bytes
  VersionInconnue,  // ...carries protocol version 7
  FormatInconnu,    // ...carries frame format 9
  ChargeIllisible,  // ...holds bytes that do not inflate
  // Accepts the connection and never says a word.
  Muet,
  // Cuts the connection with a reset when the logged-in client asks for its base.
  CoupureEnCours,
  // Answers the users-base download that follows the login with a failure.
  EchecUtilisateurs,
};

// The mode of that name ("trame-coupee", "longueur-enorme", "version-inconnue",
// "format-inconnu", "charge-illisible", "muet", "coupure-en-cours", "echec-utilisateurs");
// nothing for another name.
std::optional<TypeModeHostile> ModeHostile(std::string_view ANom);

// The bytes a frame mode sends once the host is described; empty for the other modes.
std::vector<uint8_t> TrameHostile(TypeModeHostile AMode);

}  // namespace calvane::essai
