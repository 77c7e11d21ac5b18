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

// The most messages digested side by side, one a lane, and those of the 256-bit lanes.
constexpr size_t KMessagesSha512Entrelaces = 8;
constexpr size_t KVoies256Sha512 = 4;

// The instructions that run the lanes: AVX2 alone, or with AVX-512's rotations and three-input
// logic on the same four 256-bit lanes (half the instructions a round), or these on the eight
// lanes of 512-bit vectors for groups of more than four (four or fewer go on the 256-bit ones).
enum class TypeJeuSha512 : uint8_t { jsAvx2, jsAvx512, jsAvx512Huit };

// True when the processor has the vector instructions that HacherSha512Entrelace needs (AVX2).
bool Sha512EntrelaceDisponible();
// True when it has those of AJeu.
bool Sha512EntrelaceDisponible(TypeJeuSha512 AJeu);
// The fastest instructions the processor has, when Sha512EntrelaceDisponible().
TypeJeuSha512 MeilleurJeuSha512();
// The messages AJeu digests side by side: 8 for jsAvx512Huit, else 4.
size_t VoiesSha512Entrelaces(TypeJeuSha512 AJeu);

// Digests ANombre messages, VoiesSha512Entrelaces(AJeu) at a time, each one in a lane of the
// processor's vectors, through AJeu's instructions (MeilleurJeuSha512() when not given). The
// rounds of one SHA-512 wait on each other and use the scalar units alone: the rounds of
// independent messages side by side fill the vector units.
void HacherSha512Entrelace(const TypeMessageSha512* AMessages, size_t ANombre);
void HacherSha512Entrelace(const TypeMessageSha512* AMessages, size_t ANombre, TypeJeuSha512 AJeu);

// What a step of AMessages side by side costs through AJeu's instructions, in blocks digested one
// at a time by the library (bench_condenses_entrelaces: one message in the lanes takes 2.3 to 3.0
// times the library's time through AVX2 alone, 2.3 through AVX-512's instructions, whose rounds
// wait on each other more than on the vector units: four lanes cost what one does, and eight on
// 512-bit vectors little more).
double CoutPasSha512Entrelace(TypeJeuSha512 AJeu, size_t AMessages);

// The messages worth digesting side by side through MeilleurJeuSha512()'s instructions, longest
// first, in groups of at most VoiesSha512Entrelaces(MeilleurJeuSha512()) (the others go one at a
// time): a group
// takes as long as its longest message on every lane, so messages of unequal lengths are grouped
// only where the group still takes less time than its messages one after the other.
std::vector<std::vector<size_t>> GroupesSha512Entrelaces(const TypeMessageSha512* AMessages,
                                                         size_t ANombre);

}  // namespace calvane
