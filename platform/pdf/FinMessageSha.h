#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace calvane {

// A message as the SHA-2 digests read it, block by block: its whole blocks where they are, then
// its last ones built here (its rest, the 0x80 byte, zeros and its length in bits, big-endian, on
// ALongueur bytes). ABloc: 64 bytes for SHA-256, 128 for SHA-384/512.
template <size_t ABloc, size_t ALongueur>
struct TFinMessageSha {
  alignas(32) uint8_t Fin[2 * ABloc];
  const uint8_t* Octets = nullptr;
  size_t BlocsEntiers = 0;
  size_t Blocs = 0;

  void Preparer(const uint8_t* AOctets, size_t ATaille) {
    Octets = AOctets;
    BlocsEntiers = ATaille / ABloc;
    const size_t reste = ATaille % ABloc;
    // The 0x80 byte and the length must follow the rest in the same block.
    const size_t blocsFin = reste + 1 + ALongueur <= ABloc ? 1 : 2;
    Blocs = BlocsEntiers + blocsFin;
    std::memset(Fin, 0, sizeof(Fin));
    if (reste > 0) std::memcpy(Fin, AOctets + BlocsEntiers * ABloc, reste);
    Fin[reste] = 0x80;
    // The length's bytes beyond the last eight stay zero: no message here reaches 2^61 bytes.
    const uint64_t bits = static_cast<uint64_t>(ATaille) * 8;
    uint8_t* longueur = Fin + blocsFin * ABloc - 8;
    for (int octet = 0; octet < 8; ++octet)
      longueur[octet] = static_cast<uint8_t>(bits >> (56 - 8 * octet));
  }

  const uint8_t* Bloc(size_t ANumero) const {
    if (ANumero < BlocsEntiers) return Octets + ANumero * ABloc;
    return Fin + (ANumero - BlocsEntiers) * ABloc;
  }
};

}  // namespace calvane
