#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace calvane {

// RC4 with a 16-byte key. Every operation starts the key stream afresh, so
// enciphering and deciphering are the same operation. The key schedule is made
// once, with the cipher: the row identifiers of a reply are a few bytes each,
// and setting up a cipher library's context for each cost more than the bytes.
class TChiffreurRC4 {
 public:
  using TypeCle = std::array<uint8_t, 16>;

  explicit TChiffreurRC4(const TypeCle& ACle);
  // A random key.
  TChiffreurRC4();
  // The key is the MD5 digest of the text's UTF-8 bytes.
  explicit TChiffreurRC4(std::string_view ACleTexte);

  const TypeCle& GetCle() const { return FCle; }

  std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& ADonnees) const;
  std::vector<uint8_t> Dechiffrer(const std::vector<uint8_t>& ADonnees) const {
    return Chiffrer(ADonnees);
  }

 private:
  void PreparerEtat();

  TypeCle FCle{};
  // The permutation once the key is scheduled, where every key stream starts.
  std::array<uint8_t, 256> FEtat{};
};

}  // namespace calvane
