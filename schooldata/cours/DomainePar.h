#pragma once

// A map from a key to a week set: weeks are united into or removed from a
// key's set; an empty week set changes nothing.

#include <functional>
#include <map>
#include <vector>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

template <class T, class TComparateur = std::less<T>>
class TDomainePar {
 public:
  void AddDomaine(const T& ACle, const TypeDomaine& ADomaine) {
    if (ADomaine.EstVide()) return;
    FDomaines[ACle].AjouterDomaine(ADomaine);
  }
  void RemoveDomaine(const T& ACle, const TypeDomaine& ADomaine) {
    if (ADomaine.EstVide()) return;
    FDomaines[ACle].EnleverDomaine(ADomaine);
  }
  TypeDomaine GetDomaine(const T& ACle) const {
    const auto i = FDomaines.find(ACle);
    return i == FDomaines.end() ? TypeDomaine() : i->second;
  }
  void Clear() { FDomaines.clear(); }
  int32_t Count() const { return static_cast<int32_t>(FDomaines.size()); }
  auto begin() const { return FDomaines.begin(); }
  auto end() const { return FDomaines.end(); }
  std::vector<TypeDomaine> ListeDomaines() const {
    std::vector<TypeDomaine> domaines;
    for (const auto& [cle, domaine] : FDomaines) domaines.push_back(domaine);
    return domaines;
  }

 private:
  std::map<T, TypeDomaine, TComparateur> FDomaines;
};

}  // namespace calvane
