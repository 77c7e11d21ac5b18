#pragma once

#include <cstdint>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/collections/ListeCardinal.h"
#include "foundation/collections/ListeTypee.h"
#include "foundation/texte/Utf16.h"

namespace calvane {

// Natural order of a mapping's keys and values: -1, 0 or 1.
template <class T>
struct TOrdreMapping {
  static int32_t Comparer(const T& AValeur1, const T& AValeur2) {
    return AValeur1 < AValeur2 ? -1 : (AValeur2 < AValeur1 ? 1 : 0);
  }
};
// Lists: the shorter first, then element by element.
template <class T>
struct TOrdreMapping<TypeListe<T>> {
  static int32_t Comparer(const TypeListe<T>& AValeur1, const TypeListe<T>& AValeur2) {
    if (AValeur1.Count() != AValeur2.Count()) return AValeur1.Count() < AValeur2.Count() ? -1 : 1;
    for (int32_t i = 0; i < AValeur1.Count(); ++i)
      if (int32_t c = TOrdreMapping<T>::Comparer(AValeur1.GetVal(i), AValeur2.GetVal(i))) return c;
    return 0;
  }
};
// Texts: by UTF-16 code units, case-sensitive.
template <>
struct TOrdreMapping<std::string> {
  static int32_t Comparer(const std::string& AValeur1, const std::string& AValeur2) {
    const int32_t c = ComparerUtf16(AValeur1, AValeur2);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
};
template <>
struct TOrdreMapping<TypeEnsembleCardinal> {
  static int32_t Comparer(const TypeEnsembleCardinal& AValeur1,
                          const TypeEnsembleCardinal& AValeur2) {
    const auto ea = AValeur1._ItemsByRef(), eb = AValeur2._ItemsByRef();
    if (ea.size() != eb.size()) return ea.size() < eb.size() ? -1 : 1;
    for (size_t i = 0; i < ea.size(); ++i)
      if (ea[i] != eb[i]) return ea[i] < eb[i] ? -1 : 1;
    return 0;
  }
};

template <class K, class V>
struct TAssocMapping {
  K Clef{};
  V Valeur{};
};

// Enumerates a mapping as it was when the enumeration began: it shares the
// entries and the index, and the mapping copies them before any change.
template <class K, class V, bool ParClef>
class TIterateurMappingDe {
 public:
  using TypeCourant = std::conditional_t<ParClef, K, V>;

  TIterateurMappingDe(TStockagePartage<TAssocMapping<K, V>> AAssocs,
                      TStockagePartage<int32_t> AIndex, int32_t ANombre, bool AInverse)
      : FAssocs(std::move(AAssocs)),
        FIndex(std::move(AIndex)),
        FIndexCourant(AInverse ? ANombre : -1),
        FLimIndex(AInverse ? 0 : ANombre - 1),
        FReverse(AInverse) {}

  bool MoveNext() {
    if (FIndexCourant == FLimIndex) return false;
    FIndexCourant += FReverse ? -1 : 1;
    return true;
  }
  const TypeCourant& GetCurrent() const {
    const TAssocMapping<K, V>& assoc = FAssocs.Donnees()[FIndex.Donnees()[FIndexCourant]];
    if constexpr (ParClef)
      return assoc.Clef;
    else
      return assoc.Valeur;
  }

  // Range-for over what remains.
  struct iterator {
    TIterateurMappingDe* FIterateur;
    bool FFini;
    const TypeCourant& operator*() const { return FIterateur->GetCurrent(); }
    iterator& operator++() {
      FFini = !FIterateur->MoveNext();
      return *this;
    }
    bool operator==(const iterator& AAutre) const { return FFini == AAutre.FFini; }
  };
  iterator begin() { return {this, !MoveNext()}; }
  iterator end() { return {this, true}; }

 private:
  TStockagePartage<TAssocMapping<K, V>> FAssocs;
  TStockagePartage<int32_t> FIndex;
  int32_t FIndexCourant;
  int32_t FLimIndex;
  bool FReverse;
};

// A value-type dictionary sorted by key, with an optional index by value then
// key (the inverse lookup) and slots reused after deletions. Its arrays are
// shared between copies and copied before any change, so a copy is a cheap
// snapshot and a running enumeration sees the mapping as it was.
template <class K, class V>
class TMapping {
 public:
  using TIterateurMappingClef = TIterateurMappingDe<K, V, true>;
  using TIterateurMappingValeur = TIterateurMappingDe<K, V, false>;

