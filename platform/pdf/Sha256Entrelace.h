#pragma once

#include <cstddef>
#include <cstdint>

namespace calvane {

// One SHA-256 digest of a whole message: 32 bytes written to Condense.
struct TypeMessageSha256 {
  const uint8_t* Octets = nullptr;
  size_t Taille = 0;
  uint8_t* Condense = nullptr;
};

// Three: the states and schedules of four messages no longer fit in the registers.
constexpr size_t KMessagesSha256Entrelaces = 3;

// True when the processor has the SHA instructions that HacherSha256Entrelace needs.
bool Sha256EntrelaceDisponible();

// Digests ANombre messages, KMessagesSha256Entrelaces at a time. Each of the processor's SHA-256
// instructions waits for the one before it in a message: the instructions of other messages fill
// the waits. Each message ends with its own blocks, the longer ones going on without the others.
void HacherSha256Entrelace(const TypeMessageSha256* AMessages, size_t ANombre);

}  // namespace calvane
