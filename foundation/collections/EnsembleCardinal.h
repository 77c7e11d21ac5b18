#pragma once

// Set of unsigned 32-bit numbers (row numbers, identifiers, codes) with value
// semantics: elements unique and ascending, membership by binary search, set
// algebra as operators. Storage, copy on write, growth, positions and
// iteration are those of the list records (ListeTypee.h). Not thread-safe.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

#include "foundation/collections/ListeTypee.h"

namespace calvane {

class TypeEnsembleCardinal {
 public:
  // True keeps the element; an empty filter keeps every element.
  using TypeMethodeFiltre = std::function<bool(uint32_t AValeur)>;
  using TIterateurFwd = TIterateurFwdListe<uint32_t>;
  using TIterateurRev = TIterateurRevListe<uint32_t>;

  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return FItems.Longueur(); }

  // Binary search from ABorneInf: true with the position of AValeur, or false with
  // the position where AValeur would be inserted.
  bool Dichotomy(uint32_t AValeur, int32_t& AOuInserer, int32_t ABorneInf) const;
  bool FindPos(uint32_t AValeur, int32_t& APos) const { return Dichotomy(AValeur, APos, 0); }
  bool Contains(uint32_t AElement) const;
  uint32_t GetVal(int32_t AIndice) const { return FItems.Donnees()[AIndice]; }
  uint32_t GetValChecked(int32_t AIndice) const;
  std::vector<uint32_t> Items() const;
  // The elements in place, valid until the next change of the set.
  std::span<const uint32_t> _ItemsByRef() const {
    return {FItems.Donnees(), static_cast<size_t>(FCount)};
  }
  std::vector<uint32_t> GetItems(const TypeMethodeFiltre& AFiltre = {}) const {
    return GetItems(0, 0, AFiltre);
  }
  // Elements from ADebut up to but excluding AApresFin (0 meaning the end).
  std::vector<uint32_t> GetItems(int32_t ADebut, int32_t AApresFin,
                                 const TypeMethodeFiltre& AFiltre = {}) const;
  TypeEnsembleCardinal Extract(const TypeMethodeFiltre& AFiltre = {}) const {
    return Extract(0, 0, AFiltre);
  }
  TypeEnsembleCardinal Extract(int32_t ADebut, int32_t AApresFin,
                               const TypeMethodeFiltre& AFiltre = {}) const;
  // Same elements position by position: the array must be ascending to match.
  bool IsEqual(std::span<const uint32_t> AListe) const;
  bool IsEqual(std::initializer_list<uint32_t> AListe) const {
    return IsEqual(std::span<const uint32_t>(AListe));
  }
  bool Intersects(const TypeEnsembleCardinal& AListe) const;
  bool Intersects(std::span<const uint32_t> AListe) const;
  bool Intersects(std::initializer_list<uint32_t> AListe) const {
    return Intersects(std::span<const uint32_t>(AListe));
  }
  // Total order: by count first, then by the first differing element.
  static int32_t CompareTotal(const TypeEnsembleCardinal& AEns1, const TypeEnsembleCardinal& AEns2);

  TIterateurFwd GetEnumerator() const { return TIterateurFwd(FItems, FCount); }
  TIterateurRev Rev() const { return TIterateurRev(FItems, FCount); }
  TIterateurFwd::iterator begin() const { return {FItems, 0}; }
  TIterateurFwd::iterator end() const { return TIterateurFwd::iterator(FCount); }

  // True when AValeur was added.
  bool Add(uint32_t AValeur);
  // Values in any order, repeats allowed.
  void AddNotSorted(std::span<const uint32_t> AListe);
  void AddNotSorted(std::initializer_list<uint32_t> AListe) {
    AddNotSorted(std::span<const uint32_t>(AListe));
  }
  void Add(std::span<const uint32_t> AListe);
  void Add(std::initializer_list<uint32_t> AListe) { Add(std::span<const uint32_t>(AListe)); }
  // Union; answers the number of elements added.
  int32_t Add(const TypeEnsembleCardinal& AListe);
  void Assign(std::span<const uint32_t> AElements);
  void Assign(std::initializer_list<uint32_t> AElements) {
    Assign(std::span<const uint32_t>(AElements));
  }
  // True when AValeur was present.
  bool Remove(uint32_t AValeur);
  void Remove(std::span<const uint32_t> AListe);
  void Remove(std::initializer_list<uint32_t> AListe) { Remove(std::span<const uint32_t>(AListe)); }
  // Difference; answers the number of elements removed.
  int32_t Remove(const TypeEnsembleCardinal& AListe);
  void Intersect(const TypeEnsembleCardinal& AListe);
  void Intersect(std::span<const uint32_t> AListe);
  void Intersect(std::initializer_list<uint32_t> AListe) {
    Intersect(std::span<const uint32_t>(AListe));
  }
  uint32_t Delete(int32_t APos);
  void Delete(int32_t ADebut, int32_t AApresFin);
  void Grow(int32_t ALength);
  void Clear() { FCount = 0; }
  void Init() {
    FCount = 0;
    FItems.Liberer();
  }

  friend bool operator==(const TypeEnsembleCardinal& A1, const TypeEnsembleCardinal& A2) {
    return A1.IsEqual(A2._ItemsByRef());
  }
  friend TypeEnsembleCardinal operator+(const TypeEnsembleCardinal& A1,
                                        const TypeEnsembleCardinal& A2);
  friend TypeEnsembleCardinal operator-(const TypeEnsembleCardinal& A1,
                                        const TypeEnsembleCardinal& A2);
  friend TypeEnsembleCardinal operator*(const TypeEnsembleCardinal& A1,
                                        const TypeEnsembleCardinal& A2);
  // Symmetric difference.
  friend TypeEnsembleCardinal operator^(const TypeEnsembleCardinal& A1,
                                        const TypeEnsembleCardinal& A2);
  // Inclusion: A1 is a subset of A2.
  friend bool operator<=(const TypeEnsembleCardinal& A1, const TypeEnsembleCardinal& A2);
  // Strict inclusion.
  friend bool operator<(const TypeEnsembleCardinal& A1, const TypeEnsembleCardinal& A2) {
    return A1.FCount < A2.FCount && A1 <= A2;
  }
  friend bool operator>=(const TypeEnsembleCardinal& A1, const TypeEnsembleCardinal& A2) {
    return A2 <= A1;
  }
  friend bool operator>(const TypeEnsembleCardinal& A1, const TypeEnsembleCardinal& A2) {
    return A2 < A1;
  }

 private:
  static TypeEnsembleCardinal DepuisTableau(std::span<const uint32_t> AListe);
  void InsererA(int32_t APos, uint32_t AValeur);
  void FermerPlaces(int32_t APos, int32_t AN);

  int32_t FCount = 0;
  TStockagePartage<uint32_t> FItems;
};

}  // namespace calvane
