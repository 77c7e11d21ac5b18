#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/crypto/HacheurCrypto.h"

namespace calvane {

// AES-128 in CBC mode with PKCS#7 padding (1 to 16 bytes added). Every
// encipherment starts from the initialisation vector, all zeros unless set.
// Raises ErreurCrypto on any failure, a wrong padding among them.
class TChiffreurAES128 {
 public:
  using TypeCle = std::array<uint8_t, 16>;

  explicit TChiffreurAES128(const TypeCle& ACle);
  // A random key.
  TChiffreurAES128();

  const TypeCle& GetCle() const { return FCle; }
  void SetVecteurInitialisation(const TypeCle& AVecteur) { FVecteur = AVecteur; }

  std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& ADonnees) const;
  std::vector<uint8_t> Dechiffrer(const std::vector<uint8_t>& ADonnees) const;

 private:
  TypeCle FCle{};
  TypeCle FVecteur{};
};

}  // namespace calvane
