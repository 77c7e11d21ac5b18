#include "schooldata/collections/EnsembleInt64.h"

#include <algorithm>

namespace calvane {

bool TypeEnsembleInt64::Dichotomy(int64_t X, int32_t& AOuInserer, int32_t ABorneInf) const {
  int32_t bas = ABorneInf;
  int32_t haut = FCount - 1;
  while (bas <= haut) {
    const int32_t milieu = bas + (haut - bas) / 2;
    const int64_t element = Item(milieu);
    if (element == X) {
      AOuInserer = milieu;
      return true;
    }
    if (element < X)
      bas = milieu + 1;
    else
      haut = milieu - 1;
  }
  AOuInserer = bas;
  return false;
}

bool TypeEnsembleInt64::Contains(int64_t X) const {
  int32_t position;
  return FCount > 0 && Dichotomy(X, position, 0);
}

bool TypeEnsembleInt64::Add(int64_t X) {
  int32_t position = FCount;
  if (FCount > 0 && X <= Item(FCount - 1) && Dichotomy(X, position, 0)) return false;
  const auto count = static_cast<size_t>(FCount);
  if (Capacite() == count) {
    const size_t capacite = count <= 7 ? 8 : count + count / 2;
    auto items = std::make_shared<std::vector<int64_t>>(capacite);
    if (FItems) std::copy_n(FItems->begin(), count, items->begin());
    FItems = std::move(items);
  } else if (FItems.use_count() > 1) {
    FItems = std::make_shared<std::vector<int64_t>>(*FItems);
  }
  std::vector<int64_t>& items = *FItems;
  std::copy_backward(items.begin() + position, items.begin() + FCount, items.begin() + FCount + 1);
  items[static_cast<size_t>(position)] = X;
  ++FCount;
  return true;
}

}  // namespace calvane
