#pragma once

// Weeks gathered per key (a course, a pair of resources...): week sets only
// grow by union or shrink by difference, in place. A key once written stays,
// even with no week left; only Clear removes keys. Keys are hashed and pairs
// come in slot order; TDomainePar of the course queries keeps them sorted.

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/collections/DictionaryP.h"

namespace calvane {

template <class T, class THash = std::hash<T>>
class TDomaineParHache {
 public:
  explicit TDomaineParHache(int32_t ACapacite = 0) : FDomaines(ACapacite) {}

  // Nothing for an empty week set.
  void AddDomaine(const T& ACle, const TypeDomaine& ADomaine) {
    if (ADomaine.EstVide()) return;
    FDomaines.BinaryOp(
        ACle,
        [](const TypeDomaine& AValeur, const TypeDomaine& ASemaines) {
          return AValeur + ASemaines;
        },
        ADomaine);
  }
  // Nothing for an empty week set; an absent key is added with no week.
  void RemoveDomaine(const T& ACle, const TypeDomaine& ADomaine) {
    if (ADomaine.EstVide()) return;
    FDomaines.BinaryOp(
        ACle,
        [](const TypeDomaine& AValeur, const TypeDomaine& ASemaines) {
          return AValeur - ASemaines;
        },
        ADomaine);
  }
  TypeDomaine GetDomaine(const T& ACle) const {
    TypeDomaine domaine;
    FDomaines.TryGetValue(ACle, domaine);
    return domaine;
  }
  void Clear() { FDomaines.Clear(); }
  int32_t Count() const { return FDomaines.Count(); }
  // The (key, weeks) pairs in slot order.
  template <class F>
  void PourChaque(F&& AFonction) const {
    FDomaines.PourChaque(std::forward<F>(AFonction));
  }
  std::vector<std::pair<T, TypeDomaine>> ToArray() const { return FDomaines.ToArray(); }

 private:
  TDictionaryP<T, TypeDomaine, THash> FDomaines;
};

}  // namespace calvane
