/*
 * Implements the list over a block whose length is the capacity, FCount telling how many leading
 * slots are elements. Writers get their slots through Redimensionner or DonneesUniques, which
 * detach a shared block, so a slot pointer taken before such a call may no longer be this list's.
 * Bulk insertions meet in InsererTableau, which opens a gap with OuvrirPlaces, and deletions by
 * position or range close theirs with FermerPlaces. Operations that filter or reorder by index
 * build a second list and move it over this one. Searches use ==, while sorting uses the caller's
 * comparison or ComparerNaturel.
 */
#pragma once

// Member definitions of TypeListe<T>. Included only by the units that
// instantiate a list type; everyone else includes that unit's header.

#include <algorithm>
#include <functional>
#include <string>

#include "foundation/collections/ListeTypee.h"
#include "foundation/texte/Utf16.h"

namespace calvane {

// Natural orders of the element types: −1, 0 or 1.
inline int32_t ComparerNaturel(uint32_t AValeur1, uint32_t AValeur2) {
  // Compared rather than subtracted: 3000000000 - 0 would not fit the signed result.
  return AValeur1 < AValeur2 ? -1 : (AValeur1 > AValeur2 ? 1 : 0);
}
inline int32_t ComparerNaturel(int32_t AValeur1, int32_t AValeur2) {
  return AValeur1 < AValeur2 ? -1 : (AValeur1 > AValeur2 ? 1 : 0);
}
inline int32_t ComparerNaturel(const void* AValeur1, const void* AValeur2) {
  // Addresses compare as signed numbers.
  const auto x = reinterpret_cast<intptr_t>(AValeur1);
  const auto y = reinterpret_cast<intptr_t>(AValeur2);
  // Being signed, an address with its top bit set sorts before the others.
  return x < y ? -1 : (x > y ? 1 : 0);
}
inline int32_t ComparerNaturel(const std::string& AValeur1, const std::string& AValeur2) {
  return ComparerUtf16(AValeur1, AValeur2);
}

template <class T>
void TypeListe<T>::Init() {
  // Unlike Clear, this also gives up the storage, which survives only if another holder still
  // counts on it.
  FCount = 0;
  FItems.Liberer();
}

// The caller must already have made the length at least FCount + AN; nothing is resized here.
template <class T>
void TypeListe<T>::OuvrirPlaces(int32_t APos, int32_t AN) {
  T* items = FItems.DonneesUniques();
  // Moves from the last element down because the ranges overlap. With 5 elements, APos 2 and AN 2,
  // slots 2..4 go to 4..6 and slots 2 and 3 become the gap.
  std::move_backward(items + APos, items + FCount, items + FCount + AN);
  std::fill(items + APos, items + APos + AN, T{});
  FCount += AN;
}

template <class T>
void TypeListe<T>::FermerPlaces(int32_t APos, int32_t AN) {
  T* items = FItems.DonneesUniques();
  std::move(items + APos + AN, items + FCount, items + APos);
  // Resets the vacated tail so the slack does not hold on to old values. Closing 2 places at 1
  // among 6 moves slots 3..5 to 1..3 and empties 4 and 5.
  std::fill(items + FCount - AN, items + FCount, T{});
  FCount -= AN;
}

template <class T>
void TypeListe<T>::Append(const T& AElement) {
  if (FItems.Longueur() == FCount) {
    T valeur = AElement;  // AElement may live in the storage about to move
    FItems.Redimensionner(CapaciteApresCroissance(FCount));
    FItems.DonneesUniques()[FCount++] = std::move(valeur);
  } else {
    // A shared block is copied, the original staying alive with its other holder.
    FItems.DonneesUniques()[FCount++] = AElement;
  }
}

template <class T>
void TypeListe<T>::Append(std::span<const T> AListe) {
  InsererTableau(FCount, AListe);
}

template <class T>
void TypeListe<T>::Append(const TypeListe& AListe) {
  // Items() makes a separate vector, so a list can be appended to itself.
  InsererTableau(FCount, AListe.Items());
}

template <class T>
void TypeListe<T>::Insert(int32_t APos, const T& AElement) {
  // Resolved against the count before insertion: -1 in a list of 5 is position 4, so the element
  // lands before the last one.
  APos = NormaliserPosition(APos, FCount);
  T valeur = AElement;  // AElement may live in the storage about to move
  if (FItems.Longueur() == FCount) FItems.Redimensionner(CapaciteApresCroissance(FCount));
  OuvrirPlaces(APos, 1);
  FItems.DonneesUniques()[APos] = std::move(valeur);
}

template <class T>
void TypeListe<T>::Insert(int32_t APos, std::span<const T> AListe) {
  InsererTableau(NormaliserPosition(APos, FCount), AListe);
}

template <class T>
void TypeListe<T>::Insert(int32_t APos, const TypeListe& AListe) {
  InsererTableau(NormaliserPosition(APos, FCount), AListe.Items());
}

template <class T>
void TypeListe<T>::InsererTableau(int32_t APos, std::span<const T> AListe) {
  const auto n = static_cast<int32_t>(AListe.size());
  // Leaves before any write, so a shared block stays shared.
  if (n == 0) return;
  const T* debut = FItems.Donnees();
  if (debut != nullptr && AListe.data() >= debut && AListe.data() < debut + FItems.Longueur()) {
    // The argument lies in our own storage, which is about to move.
    const std::vector<T> copie(AListe.begin(), AListe.end());
    // The copy lies outside this storage, so the inner call takes the ordinary path.
    InsererTableau(APos, copie);
    return;
  }
  // Grows to the exact need, without the slack Append adds: 10 full slots plus 3 elements give 13.
  if (FItems.Longueur() < FCount + n) FItems.Redimensionner(FCount + n);
  OuvrirPlaces(APos, n);
  std::copy(AListe.begin(), AListe.end(), FItems.DonneesUniques() + APos);
}

template <class T>
void TypeListe<T>::MovePos(int32_t APos1, int32_t APos2) {
  // Both positions are used as given, negative ones not being converted. APos2 is where the
  // element ends up: in a, b, c, d, moving 1 to 3 gives a, c, d, b, and 3 to 1 gives a, d, b, c.
  if (APos1 == APos2) return;
  T* items = FItems.DonneesUniques();
  if (APos1 < APos2) {
    std::rotate(items + APos1, items + APos1 + 1, items + APos2 + 1);
  } else {
    std::rotate(items + APos2, items + APos1, items + APos1 + 1);
  }
}

template <class T>
T TypeListe<T>::Delete(int32_t APos) {
  APos = NormaliserPosition(APos, FCount);
  // Taken out before FermerPlaces overwrites the slot.
  T resultat = std::move(FItems.DonneesUniques()[APos]);
  FermerPlaces(APos, 1);
  return resultat;
}

template <class T>
void TypeListe<T>::Delete(int32_t ADebut, int32_t AApresFin) {
  ADebut = NormaliserPosition(ADebut, FCount);
  // An end of 0 becomes the count, so Delete(-2, 0) on 5 elements removes positions 3 and 4.
  AApresFin = NormaliserFin(AApresFin, FCount);
  if (ADebut >= AApresFin) return;
  FermerPlaces(ADebut, AApresFin - ADebut);
}

template <class T>
void TypeListe<T>::Delete(std::span<const int32_t> AIndex) {
  if (AIndex.empty()) return;
  TypeListe nouvelle;
  size_t k = 0;
  const T* items = FItems.Donnees();
  for (int32_t j = 0; j < FCount; ++j) {
    // Only the next awaited index is compared, hence the ascending order: with {3, 1}, position 1
    // has already passed once 3 is matched, and it stays in the list.
    if (k < AIndex.size() && j == AIndex[k]) {
      ++k;
    } else {
      nouvelle.Append(items[j]);
    }
  }
  *this = std::move(nouvelle);
}

template <class T>
int32_t TypeListe<T>::RemoveOnce(const T& AElement, bool AFromEnd) {
  const int32_t pos = AFromEnd ? LastIndexOf(AElement, 0) : IndexOf(AElement, 0);
  if (pos >= 0) Delete(pos);
  // The position held before removal, or the negative search answer when nothing was removed.
  return pos;
}

template <class T>
void TypeListe<T>::RemoveEvery(std::span<const T> AListe, bool AFromEnd) {
  // Copied because the argument may view this list, whose slots shift at each removal. One
  // occurrence goes per listed value: a, a, b without {a} leaves a, b.
  const std::vector<T> valeurs(AListe.begin(), AListe.end());
  for (const T& x : valeurs) RemoveOnce(x, AFromEnd);
}

template <class T>
int32_t TypeListe<T>::RemoveAll(const T& AElement) {
  TypeListe nouvelle;
  const T* items = FItems.Donnees();
  for (int32_t j = 0; j < FCount; ++j) {
    if (!(items[j] == AElement)) nouvelle.Append(items[j]);
  }
  // Computed before the move below replaces FCount.
  const int32_t enleves = FCount - nouvelle.FCount;
  *this = std::move(nouvelle);
  return enleves;
}

template <class T>
void TypeListe<T>::Assign(std::span<const T> AListe) {
  // The argument may view the block that Init releases.
  const std::vector<T> valeurs(AListe.begin(), AListe.end());
  Init();
  for (const T& x : valeurs) Append(x);
}

template <class T>
void TypeListe<T>::Assign(const TypeListe& AListe) {
  if (&AListe == this) return;
  FCount = AListe.FCount;
  FItems = AListe.FItems;
  // Detaches at once, whereas plain assignment shares the block until a write.
  FItems.DonneesUniques();
}

template <class T>
void TypeListe<T>::SetItems(std::span<const T> ASource) {
  const std::vector<T> valeurs(ASource.begin(), ASource.end());
  // Released first so that resizing builds a fresh block of exactly the source's size; an empty
  // source leaves none.
  FItems.Liberer();
  FItems.Redimensionner(static_cast<int32_t>(valeurs.size()));
  std::copy(valeurs.begin(), valeurs.end(), FItems.DonneesUniques());
  FCount = static_cast<int32_t>(valeurs.size());
}

template <class T>
void TypeListe<T>::AddNoDup(std::span<const T> AListe) {
  const auto naturel = [](const T& x, const T& y) { return ComparerNaturel(x, y) < 0; };
  std::vector<T> existants = Items();
  std::sort(existants.begin(), existants.end(), naturel);
  std::vector<T> ajouts(AListe.begin(), AListe.end());
  std::sort(ajouts.begin(), ajouts.end(), naturel);
  // The test is made against the content before the call: a value repeated in
  // the argument and absent from the list is appended as often as it comes.
  size_t i = 0;
  // Both sides are sorted, so i never goes back. Additions arrive in natural order, not the
  // argument's: 5, 2 given {9, 5, 1} becomes 5, 2, 1, 9.
  for (const T& b : ajouts) {
    while (i < existants.size() && ComparerNaturel(existants[i], b) < 0) ++i;
    if (i == existants.size() || !(existants[i] == b)) Append(b);
  }
}

template <class T>
int32_t TypeListe<T>::IndexOf(const T& AElement, int32_t ADebut) const {
  const T* items = FItems.Donnees();
  for (int32_t i = NormaliserPosition(ADebut, FCount); i < FCount; ++i) {
    if (items[i] == AElement) return i;
  }
  // The extra one keeps the answer negative even for an empty list, which gives -1.
  return -(FCount + 1);
}

template <class T>
int32_t TypeListe<T>::LastIndexOf(const T& AElement, int32_t AApresFin) const {
  const T* items = FItems.Donnees();
  // The bound is exclusive: 4 starts at position 3, and the default 0 starts at the last element.
  for (int32_t i = NormaliserFin(AApresFin, FCount) - 1; i >= 0; --i) {
    if (items[i] == AElement) return i;
  }
  return -(FCount + 1);
}

template <class T>
bool TypeListe<T>::IsEqual(std::span<const T> AListe) const {
  return static_cast<size_t>(FCount) == AListe.size() &&
         std::equal(AListe.begin(), AListe.end(), FItems.Donnees());
}

// Quicksort with Hoare partitioning around the middle element, followed where
// it moves. Recursing into the smaller part keeps the depth logarithmic; the
// parts are disjoint, so the result is the same as with any order of work.
template <class E, class Comparer>
void TriRapideHoare(E* AItems, int32_t ALo, int32_t AHi, Comparer& AComp) {
  // Both bounds are inclusive. From 3, 1, 2 the pivot 1 is swapped to the front, then the
  // remaining 3, 2 are swapped.
  while (ALo < AHi) {
    int32_t i = ALo;
    int32_t j = AHi;
    int32_t pivot = ALo + (AHi - ALo) / 2;
    // The scans test no bounds and stop only on the comparison, so AComp must be a consistent
    // order that answers 0 for an element against itself.
    do {
      while (AComp(AItems[i], AItems[pivot]) < 0) ++i;
      while (AComp(AItems[j], AItems[pivot]) > 0) --j;
      if (i <= j) {
        if (i != j) {
          std::swap(AItems[i], AItems[j]);
          if (pivot == i) {
            pivot = j;
          } else if (pivot == j) {
            pivot = i;
          }
        }
        ++i;
        --j;
      }
    } while (i <= j);
    if (j - ALo < AHi - i) {
      if (ALo < j) TriRapideHoare(AItems, ALo, j, AComp);
      ALo = i;
    } else {
      if (i < AHi) TriRapideHoare(AItems, i, AHi, AComp);
      AHi = j;
    }
  }
}

template <class T>
void TypeListe<T>::SortInPlace(const TypeMethodeComparaisonListe& AComp) {
  // A list this short is left as it is, without detaching shared storage.
  if (FCount <= 1) return;
  T* items = FItems.DonneesUniques();
  if (AComp) {
    TriRapideHoare(items, 0, FCount - 1, AComp);
  } else {
    auto naturel = [](const T& x, const T& y) { return ComparerNaturel(x, y); };
    TriRapideHoare(items, 0, FCount - 1, naturel);
  }
}

template <class T>
std::vector<int32_t> TypeListe<T>::GetSort(const TypeMethodeComparaisonListe& AComp) const {
  std::vector<int32_t> positions(FCount);
  for (int32_t i = 0; i < FCount; ++i) positions[i] = i;
  if (FCount <= 1) return positions;
  const T* items = FItems.Donnees();
  auto parPosition = [&](int32_t x, int32_t y) {
    return AComp ? AComp(items[x], items[y]) : ComparerNaturel(items[x], items[y]);
  };
  // Only positions are swapped, so the list is untouched: 30, 10, 20 gives 1, 2, 0, which
  // ApplyIndex turns into 10, 20, 30.
  TriRapideHoare(positions.data(), 0, FCount - 1, parPosition);
  return positions;
}

template <class T>
void TypeListe<T>::ApplyIndex(std::span<const int32_t> AIndex) {
  TypeListe nouvelle;
  const T* items = FItems.Donnees();
  // Positions are used as given and set the new length: a, b, c with {2, 0} becomes c, a.
  for (const int32_t position : AIndex) nouvelle.Append(items[position]);
  *this = std::move(nouvelle);
}

template <class T>
const T& TypeListe<T>::GetValChecked(int32_t AIndice) const {
  AIndice = NormaliserPosition(AIndice, FCount);
  // Tested after conversion: in a list of 5, -5 is position 0, while -6 and 5 both raise.
  if (AIndice < 0 || AIndice >= FCount) LeverErreurIntervalle();
  return FItems.Donnees()[AIndice];
}

template <class T>
void TypeListe<T>::Grow(int32_t ALength) {
  FItems.Redimensionner(ALength);
  // Shrinking drops the elements beyond the new length: 10 elements with Grow(4) keep the first 4,
  // and zero or less leaves an empty list without storage.
  if (FCount > ALength) FCount = ALength < 0 ? 0 : ALength;
}

template <class T>
std::vector<T> TypeListe<T>::Items() const {
  const T* items = FItems.Donnees();
  return std::vector<T>(items, items + FCount);
}

}  // namespace calvane
