#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace calvane {

// Framing of the messages on a byte-stream channel: each message is an 8-byte
// signed little-endian header, the payload length times kMultiplicateurTrame,
// then the payload. Both programs must share these two constants.
inline constexpr int64_t kMultiplicateurTrame = 0x2F6B1D43;
// The longest payload accepted, 64 MiB: a header announcing more closes the
// channel, so that a peer cannot make us hold an unbounded message.
inline constexpr int64_t kTailleMaxTrameTube = 64 * 1024 * 1024;
inline constexpr size_t kTailleEnteteTrameTube = 8;

using TypeOctetsTube = std::vector<uint8_t>;

// The frame of a payload (header then payload).
TypeOctetsTube EncadrerMessage(const TypeOctetsTube& APayload);

enum class TypeResultatTrames : uint8_t { Correct, EnteteIncorrecte, TropLong };

// Takes every whole frame off the front of AAccumulation, appending each
// payload to AMessages in order; an incomplete frame stays in the accumulation.
// Stops at the first wrong header (not a non-negative exact multiple of the
// multiplier) or the first length above kTailleMaxTrameTube, and says which.
TypeResultatTrames ExtraireTrames(TypeOctetsTube& AAccumulation,
                                  std::deque<TypeOctetsTube>& AMessages);

}  // namespace calvane
