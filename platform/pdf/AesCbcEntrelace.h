#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace calvane {

// One AES-128-CBC encipherment without padding: ATaille a multiple of 16. With a Periode, the
// clear text is Periode bytes repeated, which Clair holds once followed by at least their first
// 16 again (Periode at least 16): a repeated input need not be written out whole.
struct TypeChaineAesCbc {
  const uint8_t* Cle = nullptr;
  const uint8_t* Vecteur = nullptr;
  const uint8_t* Clair = nullptr;
  uint8_t* Chiffre = nullptr;
  size_t Taille = 0;
  size_t Periode = 0;
};

constexpr size_t KChainesAesCbcEntrelacees = 4;
// The chains ChiffrerAesCbcEntrelace takes together: a block's wait on the AES instructions is
// about four cycles, and a processor that issues two of them a cycle fills that wait with eight
// chains' blocks.
constexpr size_t KChainesAesCbcEnsemble = 8;

// True when the processor has the AES instructions that ChiffrerAesCbcEntrelace needs.
bool AesCbcEntrelaceDisponible();

// Enciphers ANombre chains, KChainesAesCbcEnsemble at a time. A CBC chain waits on
// each block before the next, so one chain leaves the processor's AES unit mostly idle: the
// blocks of independent chains fill it.
void ChiffrerAesCbcEntrelace(const TypeChaineAesCbc* AChaines, size_t ANombre);

// At most KChainesAesCbcEntrelacees chains enciphered side by side a piece at a time: the caller
// reads a piece already enciphered while the next one is, the chains' waits on their blocks
// filled with its work. Made once, prepared for each set of chains. Needs
// AesCbcEntrelaceDisponible().
class TAesCbcEntrelaceParMorceaux {
 public:
  TAesCbcEntrelaceParMorceaux();
  ~TAesCbcEntrelaceParMorceaux();
  TAesCbcEntrelaceParMorceaux(const TAesCbcEntrelaceParMorceaux&) = delete;
  TAesCbcEntrelaceParMorceaux& operator=(const TAesCbcEntrelaceParMorceaux&) = delete;

  // The chains' keys and vectors; nothing enciphered yet.
  void Preparer(const TypeChaineAesCbc* AChaines, size_t ANombre);
  // Bytes ADebut to AFin of each chain (those past its length left out): ADebut is where the
  // call before ended, 0 after Preparer; both multiples of 16.
  void Chiffrer(size_t ADebut, size_t AFin);

 private:
  struct TEtats;
  std::unique_ptr<TEtats> FEtats;
};

}  // namespace calvane
