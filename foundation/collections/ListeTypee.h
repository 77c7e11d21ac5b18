#pragma once

// Growable list records with value semantics, one design for several element
// types (TypeListeCardinal, TypeListeInteger, TypeListeObjet, TypeListeString).
//
// Copying a list shares its storage block; every write first makes the block
// private, so a copy is a snapshot. Positions may be negative (counted from the
// end); searches answer −(Count + 1) when nothing is found. Positions are
// trusted, except by GetValChecked. Not thread-safe.
//
// The member definitions live in ListeTypeeImpl.h and are instantiated once per
// element type by the unit of that type.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace calvane {

// Capacity after growth of a full storage holding ACount elements.
inline int32_t CapaciteApresCroissance(int32_t ACount) {
  return ACount < 8 ? 8 : ACount + ACount / 2;
}

// A negative position counts from the end.
inline int32_t NormaliserPosition(int32_t APos, int32_t ACount) {
  return APos < 0 ? ACount + APos : APos;
}

// The end bound of a range: negative counts from the end, 0 means the end.
inline int32_t NormaliserFin(int32_t APos, int32_t ACount) {
  return APos <= 0 ? ACount + APos : APos;
}

// Raises ERangeError with the standard range-check message.
[[noreturn]] void LeverErreurIntervalle();

// Reference-counted storage block shared between list records and their
// iterators. Its length is the capacity; every slot holds a value (slack is
// value-initialised). Counts are not atomic: blocks stay on one thread.
template <class T>
class TStockagePartage {
 public:
  TStockagePartage() = default;
  TStockagePartage(const TStockagePartage& AAutre) : FBloc(AAutre.FBloc) {
    if (FBloc) ++FBloc->FReferences;
  }
  TStockagePartage(TStockagePartage&& AAutre) noexcept : FBloc(AAutre.FBloc) {
    AAutre.FBloc = nullptr;
  }
  TStockagePartage& operator=(TStockagePartage AAutre) noexcept {
    std::swap(FBloc, AAutre.FBloc);
    return *this;
  }
  ~TStockagePartage() { Liberer(); }

  int32_t Longueur() const { return FBloc ? static_cast<int32_t>(FBloc->FItems.size()) : 0; }
  const T* Donnees() const { return FBloc ? FBloc->FItems.data() : nullptr; }
  bool Partage() const { return FBloc && FBloc->FReferences > 1; }

  // The writable slots; the block is made private first.
  T* DonneesUniques() {
    if (Partage()) {
      Bloc* copie = new Bloc{1, FBloc->FItems};
      Liberer();
      FBloc = copie;
    }
    return FBloc ? FBloc->FItems.data() : nullptr;
  }

  // Private block of ALongueur slots keeping the first ones; new slots are empty.
  void Redimensionner(int32_t ALongueur) {
    if (ALongueur <= 0) {
      Liberer();
      return;
    }
    if (FBloc == nullptr) {
      FBloc = new Bloc{1, std::vector<T>(ALongueur)};
    } else if (Partage()) {
      const size_t longueur = static_cast<size_t>(ALongueur);
      const size_t garde = longueur < FBloc->FItems.size() ? longueur : FBloc->FItems.size();
      Bloc* copie =
          new Bloc{1, std::vector<T>(FBloc->FItems.begin(), FBloc->FItems.begin() + garde)};
      copie->FItems.resize(ALongueur);
      Liberer();
      FBloc = copie;
    } else {
      FBloc->FItems.resize(ALongueur);
    }
  }

  void Liberer() {
    if (FBloc && --FBloc->FReferences == 0) Detruire(FBloc);
    FBloc = nullptr;
  }

 private:
  struct Bloc {
    int32_t FReferences;
    std::vector<T> FItems;
  };

  // Out of line: where two holders of one block are released in turn (an
  // iteration's cursors), an optimiser that sees the delete cannot tell that
  // the first release left the block counted, and takes the second for a use
  // after free.
  [[gnu::noinline]] static void Detruire(Bloc* ABloc) { delete ABloc; }
  Bloc* FBloc = nullptr;
};

// Cursor of the iterations; it holds its own reference to the storage, so a
// list written during an iteration takes a private copy and the iteration goes
// on over the snapshot. End cursors hold no storage.
template <class T, bool AInverse>
class TCurseurListe {
 public:
  using iterator_category = std::input_iterator_tag;
  using value_type = T;
  using difference_type = std::ptrdiff_t;
  using pointer = const T*;
  using reference = const T&;
  TCurseurListe() = default;
  TCurseurListe(const TStockagePartage<T>& AItems, int32_t AIndex)
      : FItems(AItems), FIndex(AIndex) {}
  explicit TCurseurListe(int32_t AIndex) : FIndex(AIndex) {}
  const T& operator*() const { return FItems.Donnees()[AInverse ? FIndex - 1 : FIndex]; }
  TCurseurListe& operator++() {
    FIndex += AInverse ? -1 : 1;
    return *this;
  }
  void operator++(int) { ++*this; }
  bool operator==(const TCurseurListe& AAutre) const { return FIndex == AAutre.FIndex; }

 private:
  TStockagePartage<T> FItems;
  int32_t FIndex = 0;
};

// Forward iteration over the snapshot taken when it was made.
template <class T>
class TIterateurFwdListe {
 public:
  using iterator = TCurseurListe<T, false>;
  TIterateurFwdListe(const TStockagePartage<T>& AItems, int32_t ACount)
      : FItems(AItems), FLimIndex(ACount) {}
  iterator begin() const { return iterator(FItems, 0); }
  iterator end() const { return iterator(FLimIndex); }

