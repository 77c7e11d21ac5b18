#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct evp_cipher_ctx_st;

namespace calvane {

// RC4 with a 16-byte key. Every operation starts the key stream afresh, so
// enciphering and deciphering are the same operation. The key is scheduled
// once, with the cipher, in a context that each operation copies: the row
// identifiers of a reply are a few bytes each, and scheduling the key for each
// cost more than the bytes. Copies of a cipher share its keyed context, which
// no operation changes.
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
  void Preparer();

  TypeCle FCle{};
  std::shared_ptr<const evp_cipher_ctx_st> FContexteCle;
};

}  // namespace calvane
