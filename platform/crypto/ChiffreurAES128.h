#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/crypto/HacheurCrypto.h"

struct evp_cipher_ctx_st;

namespace calvane {

// The chaining modes, numbered as the key's mode parameter is on the wire.
enum class TypeModeAES : uint32_t { CBC = 1, ECB = 2 };

// AES-128 with PKCS#7 padding (1 to 16 bytes added), in CBC mode unless told
// otherwise. Every encipherment starts from the initialisation vector, all
// zeros unless set. Raises ErreurCrypto on any failure, a wrong padding among
// them.
class TChiffreurAES128 {
 public:
  using TypeCle = std::array<uint8_t, 16>;

  explicit TChiffreurAES128(const TypeCle& ACle, TypeModeAES AMode = TypeModeAES::CBC);
  // A random key.
  explicit TChiffreurAES128(TypeModeAES AMode = TypeModeAES::CBC);

  const TypeCle& GetCle() const { return FCle; }
  TypeModeAES GetMode() const { return FMode; }
  const TypeCle& GetVecteurInitialisation() const { return FVecteur; }
  void SetVecteurInitialisation(const TypeCle& AVecteur) { FVecteur = AVecteur; }
  static TypeCle GenererVecteurInitialisation();

  // Size after PKCS#7 padding: (size OR 15) + 1.
  static size_t TailleAvecPadding(size_t ATailleSansPadding) {
    return (ATailleSansPadding | 15) + 1;
  }
  // The size rounded up to a multiple of 16, no extra block.
  static size_t TailleAvecPaddingMaison(size_t ATailleSansPadding) {
    return (ATailleSansPadding + 15) & ~static_cast<size_t>(15);
  }

  std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& ADonnees) const;
  std::vector<uint8_t> Dechiffrer(const std::vector<uint8_t>& ADonnees) const;
  // Without padding: the size must be a multiple of 16 and is kept.
  std::vector<uint8_t> ChiffrerPaddingMaison(const std::vector<uint8_t>& ADonnees) const;
  std::vector<uint8_t> DechiffrerPaddingMaison(const std::vector<uint8_t>& ADonnees) const;

 private:
  TypeCle FCle{};
  TypeCle FVecteur{};
  TypeModeAES FMode = TypeModeAES::CBC;
};

// AES-128-CBC with PKCS#7 padding under one key and vector, with contexts of its own keyed
// once: each use only starts again from the vector. For one owner that enciphers message after
// message under the same key on one thread (a web session's calls), where keying a shared context
// again for each message costs more than the message. Raises ErreurCrypto as TChiffreurAES128.
class TChiffreurAES128Prepare {
 public:
  TChiffreurAES128Prepare(const TChiffreurAES128::TypeCle& ACle,
                          const TChiffreurAES128::TypeCle& AVecteur);
  // Contexts of its own, keyed as the original's: for a message enciphered on another thread
  // while the owner goes on with the original.
  TChiffreurAES128Prepare(const TChiffreurAES128Prepare& AAutre);
  TChiffreurAES128Prepare& operator=(const TChiffreurAES128Prepare&) = delete;
  TChiffreurAES128Prepare(TChiffreurAES128Prepare&&) = default;

  std::vector<uint8_t> Chiffrer(const std::vector<uint8_t>& ADonnees) const;
  std::vector<uint8_t> Dechiffrer(const std::vector<uint8_t>& ADonnees) const;

 private:
  // The cipher library's contexts stay out of the header.
  struct TLibererContexte {
    void operator()(evp_cipher_ctx_st* AContexte) const;
  };
  using TContexte = std::unique_ptr<evp_cipher_ctx_st, TLibererContexte>;

  TChiffreurAES128::TypeCle FVecteur{};
  TContexte FChiffrement;
  TContexte FDechiffrement;
};

}  // namespace calvane