 private:
  TStockagePartage<T> FItems;
  int32_t FLimIndex;
};

// Backward iteration over the snapshot taken when it was made.
template <class T>
class TIterateurRevListe {
 public:
  using iterator = TCurseurListe<T, true>;
  TIterateurRevListe(const TStockagePartage<T>& AItems, int32_t ACount)
      : FItems(AItems), FIndexCourant(ACount) {}
  iterator begin() const { return iterator(FItems, FIndexCourant); }
  iterator end() const { return iterator(0); }

 private:
  TStockagePartage<T> FItems;
  int32_t FIndexCourant;
};

template <class T>
class TypeListe {
 public:
  // Negative when AElement1 sorts before AElement2, 0 when equal, positive otherwise. An empty
  // method means the natural order of the element type.
  using TypeMethodeComparaisonListe =
      std::function<int32_t(const T& AElement1, const T& AElement2)>;
  using TIterateurFwd = TIterateurFwdListe<T>;
  using TIterateurRev = TIterateurRevListe<T>;

  int32_t Count() const { return FCount; }
  // Slots of the storage (its length).
  int32_t Capacite() const { return FItems.Longueur(); }

  void Init();
  void Clear() { FCount = 0; }

  void Append(const T& AElement);
  void Append(std::span<const T> AListe);
  void Append(std::initializer_list<T> AListe) { Append(std::span<const T>(AListe)); }
  void Append(const TypeListe& AListe);
  void Insert(int32_t APos, const T& AElement);
  void Insert(int32_t APos, std::span<const T> AListe);
  void Insert(int32_t APos, std::initializer_list<T> AListe) {
    Insert(APos, std::span<const T>(AListe));
  }
  void Insert(int32_t APos, const TypeListe& AListe);
  void MovePos(int32_t APos1, int32_t APos2);

  T Delete(int32_t APos);
  void Delete(int32_t ADebut, int32_t AApresFin);
  // AIndex must be ascending and without repeats.
  void Delete(std::span<const int32_t> AIndex);
  void Delete(std::initializer_list<int32_t> AIndex) { Delete(std::span<const int32_t>(AIndex)); }
  int32_t RemoveOnce(const T& AElement, bool AFromEnd = false);
  void RemoveEvery(std::span<const T> AListe, bool AFromEnd = false);
  void RemoveEvery(std::initializer_list<T> AListe, bool AFromEnd = false) {
    RemoveEvery(std::span<const T>(AListe), AFromEnd);
  }
  int32_t RemoveAll(const T& AElement);

  void Assign(std::span<const T> AListe);
  void Assign(std::initializer_list<T> AListe) { Assign(std::span<const T>(AListe)); }
  void Assign(const TypeListe& AListe);
  void SetItems(std::span<const T> ASource);
  void AddNoDup(std::span<const T> AListe);
  void AddNoDup(std::initializer_list<T> AListe) { AddNoDup(std::span<const T>(AListe)); }

  bool Contains(const T& AElement) const { return IndexOf(AElement, 0) >= 0; }
  bool Find(const T& AElement, int32_t& AIndex) const {
    AIndex = IndexOf(AElement, 0);
    return AIndex >= 0;
  }
  int32_t IndexOf(const T& AElement, int32_t ADebut = 0) const;
  int32_t LastIndexOf(const T& AElement, int32_t AApresFin = 0) const;
  bool IsEqual(std::span<const T> AListe) const;
  bool IsEqual(std::initializer_list<T> AListe) const {
    return IsEqual(std::span<const T>(AListe));
  }
  friend bool operator==(const TypeListe& A1, const TypeListe& A2) {
    return A1.IsEqual(A2._ItemsByRef());
  }
  friend TypeListe operator+(const TypeListe& A1, const TypeListe& A2) {
    TypeListe resultat = A1;
    resultat.Append(A2);
    return resultat;
  }

  // Not stable.
  void SortInPlace(const TypeMethodeComparaisonListe& AComp = {});
  // The positions 0..Count−1 permuted into the sorted order of their elements.
  std::vector<int32_t> GetSort(const TypeMethodeComparaisonListe& AComp = {}) const;
  void ApplyIndex(std::span<const int32_t> AIndex);
  void ApplyIndex(std::initializer_list<int32_t> AIndex) {
    ApplyIndex(std::span<const int32_t>(AIndex));
  }

  const T& GetVal(int32_t AIndice) const { return FItems.Donnees()[AIndice]; }
  const T& GetValChecked(int32_t AIndice) const;
  void Grow(int32_t ALength);
  std::vector<T> Items() const;
  // The elements in place, valid until the next change of the list.
  std::span<const T> _ItemsByRef() const { return {FItems.Donnees(), static_cast<size_t>(FCount)}; }

  TIterateurFwd GetEnumerator() const { return TIterateurFwd(FItems, FCount); }
  TIterateurRev Rev() const { return TIterateurRev(FItems, FCount); }
  typename TIterateurFwd::iterator begin() const { return {FItems, 0}; }
  typename TIterateurFwd::iterator end() const { return typename TIterateurFwd::iterator(FCount); }

 private:
  void OuvrirPlaces(int32_t APos, int32_t AN);
  void FermerPlaces(int32_t APos, int32_t AN);
  void InsererTableau(int32_t APos, std::span<const T> AListe);

  int32_t FCount = 0;
  TStockagePartage<T> FItems;
};

}  // namespace calvane
