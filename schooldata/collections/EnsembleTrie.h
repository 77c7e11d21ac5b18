#pragma once

// A set of values kept ascending (by operator<) in one array, searched by
// bisection. A value: copies share the array until one of them is written.
// Capacity grows to 8, then by half of the count.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace calvane {

template <class T>
class TEnsembleTrie {
 public:
  void Clear() { FCount = 0; }
  // False when the value was already there.
  bool Add(const T& AElement) {
    int32_t position = FCount;
    if (FCount > 0 && !(Item(FCount - 1) < AElement) && Dichotomy(AElement, position, 0))
      return false;
    const auto count = static_cast<size_t>(FCount);
    if (Capacite() == count) {
      const size_t capacite = count <= 7 ? 8 : count + count / 2;
      auto items = std::make_shared<std::vector<T>>(capacite);
      if (FItems) std::copy_n(FItems->begin(), count, items->begin());
      FItems = std::move(items);
    } else if (FItems.use_count() > 1) {
      FItems = std::make_shared<std::vector<T>>(*FItems);
    }
    std::vector<T>& items = *FItems;
    std::copy_backward(items.begin() + position, items.begin() + FCount,
                       items.begin() + FCount + 1);
    items[static_cast<size_t>(position)] = AElement;
    ++FCount;
    return true;
  }
  bool Contains(const T& AElement) const {
    int32_t position;
    return FCount > 0 && Dichotomy(AElement, position, 0);
  }
  // Searches positions ABorneInf to Count() - 1: true with AOuInserer at the
  // value, else false with AOuInserer where it would go.
  bool Dichotomy(const T& AElement, int32_t& AOuInserer, int32_t ABorneInf) const {
    int32_t bas = ABorneInf;
    int32_t haut = FCount - 1;
    while (bas <= haut) {
      const int32_t milieu = bas + (haut - bas) / 2;
      const T& element = Item(milieu);
      if (element < AElement) {
        bas = milieu + 1;
      } else if (AElement < element) {
        haut = milieu - 1;
      } else {
        AOuInserer = milieu;
        return true;
      }
    }
    AOuInserer = bas;
    return false;
  }

  int32_t Count() const { return FCount; }
  const T& Item(int32_t AIndice) const { return (*FItems)[static_cast<size_t>(AIndice)]; }
  size_t Capacite() const { return FItems ? FItems->size() : 0; }

 private:
  int32_t FCount = 0;
  std::shared_ptr<std::vector<T>> FItems;
};

}  // namespace calvane
