#pragma once

// Pointers found by a 64-bit hash of their key in one flat array (open addressing, at most three
// quarters full): a look-up reads one or two neighbouring places where a node-based map read a
// bucket, a node and the node's key, each elsewhere in memory. The keys are the caller's: a place
// holds the key's hash and the value, and the caller's predicate tells the value of the key it
// looks for from another of the same hash (a key that is its own hash, as an address, needs none).
// Values are never null. Not synchronised.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace calvane {

template <class T>
class TPlacesHachees {
 public:
  // The value under AHachage that AEgal(value) accepts; null when none.
  template <class Egal>
  T* Trouver(uint64_t AHachage, Egal&& AEgal) const {
    if (FPlaces.empty()) return nullptr;
    for (size_t i = Premiere(AHachage);; i = (i + 1) & (FPlaces.size() - 1)) {
      const TPlace& place = FPlaces[i];
      if (!place.Valeur) return nullptr;
      if (place.Hachage == AHachage && AEgal(*place.Valeur)) return place.Valeur;
    }
  }

  // AValeur under AHachage, in the place of the value that AEgal accepts there if any.
  template <class Egal>
  void Placer(uint64_t AHachage, T* AValeur, Egal&& AEgal) {
    if (4 * (FNombre + 1) > 3 * FPlaces.size()) Agrandir();
    if (Mettre(AHachage, AValeur, AEgal)) ++FNombre;
  }

  // For a key that is its own hash (an address).
  T* Trouver(uint64_t ACle) const {
    return Trouver(ACle, [](const T&) { return true; });
  }
  void Placer(uint64_t ACle, T* AValeur) {
    Placer(ACle, AValeur, [](const T&) { return true; });
  }

  size_t Nombre() const { return FNombre; }

  void Vider() {
    FPlaces.clear();
    FNombre = 0;
    FDecalage = 64;
  }

 private:
  struct TPlace {
    uint64_t Hachage = 0;
    T* Valeur = nullptr;
  };

  // The hash's top bits after a multiplication by the golden ratio: an address's low bits are
  // the same for every object of a size class, and a name's hash may be weak in some bits.
  size_t Premiere(uint64_t AHachage) const {
    return static_cast<size_t>((AHachage * 0x9E3779B97F4A7C15ull) >> FDecalage);
  }

  // True when the value took a free place, false when it replaced one.
  template <class Egal>
  bool Mettre(uint64_t AHachage, T* AValeur, Egal& AEgal) {
    for (size_t i = Premiere(AHachage);; i = (i + 1) & (FPlaces.size() - 1)) {
      TPlace& place = FPlaces[i];
      if (!place.Valeur) {
        place = {AHachage, AValeur};
        return true;
      }
      if (place.Hachage == AHachage && AEgal(*place.Valeur)) {
        place.Valeur = AValeur;
        return false;
      }
    }
  }

  void Agrandir() {
    std::vector<TPlace> anciennes = std::move(FPlaces);
    const size_t taille = anciennes.empty() ? 16 : 2 * anciennes.size();
    FPlaces.assign(taille, TPlace{});
    FDecalage = 64 - std::countr_zero(taille);
    // Every key is held once: a moved value never meets its own key.
    const auto jamais = [](const T&) { return false; };
    for (const TPlace& place : anciennes)
      if (place.Valeur) Mettre(place.Hachage, place.Valeur, jamais);
  }

  std::vector<TPlace> FPlaces;
  size_t FNombre = 0;
  int FDecalage = 64;
};

}  // namespace calvane
