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

// AEmpreinte receives ATailleAttendue bytes.
void HacherBuffer(TypeAlgorithmeHachage AAlgorithme, const void* ADonnees, size_t ATaille,
                  size_t ATailleAttendue, uint8_t* AEmpreinte);
void HacherOctets(TypeAlgorithmeHachage AAlgorithme, const std::vector<uint8_t>& AOctets,
                  size_t ATailleAttendue, uint8_t* AEmpreinte);
// The text is hashed as its UTF-8 bytes.
void HacherChaine(TypeAlgorithmeHachage AAlgorithme, std::string_view ATexte,
                  size_t ATailleAttendue, uint8_t* AEmpreinte);
// The whole stream, read from its start; its position is restored, also on failure.
void HacherFlux(TypeAlgorithmeHachage AAlgorithme, TStream& AFlux, size_t ATailleAttendue,
                uint8_t* AEmpreinte);

TypeEmpreinteMD5 HacherBufferMD5(const void* ADonnees, size_t ATaille);
TypeEmpreinteMD5 HacherOctetsMD5(const std::vector<uint8_t>& AOctets);
TypeEmpreinteMD5 HacherMD5(std::string_view ATexte);
TypeEmpreinteMD5 HacherFluxMD5(TStream& AFlux);
TypeEmpreinteSha256 HacherBufferSHA256(const void* ADonnees, size_t ATaille);
TypeEmpreinteSha256 HacherChaineSHA256(std::string_view ATexte);

}  // namespace calvane
