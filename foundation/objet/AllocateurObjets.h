#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace calvane {

// Hands out fixed-size elements from blocks, with recycling, so that elements
// created and deleted often do not each go to the general allocator. Each new
// block holds half as many elements again as the previous one, plus one.
// Main thread only.
class TAllocateurParBloc {
 public:
  // AAlignement: what the elements need (a power of two, at most that of any fundamental type);
  // an element takes its size rounded up to it, and to a pointer's, which a recycled one holds.
  TAllocateurParBloc(size_t ATailleElement, int32_t ANombrePremierBloc,
                     size_t AAlignement = alignof(std::max_align_t));
  ~TAllocateurParBloc();
  TAllocateurParBloc(const TAllocateurParBloc&) = delete;
  TAllocateurParBloc& operator=(const TAllocateurParBloc&) = delete;

  // The memory of one element, at the alignment given to the constructor.
  void* Allouer();
  void Liberer(void* AElement);
  // ANombre elements are coming: the next blocks, when needed, hold just what they need
  // beyond the room left (in blocks of 32 KB at most), instead of the next sizes of the growth.
  void Prevoir(int32_t ANombre);
  // Frees every block, newest first; the next block is as large as the first one was.
  void Clear();

  // Grows the elements by `octets` and answers their previous size, where the
  // added bytes start. Only before the first allocation.
  size_t AjouterTaille(size_t AOctets);

  // Appends a word that holds this allocator while an element is in use, and
  // zero once it is given back.
  void AjouterMotProprietaire();
  static TAllocateurParBloc* Proprietaire(const void* AElement, size_t AOffsetProprietaire);
  size_t OffsetProprietaire() const { return FOffsetOwner; }

  size_t TailleElement() const { return FTailleBloc; }
  int32_t NbElemsAlloues() const { return FNbElemsAlloues; }
  int32_t NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }

  // Visits the used part of every block, newest block first: each element that
  // was ever handed out, in use or recycled.
  template <class F>
  void PourChaqueElement(F&& AAction) {
    for (size_t i = FBlocs.size(); i-- > 0;) {
      const TBloc& bloc = FBlocs[i];
      std::byte* fin = i + 1 == FBlocs.size()
                           ? FAddrElementLibre
                           : bloc.PremierElement + bloc.NombreElements * FTailleBloc;
      for (std::byte* e = bloc.PremierElement; e < fin; e += FTailleBloc)
        AAction(static_cast<void*>(e));
    }
  }

 private:
  // A block holds its elements alone: a header inside it took a block of 32 or 64 KB of
  // elements to the general allocator's next size, a quarter larger.
  struct TBloc {
    std::byte* PremierElement;
    size_t NombreElements;
  };
  struct TElementRecycle {
    TElementRecycle* Suivant;
  };

  void NouveauBloc();

  size_t Arrondir(size_t ATaille) const {
    return (ATaille + FAlignement - 1) / FAlignement * FAlignement;
  }

  std::vector<TBloc> FBlocs;  // oldest first
  int32_t FNbElemsAlloues = 0;
  size_t FAlignement;
  size_t FTailleBloc;
  size_t FOffsetOwner = 0;  // 0: no owner word
  int32_t FNombrePremierBloc;
  int32_t FNbElementsProchaineAlloc;
  size_t FNbElementsPrevus = 0;  // 0: the growth gives the next block's size
  size_t FNbElemsAvantNouvelleAlloc = 0;
  TElementRecycle* FAddrRecyclage = nullptr;
  std::byte* FAddrElementLibre = nullptr;
};

// Objects of class T placed in blocks. When T has a destructor to run, each
// element carries an owner word, set while the object lives, so that
// DetruireTousLesObjets finds the live ones.
template <class T>
class TAllocateurRawObjects {
 public:
  explicit TAllocateurRawObjects(bool ADestructeurNecessaire, int32_t ANombrePremierBloc)
      : FAllocateur(sizeof(T), ANombrePremierBloc),
        FDestructeurNecessaire(ADestructeurNecessaire || !std::is_trivially_destructible_v<T>) {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    if (FDestructeurNecessaire) FAllocateur.AjouterMotProprietaire();
  }
  ~TAllocateurRawObjects() { Clear(); }

  template <class... A>
  T* AllouerObjet(A&&... AArgs) {
    void* memoire = FAllocateur.Allouer();
    try {
      return ::new (memoire) T(std::forward<A>(AArgs)...);
    } catch (...) {
      FAllocateur.Liberer(memoire);
      throw;
    }
  }

  // Runs the destructor and gives the element back, unless the destructor
  // already gave it back itself.
  void DetruireObjet(T* AObjet) {
    if (!AObjet) return;
    AObjet->~T();
    if (!FDestructeurNecessaire || EnService(AObjet)) FAllocateur.Liberer(AObjet);
  }

  void DetruireTousLesObjets() {
    if (!FDestructeurNecessaire) return;
    FAllocateur.PourChaqueElement([this](void* AElement) {
      if (EnService(AElement)) DetruireObjet(static_cast<T*>(AElement));
    });
  }

  void Clear() {
    if (FAllocateur.NbElemsAlloues() > 0) DetruireTousLesObjets();
    FAllocateur.Clear();
  }

  TAllocateurParBloc& Allocateur() { return FAllocateur; }

 private:
  bool EnService(const void* AElement) const {
    return TAllocateurParBloc::Proprietaire(AElement, FAllocateur.OffsetProprietaire()) != nullptr;
  }

  TAllocateurParBloc FAllocateur;
  bool FDestructeurNecessaire;
};

}  // namespace calvane