  void Init(bool AAvecLookupInverse) {
    FAvecLookupInverse = AAvecLookupInverse;
    Clear();
  }
  // The arrays keep their storage.
  void Clear() {
    FNbAssocs = 0;
    FNbAssocsIndexees = 0;
  }
  int32_t Count() const { return FNbAssocsIndexees; }
  int32_t NombreSlots() const { return FNbAssocs; }
  bool LookupInverse() const { return FAvecLookupInverse; }
  // Room reserved in the slots and in the key index; both grow by ten.
  int32_t CapaciteSlots() const { return FAssocs.Longueur(); }
  int32_t CapaciteIndexParCle() const { return FIndexParCle.Longueur(); }

  void SetValue(const K& AClef, const V& AValeur) {
    int32_t position = 0;
    if (!ChercherClef(AClef, position)) {
      int32_t slot;
      if (FNbAssocs > FNbAssocsIndexees) {
        slot = FTrous.Donnees()[FNbAssocs - FNbAssocsIndexees - 1];  // the last freed
      } else {
        slot = FNbAssocs++;
        if (slot >= FAssocs.Longueur()) FAssocs.Redimensionner(FAssocs.Longueur() + 10);
      }
      TAssocMapping<K, V>& assoc = FAssocs.DonneesUniques()[slot];
      assoc.Clef = AClef;
      assoc.Valeur = AValeur;
      Inserer(FIndexParCle, position, slot);
      if (FAvecLookupInverse) Inserer(FIndexParValeur, PositionValeur(AClef, AValeur), slot);
      ++FNbAssocsIndexees;
      return;
    }
    const int32_t slot = FIndexParCle.Donnees()[position];
    if (FAvecLookupInverse) {
      Retirer(FIndexParValeur, PositionSlotValeur(slot), FNbAssocsIndexees);
      --FNbAssocsIndexees;
      const int32_t nouvelle = PositionValeur(AClef, AValeur);
      ++FNbAssocsIndexees;
      InsererA(FIndexParValeur, nouvelle, slot, FNbAssocsIndexees - 1);
    }
    FAssocs.DonneesUniques()[slot].Valeur = AValeur;
  }

  // The empty value of V when the key is absent.
  V GetValue(const K& AClef) const {
    V valeur{};
    TryGetValue(AClef, valeur);
    return valeur;
  }
  bool TryGetValue(const K& AClef, V& AValeur) const {
    int32_t position = 0;
    if (!ChercherClef(AClef, position)) return false;
    AValeur = FAssocs.Donnees()[FIndexParCle.Donnees()[position]].Valeur;
    return true;
  }

  bool HasKey(const K& AClef) const {
    int32_t position = 0;
    return ChercherClef(AClef, position);
  }
  // The key at a position of the key order, or of the value order when
  // AParValeur and the inverse lookup is kept; out of 0..Count()-1 raises ERangeError.
  K KeyOfIndex(int32_t APosition, bool AParValeur = false) const {
    if (APosition < 0 || APosition >= FNbAssocsIndexees) LeverErreurIntervalle();
    return FAssocs.Donnees()[Index(AParValeur).Donnees()[APosition]].Clef;
  }

  void DelKey(const K& AClef) {
    int32_t position = 0;
    if (!ChercherClef(AClef, position)) return;
    const int32_t slot = FIndexParCle.Donnees()[position];
    if (FAvecLookupInverse) {
      Retirer(FIndexParValeur, PositionSlotValeur(slot), FNbAssocsIndexees);
    }
    Retirer(FIndexParCle, position, FNbAssocsIndexees);
    --FNbAssocsIndexees;
    FAssocs.DonneesUniques()[slot].Valeur = V{};
    const int32_t trous = FNbAssocs - FNbAssocsIndexees;
    if (trous > FTrous.Longueur()) FTrous.Redimensionner(FTrous.Longueur() + 10);
    FTrous.DonneesUniques()[trous - 1] = slot;
  }

  // An independent copy of AAutre.
  void Assign(const TMapping& AAutre) {
    FAvecLookupInverse = AAutre.FAvecLookupInverse;
    Clear();
    *this = AAutre;
    FAssocs.DonneesUniques();
    FTrous.DonneesUniques();
    FIndexParCle.DonneesUniques();
    FIndexParValeur.DonneesUniques();
  }

