#pragma once

// A set of 64-bit integers kept ascending in one array, searched by bisection.
// A value: copies share the array until one of them is written.

#include <cstdint>
#include <memory>
#include <vector>

namespace calvane {

class TypeEnsembleInt64 {
 public:
  void Clear() { FCount = 0; }
  // False when the value was already there.
  bool Add(int64_t X);
  bool Contains(int64_t X) const;
  // Searches positions ABorneInf to Count() - 1: true with AOuInserer at the
  // value, else false with AOuInserer where it would go.
  bool Dichotomy(int64_t X, int32_t& AOuInserer, int32_t ABorneInf) const;

  int32_t Count() const { return FCount; }
  int64_t Item(int32_t AIndice) const { return (*FItems)[static_cast<size_t>(AIndice)]; }
  size_t Capacite() const { return FItems ? FItems->size() : 0; }

 private:
  int32_t FCount = 0;
  std::shared_ptr<std::vector<int64_t>> FItems;
};

}  // namespace calvane
