#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace calvane {

// RC4 with a 16-byte key. Every operation starts the key stream afresh, so
// enciphering and deciphering are the same operation. Raises ErreurCrypto
// when the cipher is not available.
class TChiffreurRC4 {
 public:
  using TypeCle = std::array<uint8_t, 16>;

  explicit TChiffreurRC4(const TypeCle& ACle) : FCle(ACle) {}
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
  TypeCle FCle{};
};

}  // namespace calvane
