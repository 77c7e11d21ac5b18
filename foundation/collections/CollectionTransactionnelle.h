#pragma once

// Heap collections of raw values (at most 64 bits: cardinals, row pointers)
// with an optional undo journal. Between InitTrans and Commit or Rollback every
// change is journalled; Rollback undoes the innermost transaction's changes in
// reverse order; transactions nest. A Clear inside a transaction keeps the
// whole old block as one full backup, after which that transaction records
// nothing more. Outside transactions there is no journal and no extra cost.
//
// Positions are trusted (0 ≤ position ≤ Count for an insertion, < Count
// otherwise). Used by one thread at a time.

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

namespace calvane {

// What must be done to undo a change.
enum class TypeGenreRollback : uint8_t {
  opInsert = 0,   // undo of a deletion: insert the value back at the position
  opDel = 1,      // undo of an insertion: delete at the position
  opMove = 2,     // undo of a move: move from the destination back to the source
  opRestore = 3,  // full backup: the count and the whole block before a Clear
  opSet = 4,      // undo of an assignment: write the former value back
};

struct TypeOpRollback {
  TypeGenreRollback Genre;
  TypeOpRollback* Next;  // the entry below on the stack
  // Position; destination of a move; count of a full backup (−1 once released).
  int32_t Position;
  union {
    uint64_t Valeur;  // the value's bits; source of a move
    void* Bloc;       // saved block of a full backup
  };
};

struct TTransaction {
  TTransaction* Next;          // the enclosing transaction
  TypeOpRollback* PrevOp;      // top of the stack when this transaction began
  TypeOpRollback* FullBackup;  // this transaction's full backup, or null
};

// The stack of journal entries and of open transactions of one collection.
// Entries come from blocks of the journal's own and are recycled.
class TJournalRollback {
 public:
  TJournalRollback() = default;
  TJournalRollback(const TJournalRollback&) = delete;
  TJournalRollback& operator=(const TJournalRollback&) = delete;
  // Closes every open transaction, releasing full backups, and frees entries.
  ~TJournalRollback();

  void InitNewTrans();
  int32_t NbTrans() const { return FNbTrans; }
  int32_t NbBackups() const { return FNbBackups; }
  TTransaction* TransactionCourante() const { return FTransactionCourante; }
  TypeOpRollback* Op() const { return FOp; }
  // Whether changes are recorded: not once the innermost transaction holds a
  // full backup.
  bool Enregistre() const { return FTransactionCourante->FullBackup == nullptr; }

  void Enregistrer(TypeGenreRollback AGenre, int32_t APosition, uint64_t AValeur);
  // Makes the block (of ACount elements) the innermost transaction's backup.
  void Sauvegarder(int32_t ACount, void* ABloc);
  // Commit of a nested transaction: its backup passes to the enclosing one or
  // is released; its entries now belong to the enclosing one.
  void ValiderTransactionImbriquee();
  // Gives back, unreplayed, every entry above AOp.
  void AbandonnerJusqua(TypeOpRollback* AOp);
  // Takes the top entry off the stack; the caller replays it, then Rendre.
  TypeOpRollback* Depiler();
  // The saved block of a full backup is handed back to its collection.
  void RestaurationFaite(TypeOpRollback* AOp);
  void Rendre(TypeOpRollback* AOp);
  // Removes the innermost transaction record.
  void RetirerTransaction();

 private:
  TypeOpRollback* Allouer();
  void LibererBackup(TypeOpRollback* AOp);

  int32_t FNbBackups = 0;
  TypeOpRollback* FOp = nullptr;
  TTransaction* FTransactionCourante = nullptr;
  int32_t FNbTrans = 0;
  // Entry blocks, chained newest first; recycled entries; the next never-used
  // entry of the newest block.
  struct TBlocOps;
  TBlocOps* FDernierBloc = nullptr;
  TypeOpRollback* FRecyclage = nullptr;
  int32_t FLibresDansBloc = 0;
  int32_t FTailleProchainBloc = 3;
};

// Raised by Commit and Rollback when no transaction is open.
[[noreturn]] void LeverAucuneTransaction();

template <class T>
class TCollection_Transactionnelle {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(uint64_t),
                "elements are raw values of at most 64 bits");

