#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/crypto/HacheurCrypto.h"

namespace calvane {

class TStream;

// MD5, SHA-1 and SHA-256 digests. Every operation raises Exception
// "Échec de l'opération de hachage (0x%.8x) : ..." when the cryptographic
// library refuses it, and "La valeur de hachage n'a pas la taille attendue"
// when the digest is not of the size the caller expects.

struct TypeEmpreinteMD5 {
  std::array<uint8_t, 16> Valeur{};
  friend bool operator==(const TypeEmpreinteMD5&, const TypeEmpreinteMD5&) = default;
};

struct TypeEmpreinteSha1 {
  std::array<uint8_t, 20> Valeur{};
  friend bool operator==(const TypeEmpreinteSha1&, const TypeEmpreinteSha1&) = default;
};

using TypeEmpreinteSha256 = std::array<uint8_t, 32>;

// aEmpreinte receives aTailleAttendue bytes.
void HacherBuffer(TypeAlgorithmeHachage aAlgorithme, const void* aDonnees, size_t aTaille,
                  size_t aTailleAttendue, uint8_t* aEmpreinte);
void HacherOctets(TypeAlgorithmeHachage aAlgorithme, const std::vector<uint8_t>& aOctets,
                  size_t aTailleAttendue, uint8_t* aEmpreinte);
// The text is hashed as its UTF-8 bytes.
void HacherChaine(TypeAlgorithmeHachage aAlgorithme, std::string_view aTexte,
                  size_t aTailleAttendue, uint8_t* aEmpreinte);
// The whole stream, read from its start; its position is restored, also on failure.
void HacherFlux(TypeAlgorithmeHachage aAlgorithme, TStream& aFlux, size_t aTailleAttendue,
                uint8_t* aEmpreinte);

TypeEmpreinteMD5 HacherBufferMD5(const void* aDonnees, size_t aTaille);
TypeEmpreinteMD5 HacherOctetsMD5(const std::vector<uint8_t>& aOctets);
TypeEmpreinteMD5 HacherMD5(std::string_view aTexte);
TypeEmpreinteMD5 HacherFluxMD5(TStream& aFlux);
TypeEmpreinteSha256 HacherBufferSHA256(const void* aDonnees, size_t aTaille);
TypeEmpreinteSha256 HacherChaineSHA256(std::string_view aTexte);

}  // namespace calvane
