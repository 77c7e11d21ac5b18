#pragma once

// The hash map of the timetable queries: open addressing with linear probing,
// a capacity that is 0 or a power of two, and a combining write (BinaryOp)
// that updates a value in place with one lookup.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "foundation/erreurs/ExceptionsArgument.h"

namespace calvane {

template <class K, class V, class THash = std::hash<K>, class TEgal = std::equal_to<K>>
class TDictionaryP {
 public:
  using TPaire = std::pair<K, V>;
  // Actions of the notifications.
  static constexpr int32_t kAjoute = 0;
  static constexpr int32_t kRetire = 1;

  // A negative capacity raises EArgumentOutOfRangeException.
  explicit TDictionaryP(int32_t ACapacite = 0, THash AHash = THash(), TEgal AEgal = TEgal())
      : FHash(std::move(AHash)), FEgal(std::move(AEgal)) {
    if (ACapacite < 0) throw EArgumentOutOfRangeException("Argument hors limites");
    int32_t capacite = 0;
    if (ACapacite > 0)
      for (capacite = 4; capacite < ACapacite; capacite *= 2) {
      }
    Redimensionner(capacite);
  }
  ~TDictionaryP() { Clear(); }
  TDictionaryP(const TDictionaryP&) = delete;
  TDictionaryP& operator=(const TDictionaryP&) = delete;

  std::function<void(const K&, int32_t)> SurCle;
  std::function<void(const V&, int32_t)> SurValeur;

  int32_t Count() const { return FNombre; }
  int32_t Capacite() const { return static_cast<int32_t>(FCases.size()); }

  // Empties the map (capacity 0), then tells the handlers of every removed item.
  void Clear() {
    std::vector<TCase> anciennes;
    anciennes.swap(FCases);
    FNombre = 0;
    FSeuil = 0;
    for (const TCase& c : anciennes)
      if (c.Code >= 0) Notifier(c.Paire, kRetire);
  }

  bool TryGetValue(const K& ACle, V& AValeur) const {
    const int32_t i = Chercher(ACle, Code(ACle));
    if (i < 0 || FCases[static_cast<size_t>(i)].Code < 0) {
      AValeur = V{};
      return false;
    }
    AValeur = FCases[static_cast<size_t>(i)].Paire.second;
    return true;
  }

  // Absent key: inserted with AOp(zeroed value, AValeur); present: its value
  // becomes AOp(value, AValeur).
  template <class TOp>
  void BinaryOp(const K& ACle, TOp&& AOp, const V& AValeur) {
    if (FNombre >= FSeuil) Redimensionner(FCases.empty() ? 4 : Capacite() * 2);
    const int32_t code = Code(ACle);
    TCase& c = FCases[static_cast<size_t>(Chercher(ACle, code))];
    if (c.Code < 0) {
      c.Code = code;
      c.Paire = TPaire(ACle, AOp(V{}, AValeur));
      ++FNombre;
      Notifier(c.Paire, kAjoute);
      return;
    }
    V nouvelle = AOp(c.Paire.second, AValeur);
    if (SurValeur) SurValeur(c.Paire.second, kRetire);
    c.Paire.second = std::move(nouvelle);
    if (SurValeur) SurValeur(c.Paire.second, kAjoute);
  }

  // The items in slot order (not sorted).
  template <class F>
  void PourChaque(F&& AFonction) const {
    for (const TCase& c : FCases)
      if (c.Code >= 0) AFonction(c.Paire.first, c.Paire.second);
  }
  std::vector<TPaire> ToArray() const {
    std::vector<TPaire> paires;
    paires.reserve(static_cast<size_t>(FNombre));
    PourChaque([&](const K& ACle, const V& AValeur) { paires.emplace_back(ACle, AValeur); });
    return paires;
  }
  std::vector<K> Keys() const {
    std::vector<K> cles;
    PourChaque([&](const K& ACle, const V&) { cles.push_back(ACle); });
    return cles;
  }
  std::vector<V> Values() const {
    std::vector<V> valeurs;
    PourChaque([&](const K&, const V& AValeur) { valeurs.push_back(AValeur); });
    return valeurs;
  }

 private:
  struct TCase {
    int32_t Code = -1;  // -1: free
    TPaire Paire{};
  };

  int32_t Code(const K& ACle) const {
    return static_cast<int32_t>((static_cast<uint32_t>(FHash(ACle)) + 1u) & 0x7FFFFFFFu);
  }
  // The slot of the key, or the free slot where it would go; -1 without slots.
  int32_t Chercher(const K& ACle, int32_t ACode) const {
    if (FCases.empty()) return -1;
    const int32_t masque = Capacite() - 1;
    for (int32_t i = ACode & masque;; i = (i + 1) & masque) {
      const TCase& c = FCases[static_cast<size_t>(i)];
      if (c.Code < 0 || (c.Code == ACode && FEgal(c.Paire.first, ACle))) return i;
    }
  }
  void Redimensionner(int32_t ACapacite) {
    std::vector<TCase> anciennes(static_cast<size_t>(ACapacite));
    anciennes.swap(FCases);
    FSeuil = ACapacite / 2 + ACapacite / 4;
    for (TCase& c : anciennes)
      if (c.Code >= 0) FCases[static_cast<size_t>(Chercher(c.Paire.first, c.Code))] = std::move(c);
  }
  void Notifier(const TPaire& APaire, int32_t AAction) {
    if (SurCle) SurCle(APaire.first, AAction);
    if (SurValeur) SurValeur(APaire.second, AAction);
  }

  THash FHash;
  TEgal FEgal;
  std::vector<TCase> FCases;
  int32_t FNombre = 0;
  int32_t FSeuil = 0;
};

}  // namespace calvane
