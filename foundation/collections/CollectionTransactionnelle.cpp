#include "foundation/collections/CollectionTransactionnelle.h"

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

template class TCollection_Transactionnelle<uint32_t>;

void LeverAucuneTransaction() {
  throw Exception("Aucune transaction ouverte");
}

// A block of entries: the previous block, then its entries.
struct TJournalRollback::TBlocOps {
  TBlocOps* Precedent;
  int32_t Nombre;
  TypeOpRollback* Ops() { return reinterpret_cast<TypeOpRollback*>(this + 1); }
};

TJournalRollback::~TJournalRollback() {
  while (FTransactionCourante) RetirerTransaction();
  while (FDernierBloc) {
    TBlocOps* precedent = FDernierBloc->Precedent;
    ::operator delete(FDernierBloc);
    FDernierBloc = precedent;
  }
}

TypeOpRollback* TJournalRollback::Allouer() {
  if (FRecyclage) {
    TypeOpRollback* op = FRecyclage;
    FRecyclage = op->Next;
    return op;
  }
  if (FLibresDansBloc == 0) {
    static_assert(sizeof(TBlocOps) % alignof(TypeOpRollback) == 0);
    auto* bloc = static_cast<TBlocOps*>(
        ::operator new(sizeof(TBlocOps) + sizeof(TypeOpRollback) * FTailleProchainBloc));
    bloc->Precedent = FDernierBloc;
    bloc->Nombre = FTailleProchainBloc;
    FDernierBloc = bloc;
    FLibresDansBloc = FTailleProchainBloc;
    FTailleProchainBloc += FTailleProchainBloc / 2 + 1;
  }
  return FDernierBloc->Ops() + (FDernierBloc->Nombre - FLibresDansBloc--);
}

void TJournalRollback::Rendre(TypeOpRollback* AOp) {
  if (AOp->Genre == TypeGenreRollback::opRestore && AOp->Position >= 0) LibererBackup(AOp);
  AOp->Next = FRecyclage;
  FRecyclage = AOp;
}

void TJournalRollback::LibererBackup(TypeOpRollback* AOp) {
  std::free(AOp->Bloc);
  AOp->Bloc = nullptr;
  AOp->Position = -1;
  --FNbBackups;
}

void TJournalRollback::InitNewTrans() {
  FTransactionCourante = new TTransaction{FTransactionCourante, FOp, nullptr};
  ++FNbTrans;
}

void TJournalRollback::Enregistrer(TypeGenreRollback AGenre, int32_t APosition, uint64_t AValeur) {
  TypeOpRollback* op = Allouer();
  op->Genre = AGenre;
  op->Position = APosition;
  op->Valeur = AValeur;
  op->Next = FOp;
  FOp = op;
}

void TJournalRollback::Sauvegarder(int32_t ACount, void* ABloc) {
  TypeOpRollback* op = Allouer();
  op->Genre = TypeGenreRollback::opRestore;
  op->Position = ACount;
  op->Bloc = ABloc;
  op->Next = FOp;
  FOp = op;
  FTransactionCourante->FullBackup = op;
  ++FNbBackups;
}

void TJournalRollback::ValiderTransactionImbriquee() {
  TTransaction* interne = FTransactionCourante;
  TTransaction* englobante = interne->Next;
  if (interne->FullBackup) {
    if (englobante->FullBackup == nullptr) {
      englobante->FullBackup = interne->FullBackup;
    } else {
      LibererBackup(interne->FullBackup);
    }
    interne->FullBackup = nullptr;
  }
  RetirerTransaction();
}

void TJournalRollback::AbandonnerJusqua(TypeOpRollback* AOp) {
  while (FOp != AOp) Rendre(Depiler());
}

TypeOpRollback* TJournalRollback::Depiler() {
  TypeOpRollback* op = FOp;
  FOp = op->Next;
  return op;
}

void TJournalRollback::RestaurationFaite(TypeOpRollback* AOp) {
  AOp->Bloc = nullptr;
  AOp->Position = -1;
  --FNbBackups;
  if (FTransactionCourante->FullBackup == AOp) FTransactionCourante->FullBackup = nullptr;
}

void TJournalRollback::RetirerTransaction() {
  TTransaction* transaction = FTransactionCourante;
  if (transaction->FullBackup && transaction->FullBackup->Position >= 0) {
    LibererBackup(transaction->FullBackup);
  }
  FTransactionCourante = transaction->Next;
  --FNbTrans;
  delete transaction;
}

void TListe_Transactionnelle::Assign(std::span<const uint32_t> AListe) {
  const std::vector<uint32_t> valeurs(AListe.begin(), AListe.end());
  Clear();
  const auto longueur = static_cast<int32_t>(valeurs.size());
  if (FCapacity < longueur) Reallouer(longueur + 20);
  if (longueur > 0) std::memcpy(FItems, valeurs.data(), sizeof(uint32_t) * longueur);
  FCount = longueur;
}

bool TListe_Transactionnelle::Contains(uint32_t AVal) const {
  for (int32_t i = 0; i < FCount; ++i) {
    if (FItems[i] == AVal) return true;
  }
  return false;
}

int32_t TListe_Transactionnelle::RemoveAll(uint32_t AVal) {
  int32_t enleves = 0;
  for (int32_t i = FCount - 1; i >= 0; --i) {
    if (FItems[i] == AVal) {
      Delete(i);
      ++enleves;
    }
  }
  return enleves;
}

bool TEnsemble_Transactionnel::Chercher(uint32_t AVal, int32_t& APosition) const {
  int32_t bas = 0;
  int32_t haut = FCount - 1;
  while (bas <= haut) {
    const int32_t milieu = bas + (haut - bas) / 2;
    if (FItems[milieu] < AVal) {
      bas = milieu + 1;
    } else if (FItems[milieu] == AVal) {
      APosition = milieu;
      return true;
    } else {
      haut = milieu - 1;
    }
  }
  APosition = bas;
  return false;
}

bool TEnsemble_Transactionnel::Add(uint32_t AVal) {
  int32_t position;
  if (Chercher(AVal, position)) return false;
  InsererA(position, AVal);
  return true;
}

bool TEnsemble_Transactionnel::Remove(uint32_t AVal) {
  int32_t position;
  if (!Chercher(AVal, position)) return false;
  Delete(position);
  return true;
}

void TEnsemble_Transactionnel::AssignSorted(std::span<const uint32_t> AListeTriee) {
  const std::vector<uint32_t> valeurs(AListeTriee.begin(), AListeTriee.end());
  Clear();
  const auto longueur = static_cast<int32_t>(valeurs.size());
  if (FCapacity < longueur) Reallouer(longueur + 20);
  int32_t nombre = 0;
  for (int32_t i = 0; i < longueur; ++i) {
    if (i > 0 && valeurs[i] < valeurs[i - 1]) {
      throw ERangeError("Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
    }
    if (i == 0 || valeurs[i] > valeurs[i - 1]) FItems[nombre++] = valeurs[i];
  }
  FCount = nombre;
}

}  // namespace calvane
