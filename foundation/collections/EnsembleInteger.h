#pragma once

#include <cstdint>
#include <vector>

namespace calvane {

// Distinct integers kept in ascending order.
class TypeEnsembleInteger {
 public:
  void Clear() { FItems.clear(); }
  // False when the value was already there.
  bool Add(int32_t AValeur);
  void Add(const std::vector<int32_t>& AValeurs);
  void Assign(const std::vector<int32_t>& AValeurs);
  bool Contains(int32_t AValeur) const;
  // Found: its position and true; else where it would go and false.
  bool Dichotomy(int32_t AValeur, int32_t& AOuInserer, int32_t ABorneInf = 0) const;
  friend TypeEnsembleInteger operator+(const TypeEnsembleInteger& AGauche,
                                       const TypeEnsembleInteger& ADroite);
  friend bool operator==(const TypeEnsembleInteger&, const TypeEnsembleInteger&) = default;
  const std::vector<int32_t>& Items() const { return FItems; }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  // A negative position counts from the end; outside raises ERangeError.
  int32_t operator[](int32_t APosition) const;
  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

 private:
  std::vector<int32_t> FItems;
};

}  // namespace calvane