 public:
  TCollection_Transactionnelle() = default;
  TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
  TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;
  // Open transactions are abandoned, not undone.
  virtual ~TCollection_Transactionnelle() {
    std::free(FItems);
    delete FJournal;
  }

  int32_t Count() const { return FCount; }
  int32_t Capacite() const { return FCapacity; }
  const TJournalRollback* Journal() const { return FJournal; }

  void InitTrans() {
    if (FJournal == nullptr) FJournal = new TJournalRollback;
    FJournal->InitNewTrans();
  }
  void Commit();
  void Rollback();

  void Clear();
  T Delete(int32_t APos);
  // Reallocates to ALength slots; elements cut off are journalled as deletions.
  void Grow(int32_t ALength);
  std::vector<T> Items() const { return std::vector<T>(FItems, FItems + FCount); }
  bool IsEqual(std::span<const T> AVals) const {
    return AVals.size() == static_cast<size_t>(FCount) &&
           (FCount == 0 || std::memcmp(AVals.data(), FItems, sizeof(T) * FCount) == 0);
  }
  T GetVal(int32_t AIndice) const { return FItems[AIndice]; }

 protected:
  void InsererA(int32_t APos, T AVal);
  void Deplacer(int32_t ASource, int32_t ADestination);
  T Remplacer(int32_t APos, T AVal);
  void Enregistrer(TypeGenreRollback AGenre, int32_t APosition, T AValeur) {
    if (FJournal && FJournal->Enregistre()) FJournal->Enregistrer(AGenre, APosition, Bits(AValeur));
  }
  void Reallouer(int32_t ACapacite);

  static uint64_t Bits(T AValeur) {
    uint64_t bits = 0;
    std::memcpy(&bits, &AValeur, sizeof(T));
    return bits;
  }
  static T Valeur(uint64_t ABits) {
    T valeur;
    std::memcpy(&valeur, &ABits, sizeof(T));
    return valeur;
  }

  int32_t FCount = 0;
  int32_t FCapacity = 0;
  T* FItems = nullptr;
  TJournalRollback* FJournal = nullptr;

 private:
  void Rejouer(const TypeOpRollback& AOp);
};

template <class T>
void TCollection_Transactionnelle<T>::Reallouer(int32_t ACapacite) {
  if (ACapacite <= 0) {
    std::free(FItems);
    FItems = nullptr;
    FCapacity = 0;
    return;
  }
  T* bloc = static_cast<T*>(std::realloc(FItems, sizeof(T) * ACapacite));
  if (bloc == nullptr) throw std::bad_alloc();
  if (ACapacite > FCapacity) std::memset(bloc + FCapacity, 0, sizeof(T) * (ACapacite - FCapacity));
  FItems = bloc;
  FCapacity = ACapacite;
}

template <class T>
void TCollection_Transactionnelle<T>::InsererA(int32_t APos, T AVal) {
  if (FItems == nullptr) {
    Reallouer(20);
  } else if (FCount == FCapacity) {
    Reallouer(FCount + FCount / 2 + 1);
  }
  std::memmove(FItems + APos + 1, FItems + APos, sizeof(T) * (FCount - APos));
  FItems[APos] = AVal;
  ++FCount;
  Enregistrer(TypeGenreRollback::opDel, APos, AVal);
}

