#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/erreurs/Exception.h"

namespace calvane {

enum class TypeAlgorithmeHachage : uint8_t { MD5, SHA1, SHA256 };

// Digest size in bytes: 16, 20 or 32.
size_t TailleEmpreinte(TypeAlgorithmeHachage AAlgorithme);

// A refusal of the cryptographic library, with its error code and text.
class ErreurCrypto : public EErreurPlateforme {
  CALVANE_CLASSE(ErreurCrypto, EErreurPlateforme)

 public:
  ErreurCrypto(uint32_t ACode, const std::string& ATexte)
      : EErreurPlateforme(ATexte), FCode(ACode) {}
  uint32_t Code() const { return FCode; }

 private:
  uint32_t FCode;
};

// The digest of one buffer, written to AEmpreinte (TailleEmpreinte bytes), through a context
// that each thread keeps for each algorithm: setting one up costs more than hashing the few
// hundred bytes of a web call's texts. Raises ErreurCrypto as THacheurCrypto does.
void HacherEnUneFois(TypeAlgorithmeHachage AAlgorithme, const void* ADonnees, size_t ATaille,
                     uint8_t* AEmpreinte);

// One hash computation: create, add data any number of times, then take the
// digest once. Raises ErreurCrypto when the library refuses an operation.
class THacheurCrypto {
 public:
  explicit THacheurCrypto(TypeAlgorithmeHachage AAlgorithme);
  ~THacheurCrypto();
  THacheurCrypto(const THacheurCrypto&) = delete;
  THacheurCrypto& operator=(const THacheurCrypto&) = delete;

  void Ajouter(const void* ADonnees, size_t ATaille);
  // Ends the computation; a second call raises.
  std::vector<uint8_t> Empreinte();

 private:
  struct Contexte;
  std::unique_ptr<Contexte> FContexte;
  bool FTermine = false;
};

}  // namespace calvane
