#pragma once

#include <array>
#include <cstdint>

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

}  // namespace calvane
