#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

// The settings that the server and the administration program share for the super-user's
// authentication over the pipe: the key that wraps the session key when no super-user
// password is set, and the marker that opens every challenge. Both programs must hold the same
// values; the built-in ones are in force unless replaced at start-up.
using TypeCleEnveloppeAdministration = std::array<uint8_t, 16>;

const TypeCleEnveloppeAdministration& CleEnveloppeAdministration();
void DefinirCleEnveloppeAdministration(const TypeCleEnveloppeAdministration& ACle);
uint32_t MarqueurDefiAdministration();
void DefinirMarqueurDefiAdministration(uint32_t AMarqueur);
void RetablirReglagesAuthentificationAdministrationIntegres();

// The settings file that both programs read at start, in the configuration folder.
inline constexpr std::string_view KNomFichierReglagesAdministration =
    "ReglagesAuthentificationAdministration.conf";
std::string FichierReglagesAuthentificationAdministration();
// Replaces the built-in values by those of the file when it exists: lines
// "CleEnveloppe={GUID}" and "MarqueurDefi=<hexadecimal>", others ignored. A file that other
// accounts may read, or a value that does not read, raises Exception and changes nothing.
void ChargerReglagesAuthentificationAdministration(const std::string& AFichier);

}  // namespace calvane