  // In key order, or in value order when AParValeur and the inverse lookup is
  // kept; backwards when AInverse.
  TIterateurMappingClef Keys(bool AParValeur = false, bool AInverse = false) const {
    return TIterateurMappingClef(FAssocs, Index(AParValeur), FNbAssocsIndexees, AInverse);
  }
  TIterateurMappingValeur Values(bool AParValeur = false, bool AInverse = false) const {
    return TIterateurMappingValeur(FAssocs, Index(AParValeur), FNbAssocsIndexees, AInverse);
  }

  // Sets of cardinals as values: adds the element to the key's set.
  void AddTo(const K& AClef, uint32_t AElement) requires std::is_same_v<V, TypeEnsembleCardinal> {
    V ensemble = GetValue(AClef);
    ensemble.Add(AElement);
    SetValue(AClef, ensemble);
  }

 private:
  const TStockagePartage<int32_t>& Index(bool AParValeur) const {
    return AParValeur && FAvecLookupInverse ? FIndexParValeur : FIndexParCle;
  }
  bool ChercherClef(const K& AClef, int32_t& APosition) const {
    int32_t bas = 0, haut = FNbAssocsIndexees - 1;
    while (bas <= haut) {
      const int32_t milieu = bas + (haut - bas) / 2;
      const int32_t c =
          TOrdreMapping<K>::Comparer(FAssocs.Donnees()[FIndexParCle.Donnees()[milieu]].Clef, AClef);
      if (c == 0) {
        APosition = milieu;
        return true;
      }
      if (c < 0)
        bas = milieu + 1;
      else
        haut = milieu - 1;
    }
    APosition = bas;
    return false;
  }
  // The place of (value, key) in the value index.
  int32_t PositionValeur(const K& AClef, const V& AValeur) const {
    int32_t bas = 0, haut = FNbAssocsIndexees - 1;
    while (bas <= haut) {
      const int32_t milieu = bas + (haut - bas) / 2;
      const TAssocMapping<K, V>& assoc = FAssocs.Donnees()[FIndexParValeur.Donnees()[milieu]];
      int32_t c = TOrdreMapping<V>::Comparer(assoc.Valeur, AValeur);
      if (c == 0) c = TOrdreMapping<K>::Comparer(assoc.Clef, AClef);
      if (c == 0) return milieu;
      if (c < 0)
        bas = milieu + 1;
      else
        haut = milieu - 1;
    }
    return bas;
  }
  // Where the value index holds a slot: found by value then key, or, for
  // values without an order (week sets), by walking the index.
  int32_t PositionSlotValeur(int32_t ASlot) const {
    const TAssocMapping<K, V>& assoc = FAssocs.Donnees()[ASlot];
    const int32_t position = PositionValeur(assoc.Clef, assoc.Valeur);
    const int32_t* index = FIndexParValeur.Donnees();
    if (position < FNbAssocsIndexees && index[position] == ASlot) return position;
    for (int32_t i = 0; i < FNbAssocsIndexees; ++i)
      if (index[i] == ASlot) return i;
    return position;
  }
  void Inserer(TStockagePartage<int32_t>& AIndex, int32_t APosition, int32_t ASlot) {
    InsererA(AIndex, APosition, ASlot, FNbAssocsIndexees);
  }
  static void InsererA(TStockagePartage<int32_t>& AIndex, int32_t APosition, int32_t ASlot,
                       int32_t ANombre) {
    if (ANombre >= AIndex.Longueur()) AIndex.Redimensionner(AIndex.Longueur() + 10);
    int32_t* index = AIndex.DonneesUniques();
    for (int32_t i = ANombre; i > APosition; --i) index[i] = index[i - 1];
    index[APosition] = ASlot;
  }
  static void Retirer(TStockagePartage<int32_t>& AIndex, int32_t APosition, int32_t ANombre) {
    int32_t* index = AIndex.DonneesUniques();
    for (int32_t i = APosition; i + 1 < ANombre; ++i) index[i] = index[i + 1];
  }

  TStockagePartage<TAssocMapping<K, V>> FAssocs;
  TStockagePartage<int32_t> FTrous;
  TStockagePartage<int32_t> FIndexParCle;
  TStockagePartage<int32_t> FIndexParValeur;
  int32_t FNbAssocs = 0;
  int32_t FNbAssocsIndexees = 0;
  bool FAvecLookupInverse = false;
};

}  // namespace calvane
