#pragma once

#include <array>
#include <cstdint>

namespace calvane {

// The fixed key of the channel messages between the two programs: it enciphers
// the calls that may run before a session key exists (the proxy exchange). Both
// programs must hold the same value; the built-in one is in force unless
// replaced at start-up, before any channel opens.
using TypeCleCommunication = std::array<uint8_t, 16>;

const TypeCleCommunication& CleFixeCommunication();
void DefinirCleFixeCommunication(const TypeCleCommunication& ACle);
void RetablirCleFixeCommunicationIntegree();

}  // namespace calvane