template <class T>
T TCollection_Transactionnelle<T>::Delete(int32_t APos) {
  const T valeur = FItems[APos];
  if (APos < FCount - 1) {
    std::memmove(FItems + APos, FItems + APos + 1, sizeof(T) * (FCount - APos - 1));
    std::memset(static_cast<void*>(FItems + FCount - 1), 0, sizeof(T));
  }
  --FCount;
  Enregistrer(TypeGenreRollback::opInsert, APos, valeur);
  return valeur;
}

template <class T>
void TCollection_Transactionnelle<T>::Deplacer(int32_t ASource, int32_t ADestination) {
  if (ASource == ADestination) return;
  const T valeur = FItems[ASource];
  if (ASource < ADestination) {
    std::memmove(FItems + ASource, FItems + ASource + 1, sizeof(T) * (ADestination - ASource));
  } else {
    std::memmove(FItems + ADestination + 1, FItems + ADestination,
                 sizeof(T) * (ASource - ADestination));
  }
  FItems[ADestination] = valeur;
  if (FJournal && FJournal->Enregistre()) {
    FJournal->Enregistrer(TypeGenreRollback::opMove, ADestination, static_cast<uint32_t>(ASource));
  }
}

template <class T>
T TCollection_Transactionnelle<T>::Remplacer(int32_t APos, T AVal) {
  const T ancienne = FItems[APos];
  Enregistrer(TypeGenreRollback::opSet, APos, ancienne);
  FItems[APos] = AVal;
  return ancienne;
}

template <class T>
void TCollection_Transactionnelle<T>::Clear() {
  if (FJournal) {
    if (FJournal->Enregistre()) {
      FJournal->Sauvegarder(FCount, FItems);
    } else {
      std::free(FItems);
    }
    FItems = nullptr;
    FCapacity = 0;
  }
  FCount = 0;
}

template <class T>
void TCollection_Transactionnelle<T>::Grow(int32_t ALength) {
  if (ALength < 0) ALength = 0;
  // Cut elements must come back on rollback: earlier entries may designate them.
  while (FCount > ALength) Delete(FCount - 1);
  Reallouer(ALength);
}

template <class T>
void TCollection_Transactionnelle<T>::Commit() {
  if (FJournal == nullptr) LeverAucuneTransaction();
  if (FJournal->NbTrans() == 1) {
    delete FJournal;
    FJournal = nullptr;
  } else {
    FJournal->ValiderTransactionImbriquee();
  }
}

template <class T>
void TCollection_Transactionnelle<T>::Rollback() {
  if (FJournal == nullptr) LeverAucuneTransaction();
  // Detached, so that the replay is not journalled.
  TJournalRollback* journal = FJournal;
  FJournal = nullptr;
  TTransaction* transaction = journal->TransactionCourante();
  if (transaction->FullBackup) journal->AbandonnerJusqua(transaction->FullBackup);
  while (journal->Op() != transaction->PrevOp) {
    TypeOpRollback* op = journal->Depiler();
    if (op->Genre == TypeGenreRollback::opRestore) {
      if (op->Position >= 0) {
        std::free(FItems);
        FItems = static_cast<T*>(op->Bloc);
        FCount = op->Position;
        FCapacity = op->Position;
        journal->RestaurationFaite(op);
      }
    } else {
      Rejouer(*op);
    }
    journal->Rendre(op);
  }
  if (journal->NbTrans() == 1) {
    delete journal;
  } else {
    journal->RetirerTransaction();
    FJournal = journal;
  }
}

template <class T>
void TCollection_Transactionnelle<T>::Rejouer(const TypeOpRollback& AOp) {
  switch (AOp.Genre) {
    case TypeGenreRollback::opInsert:
      InsererA(AOp.Position, Valeur(AOp.Valeur));
      break;
    case TypeGenreRollback::opDel:
      Delete(AOp.Position);
      break;
    case TypeGenreRollback::opMove:
      Deplacer(AOp.Position, static_cast<int32_t>(AOp.Valeur));
      break;
    case TypeGenreRollback::opSet:
      FItems[AOp.Position] = Valeur(AOp.Valeur);
      break;
    case TypeGenreRollback::opRestore:
      break;
  }
}

