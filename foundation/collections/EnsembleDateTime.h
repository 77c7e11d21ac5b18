#pragma once

// Set of date-time values (TDateTime, days since 30 December 1899) with value
// semantics: values unique and ascending, compared as numbers, membership by
// binary search, set algebra as operators. The date member of the family of
// sorted sets whose unsigned member is TypeEnsembleCardinal. Not thread-safe.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

namespace calvane {

class TypeEnsembleDateTime {
 public:
  using TDateTime = double;
  // True keeps the value; an empty filter keeps every value.
  using TypeMethodeFiltre = std::function<bool(TDateTime AValeur)>;
  using const_iterator = std::vector<TDateTime>::const_iterator;
  using const_reverse_iterator = std::vector<TDateTime>::const_reverse_iterator;

  struct TIterateurRev {
    const_reverse_iterator Debut, Fin;
    const_reverse_iterator begin() const { return Debut; }
    const_reverse_iterator end() const { return Fin; }
  };

  TypeEnsembleDateTime() = default;
  TypeEnsembleDateTime(std::initializer_list<TDateTime> AValeurs) { AddNotSorted(AValeurs); }

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  int32_t Capacite() const { return static_cast<int32_t>(FItems.capacity()); }

  void Init();
  void Clear() { FItems.clear(); }

  // True when AValeur was added (it was not there yet).
  bool Add(TDateTime AValeur);
  void Add(std::span<const TDateTime> AListe);
  void Add(std::initializer_list<TDateTime> AListe) { Add(std::span<const TDateTime>(AListe)); }
  void Add(const TypeEnsembleDateTime& AListe) { Add(AListe._ItemsByRef()); }
  // Values in any order, repeats allowed.
  void AddNotSorted(std::span<const TDateTime> AListe) { Add(AListe); }
  void AddNotSorted(std::initializer_list<TDateTime> AListe) {
    Add(std::span<const TDateTime>(AListe));
  }
  void Assign(std::span<const TDateTime> AElements);
  void Assign(const TypeEnsembleDateTime& AElements) { *this = AElements; }

  bool Contains(TDateTime AValeur) const;
  // True with the position of AValeur, or false with the position where it would be inserted.
  bool FindPos(TDateTime AValeur, int32_t& APos) const;

  // True when AValeur was there.
  bool Remove(TDateTime AValeur);
  void Remove(std::span<const TDateTime> AListe);
  void Remove(const TypeEnsembleDateTime& AListe) { Remove(AListe._ItemsByRef()); }
  TDateTime Delete(int32_t APos);
  // Positions ADebut up to, not including, AApresFin, both clamped to the set.
  void Delete(int32_t ADebut, int32_t AApresFin);

  void Intersect(std::span<const TDateTime> AListe);
  void Intersect(const TypeEnsembleDateTime& AListe) { *this = *this * AListe; }
  bool Intersects(std::span<const TDateTime> AListe) const;
  bool Intersects(const TypeEnsembleDateTime& AListe) const {
    return Intersects(AListe._ItemsByRef());
  }
  // Same values position by position: the array must be ascending to match.
  bool IsEqual(std::span<const TDateTime> AListe) const;
  bool IsEqual(const TypeEnsembleDateTime& AListe) const { return IsEqual(AListe._ItemsByRef()); }

  TDateTime GetVal(int32_t APos) const { return FItems[static_cast<size_t>(APos)]; }
  std::vector<TDateTime> Items() const { return FItems; }
  // The values in place, valid until the next change of the set.
  std::span<const TDateTime> _ItemsByRef() const { return FItems; }
  std::vector<TDateTime> GetItems(const TypeMethodeFiltre& AFiltre = {}) const {
    return GetItems(0, Count(), AFiltre);
  }
  // The values of positions ADebut up to, not including, AApresFin (clamped to the set).
  std::vector<TDateTime> GetItems(int32_t ADebut, int32_t AApresFin,
                                  const TypeMethodeFiltre& AFiltre = {}) const;
  TypeEnsembleDateTime Extract(const TypeMethodeFiltre& AFiltre = {}) const {
    return Extract(0, Count(), AFiltre);
  }
  TypeEnsembleDateTime Extract(int32_t ADebut, int32_t AApresFin,
                               const TypeMethodeFiltre& AFiltre = {}) const;

  const_iterator begin() const { return FItems.begin(); }
  const_iterator end() const { return FItems.end(); }
  const TypeEnsembleDateTime& GetEnumerator() const { return *this; }
  TIterateurRev Rev() const { return {FItems.rbegin(), FItems.rend()}; }

  // −1, 0 or 1: the set with fewer values is smaller; with equal counts the first
  // differing value decides.
  static int32_t CompareTotal(const TypeEnsembleDateTime& AEns1, const TypeEnsembleDateTime& AEns2);

  friend bool operator==(const TypeEnsembleDateTime& A1, const TypeEnsembleDateTime& A2) {
    return A1.FItems == A2.FItems;
  }
  // Inclusion: every value of A1 is in A2.
  friend bool operator<=(const TypeEnsembleDateTime& A1, const TypeEnsembleDateTime& A2);
  friend bool operator<(const TypeEnsembleDateTime& A1, const TypeEnsembleDateTime& A2) {
    return A1.Count() < A2.Count() && A1 <= A2;
  }
  friend bool operator>=(const TypeEnsembleDateTime& A1, const TypeEnsembleDateTime& A2) {
    return A2 <= A1;
  }
  friend bool operator>(const TypeEnsembleDateTime& A1, const TypeEnsembleDateTime& A2) {
    return A2 < A1;
  }
  friend TypeEnsembleDateTime operator+(const TypeEnsembleDateTime& A1,
                                        const TypeEnsembleDateTime& A2);
  friend TypeEnsembleDateTime operator-(const TypeEnsembleDateTime& A1,
                                        const TypeEnsembleDateTime& A2);
  friend TypeEnsembleDateTime operator*(const TypeEnsembleDateTime& A1,
                                        const TypeEnsembleDateTime& A2);
  // Values in exactly one of the two sets.
  friend TypeEnsembleDateTime operator^(const TypeEnsembleDateTime& A1,
                                        const TypeEnsembleDateTime& A2);

 private:
  // Room for one more value: 8 while the set holds at most 7, else half as much again.
  void Grandir();
  int32_t Borner(int32_t APos) const;

  std::vector<TDateTime> FItems;
};

}  // namespace calvane
