#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace calvane {

// One SHA-512 or SHA-384 digest of a whole message: 64 bytes written to Condense, 48 for
// SHA-384.
struct TypeMessageSha512 {
  const uint8_t* Octets = nullptr;
  size_t Taille = 0;
  bool Sha384 = false;
  uint8_t* Condense = nullptr;
};

constexpr size_t KMessagesSha512Entrelaces = 4;

// True when the processor has the vector instructions that HacherSha512Entrelace needs.
bool Sha512EntrelaceDisponible();

// Digests ANombre messages, KMessagesSha512Entrelaces at a time, each one in a lane of the
// processor's 256-bit vectors. The rounds of one SHA-512 wait on each other and use the scalar
// units alone: the rounds of independent messages side by side fill the vector units.
void HacherSha512Entrelace(const TypeMessageSha512* AMessages, size_t ANombre);

// What a step of the lanes side by side costs, in blocks digested one at a time by the library
// (bench_condenses_entrelaces: the lanes take 2.3 to 2.4 times the library's time for one message).
constexpr double KCoutPasEntrelace = 2.4;

// The messages worth digesting side by side, longest first, in groups of at most
// KMessagesSha512Entrelaces (the others go one at a time): a group takes as long as its longest
// message on every lane, so messages of unequal lengths are grouped only where the group still
// takes less time than its messages one after the other.
std::vector<std::vector<size_t>> GroupesSha512Entrelaces(const TypeMessageSha512* AMessages,
                                                         size_t ANombre);

}  // namespace calvane
