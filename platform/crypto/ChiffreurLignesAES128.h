#pragma once

// AES-128-CBC with PKCS#7 padding for many short messages that each start
// from the same initialisation vector (the rows of a stored table): the key
// is set up once per direction and every message only restarts the vector,
// instead of a fresh cipher context per message. The result is that of
// TChiffreurAES128 with the same key and vector. Not shared between threads.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/crypto/ChiffreurAES128.h"

namespace calvane {

class TChiffreurLignesAES128 {
 public:
  TChiffreurLignesAES128(const TChiffreurAES128::TypeCle& ACle,
                         const TChiffreurAES128::TypeCle& AVecteur);
  ~TChiffreurLignesAES128();
  TChiffreurLignesAES128(const TChiffreurLignesAES128&) = delete;
  TChiffreurLignesAES128& operator=(const TChiffreurLignesAES128&) = delete;

  // AResultat is replaced (its memory is kept for the next message). Raises
  // ErreurCrypto on any failure, a wrong padding among them; the next
  // message is not affected by it.
  void Chiffrer(const uint8_t* ADonnees, size_t ATaille, std::vector<uint8_t>& AResultat);
  void Dechiffrer(const uint8_t* ADonnees, size_t ATaille, std::vector<uint8_t>& AResultat);

 private:
  struct TContextes;
  void Transformer(bool AChiffrer, const uint8_t* ADonnees, size_t ATaille,
                   std::vector<uint8_t>& AResultat);

  TChiffreurAES128::TypeCle FVecteur;
  std::unique_ptr<TContextes> FContextes;
};

}  // namespace calvane
