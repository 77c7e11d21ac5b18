#pragma once

// A serialisable growable array of cardinals (row numbers), sorted or not,
// in one block that grows by a fixed step: the cached sets of course numbers
// of the constraint engine test membership by binary search.

#include <cstdint>
#include <span>
#include <vector>

#include "foundation/objet/ObjetSerialisable.h"

namespace calvane {

class TTableauIndices : public TObjetSerialisable {
  CALVANE_OBJET_SERIALISABLE(TTableauIndices, TObjetSerialisable)

 public:
  // Arrays made to be read grow by 16.
  TTableauIndices() : TTableauIndices(16) {}
  explicit TTableauIndices(int32_t ADelta) : FDelta(ADelta) {}

  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return static_cast<int32_t>(FElements.size()); }
  int32_t Delta() const { return FDelta; }
  // The value at a position below Count.
  uint32_t GetElement0(int32_t APosition) const {
    return FElements[static_cast<size_t>(APosition)];
  }
  std::span<const uint32_t> Elements() const {
    return {FElements.data(), static_cast<size_t>(FCount)};
  }

  void Vider();
  // For a sorted array: whether the value is there, and its 1-based position,
  // or where it would be inserted (1 in an empty array).
  bool Chercher(uint32_t AValeur, int32_t& APosition) const;
  bool Contient(uint32_t AValeur) const {
    int32_t position = 0;
    return Chercher(AValeur, position);
  }
  // The 1-based position of the first equal value, by a walk from the start.
  bool ChercherSequentiel(uint32_t AValeur, int32_t& APosition) const;
  // Inserts at the sorted position unless already there; true when inserted.
  bool AjouterTrie(uint32_t AValeur);
  // Appends; order and repeats are the caller's.
  bool Ajouter(uint32_t AValeur);
  // Keeps the first occurrence of each value, in order.
  void Dedoublonner();
  // Becomes a copy of the other: its capacity, count and values.
  void Copier(const TTableauIndices& AAutre);
  void AjouterTableau(const TTableauIndices& AAutre);

  // Walks the values: Suivant() answers false past the last one.
  class TParcours {
   public:
    explicit TParcours(const TTableauIndices& ATableau) : FTableau(ATableau) {}
    bool Suivant() { return ++FPosition < FTableau.Count(); }
    uint32_t Courant() const { return FTableau.GetElement0(FPosition); }

   private:
    const TTableauIndices& FTableau;
    int32_t FPosition = -1;
  };
  TParcours InitParcours() const { return TParcours(*this); }

  // The count, then each value.
  void Serialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;
  // Empties the array first; a count beyond the bytes left is refused.
  void Deserialiser(IFormatter& AFormateur, const TCustomFormatSerialisation& AFormat) override;

 private:
  void Grandir(int32_t ANombreVoulu);
  void Inserer(int32_t AIndice, uint32_t AValeur);

  std::vector<uint32_t> FElements;  // sized to the capacity
  int32_t FCount = 0;
  int32_t FDelta;
};

// Makes the array creatable by name (read with a growth step of 16).
void EnregistrerTableauIndices();

}  // namespace calvane