class TCollection_Transactionnelle_Cardinal : public TCollection_Transactionnelle<uint32_t> {
 public:
  // Reads the live collection: changes during the enumeration are seen.
  class TypeEnumerateur_Collection_Cardinal {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = uint32_t;
    using difference_type = std::ptrdiff_t;
    explicit TypeEnumerateur_Collection_Cardinal(const TCollection_Transactionnelle_Cardinal* AColl)
        : FColl(AColl) {}
    bool MoveNext() {
      ++FPos;
      if (FPos >= FColl->FCount) return false;
      FCurrent = FColl->FItems[FPos];
      return true;
    }
    uint32_t Current() const { return FCurrent; }
    // Range-for: begin() has already made its first step.
    uint32_t operator*() const { return FCurrent; }
    TypeEnumerateur_Collection_Cardinal& operator++() {
      MoveNext();
      return *this;
    }
    void operator++(int) { MoveNext(); }
    bool operator==(std::default_sentinel_t) const { return FPos >= FColl->FCount; }

   private:
    const TCollection_Transactionnelle_Cardinal* FColl;
    int32_t FPos = -1;
    uint32_t FCurrent = 0;
  };

  TypeEnumerateur_Collection_Cardinal GetEnumerator() const {
    return TypeEnumerateur_Collection_Cardinal(this);
  }
  TypeEnumerateur_Collection_Cardinal begin() const {
    TypeEnumerateur_Collection_Cardinal e(this);
    e.MoveNext();
    return e;
  }
  std::default_sentinel_t end() const { return {}; }

  // Removes the value: every occurrence from a list, the element from a set.
  virtual void SupprimerValeur(uint32_t AVal) = 0;
};

// Ordered list, duplicates allowed.
class TListe_Transactionnelle : public TCollection_Transactionnelle_Cardinal {
 public:
  void Append(uint32_t AVal) { InsererA(FCount, AVal); }
  void Insert(int32_t APos, uint32_t AElement) { InsererA(APos, AElement); }
  void MovePos(int32_t APos1, int32_t APos2) { Deplacer(APos1, APos2); }
  void SetVal(int32_t APos, uint32_t AVal) { Remplacer(APos, AVal); }
  void Assign(std::span<const uint32_t> AListe);
  void Assign(std::initializer_list<uint32_t> AListe) { Assign(std::span<const uint32_t>(AListe)); }
  bool Contains(uint32_t AVal) const;
  // Deletes every equal element, last first; answers how many.
  int32_t RemoveAll(uint32_t AVal);
  void SupprimerValeur(uint32_t AVal) override { RemoveAll(AVal); }
};

// Set of cardinals kept unique and ascending (unsigned order).
class TEnsemble_Transactionnel : public TCollection_Transactionnelle_Cardinal {
 public:
  bool Add(uint32_t AVal);
  bool Contains(uint32_t AVal) const {
    int32_t position;
    return Chercher(AVal, position);
  }
  // The position when present, else −(Count + 1).
  int32_t Find(uint32_t AVal) const {
    int32_t position;
    return Chercher(AVal, position) ? position : -(FCount + 1);
  }
  bool Remove(uint32_t AVal);
  // The argument must ascend; repeats are dropped. ERangeError otherwise, the
  // set then being empty.
  void AssignSorted(std::span<const uint32_t> AListeTriee);
  void AssignSorted(std::initializer_list<uint32_t> AListeTriee) {
    AssignSorted(std::span<const uint32_t>(AListeTriee));
  }
  void SupprimerValeur(uint32_t AVal) override { Remove(AVal); }

 private:
  // Binary search: true with the position, or false with the insertion position.
  bool Chercher(uint32_t AVal, int32_t& APosition) const;
};

extern template class TCollection_Transactionnelle<uint32_t>;

}  // namespace calvane
