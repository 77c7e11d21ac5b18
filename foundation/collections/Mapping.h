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
  static int32_t Comparer(const T& a, const T& b) { return a < b ? -1 : (b < a ? 1 : 0); }
};
// Lists: the shorter first, then element by element.
template <class T>
struct TOrdreMapping<TypeListe<T>> {
  static int32_t Comparer(const TypeListe<T>& a, const TypeListe<T>& b) {
    if (a.Count() != b.Count()) return a.Count() < b.Count() ? -1 : 1;
    for (int32_t i = 0; i < a.Count(); ++i)
      if (int32_t c = TOrdreMapping<T>::Comparer(a.GetVal(i), b.GetVal(i))) return c;
    return 0;
  }
};
// Texts: by UTF-16 code units, case-sensitive.
template <>
struct TOrdreMapping<std::string> {
  static int32_t Comparer(const std::string& a, const std::string& b) {
    const int32_t c = ComparerUtf16(a, b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
  }
};
template <>
struct TOrdreMapping<TypeEnsembleCardinal> {
  static int32_t Comparer(const TypeEnsembleCardinal& a, const TypeEnsembleCardinal& b) {
    const auto ea = a._ItemsByRef(), eb = b._ItemsByRef();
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
    bool operator==(const iterator& A) const { return FFini == A.FFini; }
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
    AvecLookupInverse = AAvecLookupInverse;
    Clear();
  }
  // The arrays keep their storage.
  void Clear() {
    NbAssocs = 0;
    NbAssocsIndexees = 0;
  }
  int32_t Count() const { return NbAssocsIndexees; }
  int32_t NombreSlots() const { return NbAssocs; }
  bool LookupInverse() const { return AvecLookupInverse; }

  void SetValue(const K& AClef, const V& AValeur) {
    int32_t position = 0;
    if (!ChercherClef(AClef, position)) {
      int32_t slot;
      if (NbAssocs > NbAssocsIndexees) {
        slot = Trous.Donnees()[NbAssocs - NbAssocsIndexees - 1];  // the last freed
      } else {
        slot = NbAssocs++;
        if (slot >= Assocs.Longueur()) Assocs.Redimensionner(Assocs.Longueur() + 10);
      }
      TAssocMapping<K, V>& assoc = Assocs.DonneesUniques()[slot];
      assoc.Clef = AClef;
      assoc.Valeur = AValeur;
      Inserer(IndexParCle, position, slot);
      if (AvecLookupInverse) Inserer(IndexParValeur, PositionValeur(AClef, AValeur), slot);
      ++NbAssocsIndexees;
      return;
    }
    const int32_t slot = IndexParCle.Donnees()[position];
    if (AvecLookupInverse) {
      Retirer(IndexParValeur, PositionSlotValeur(slot), NbAssocsIndexees);
      --NbAssocsIndexees;
      const int32_t nouvelle = PositionValeur(AClef, AValeur);
      ++NbAssocsIndexees;
      InsererA(IndexParValeur, nouvelle, slot, NbAssocsIndexees - 1);
    }
    Assocs.DonneesUniques()[slot].Valeur = AValeur;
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
    AValeur = Assocs.Donnees()[IndexParCle.Donnees()[position]].Valeur;
    return true;
  }

  bool HasKey(const K& AClef) const {
    int32_t position = 0;
    return ChercherClef(AClef, position);
  }
  // The key at a position of the key order, or of the value order when
  // AParValeur and the inverse lookup is kept; out of 0..Count()-1 raises ERangeError.
  K KeyOfIndex(int32_t APosition, bool AParValeur = false) const {
    if (APosition < 0 || APosition >= NbAssocsIndexees) LeverErreurIntervalle();
    return Assocs.Donnees()[Index(AParValeur).Donnees()[APosition]].Clef;
  }

  void DelKey(const K& AClef) {
    int32_t position = 0;
    if (!ChercherClef(AClef, position)) return;
    const int32_t slot = IndexParCle.Donnees()[position];
    if (AvecLookupInverse) {
      Retirer(IndexParValeur, PositionSlotValeur(slot), NbAssocsIndexees);
    }
    Retirer(IndexParCle, position, NbAssocsIndexees);
    --NbAssocsIndexees;
    Assocs.DonneesUniques()[slot].Valeur = V{};
    const int32_t trous = NbAssocs - NbAssocsIndexees;
    if (trous > Trous.Longueur()) Trous.Redimensionner(Trous.Longueur() + 10);
    Trous.DonneesUniques()[trous - 1] = slot;
  }

  // An independent copy of AAutre.
  void Assign(const TMapping& AAutre) {
    AvecLookupInverse = AAutre.AvecLookupInverse;
    Clear();
    *this = AAutre;
    Assocs.DonneesUniques();
    Trous.DonneesUniques();
    IndexParCle.DonneesUniques();
    IndexParValeur.DonneesUniques();
  }

  // In key order, or in value order when AParValeur and the inverse lookup is
  // kept; backwards when AInverse.
  TIterateurMappingClef Keys(bool AParValeur = false, bool AInverse = false) const {
    return TIterateurMappingClef(Assocs, Index(AParValeur), NbAssocsIndexees, AInverse);
  }
  TIterateurMappingValeur Values(bool AParValeur = false, bool AInverse = false) const {
    return TIterateurMappingValeur(Assocs, Index(AParValeur), NbAssocsIndexees, AInverse);
  }

  // Sets of cardinals as values: adds the element to the key's set.
  void AddTo(const K& AClef, uint32_t AElement) requires std::is_same_v<V, TypeEnsembleCardinal> {
    V ensemble = GetValue(AClef);
    ensemble.Add(AElement);
    SetValue(AClef, ensemble);
  }

 private:
  const TStockagePartage<int32_t>& Index(bool AParValeur) const {
    return AParValeur && AvecLookupInverse ? IndexParValeur : IndexParCle;
  }
  bool ChercherClef(const K& AClef, int32_t& APosition) const {
    int32_t bas = 0, haut = NbAssocsIndexees - 1;
    while (bas <= haut) {
      const int32_t milieu = bas + (haut - bas) / 2;
      const int32_t c =
          TOrdreMapping<K>::Comparer(Assocs.Donnees()[IndexParCle.Donnees()[milieu]].Clef, AClef);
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
    int32_t bas = 0, haut = NbAssocsIndexees - 1;
    while (bas <= haut) {
      const int32_t milieu = bas + (haut - bas) / 2;
      const TAssocMapping<K, V>& assoc = Assocs.Donnees()[IndexParValeur.Donnees()[milieu]];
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
    const TAssocMapping<K, V>& assoc = Assocs.Donnees()[ASlot];
    const int32_t position = PositionValeur(assoc.Clef, assoc.Valeur);
    const int32_t* index = IndexParValeur.Donnees();
    if (position < NbAssocsIndexees && index[position] == ASlot) return position;
    for (int32_t i = 0; i < NbAssocsIndexees; ++i)
      if (index[i] == ASlot) return i;
    return position;
  }
  void Inserer(TStockagePartage<int32_t>& AIndex, int32_t APosition, int32_t ASlot) {
    InsererA(AIndex, APosition, ASlot, NbAssocsIndexees);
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

  TStockagePartage<TAssocMapping<K, V>> Assocs;
  TStockagePartage<int32_t> Trous;
  TStockagePartage<int32_t> IndexParCle;
  TStockagePartage<int32_t> IndexParValeur;
  int32_t NbAssocs = 0;
  int32_t NbAssocsIndexees = 0;
  bool AvecLookupInverse = false;
};

}  // namespace calvane
