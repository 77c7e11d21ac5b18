/*
 * Keeps distinct signed integers ascending in a vector, with Dichotomy supplying positions for
 * lookups and middle insertions. Adding a whole vector sorts it into a temporary set first, then
 * merges the two sets with operator+.
 */
#include "foundation/collections/EnsembleInteger.h"

#include <algorithm>
#include <iterator>

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

bool TypeEnsembleInteger::Dichotomy(int32_t AValeur, int32_t& AOuInserer, int32_t ABorneInf) const {
  int32_t bas = ABorneInf, haut = Count() - 1;
  while (bas <= haut) {
    const int32_t milieu = (bas + haut) / 2;
    const int32_t item = FItems[static_cast<size_t>(milieu)];
    if (item == AValeur) {
      AOuInserer = milieu;
      return true;
    }
    if (item < AValeur)
      bas = milieu + 1;
    else
      haut = milieu - 1;
  }
  // On a miss bas is where AValeur belongs: searching 4 in {1, 3, 8} gives 2.
  AOuInserer = bas;
  return false;
}

bool TypeEnsembleInteger::Add(int32_t AValeur) {
  // A value above the last is appended with no search.
  if (FItems.empty() || AValeur > FItems.back()) {
    FItems.push_back(AValeur);
    return true;
  }
  int32_t position;
  if (Dichotomy(AValeur, position)) return false;
  FItems.insert(FItems.begin() + position, AValeur);
  return true;
}

void TypeEnsembleInteger::Add(const std::vector<int32_t>& AValeurs) {
  TypeEnsembleInteger autre;
  // std::set_union needs both inputs sorted, and AValeurs may be in any order with repeats.
  autre.Assign(AValeurs);
  *this = *this + autre;
}

void TypeEnsembleInteger::Assign(const std::vector<int32_t>& AValeurs) {
  FItems.clear();
  FItems.reserve(AValeurs.size());
  for (int32_t v : AValeurs) Add(v);
}

bool TypeEnsembleInteger::Contains(int32_t AValeur) const {
  int32_t position;
  return !FItems.empty() && Dichotomy(AValeur, position);
}

TypeEnsembleInteger operator+(const TypeEnsembleInteger& AGauche,
                              const TypeEnsembleInteger& ADroite) {
  TypeEnsembleInteger resultat;
  std::set_union(AGauche.FItems.begin(), AGauche.FItems.end(), ADroite.FItems.begin(),
                 ADroite.FItems.end(), std::back_inserter(resultat.FItems));
  return resultat;
}

int32_t TypeEnsembleInteger::operator[](int32_t APosition) const {
  // With three items, -1 becomes 2, while -4 becomes -1 and raises the error below.
  if (APosition < 0) APosition += Count();
  if (APosition < 0 || APosition >= Count()) throw ERangeError("Range check error");
  return FItems[static_cast<size_t>(APosition)];
}

}  // namespace calvane
