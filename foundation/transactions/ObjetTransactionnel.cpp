/*
 * Keeps nested undo levels for an object as a chain of saved copies, each holding the number of
 * levels that were pending when it was taken. The object's own count covers the levels begun since
 * its newest copy, so ending a level uses up that count first. The collection passes calls on to
 * its singletons.
 */
#include "foundation/transactions/ObjetTransactionnel.h"

namespace calvane {

TObjetTransactionnel::~TObjetTransactionnel() {
  while (EnTransaction()) Rollback();
}

void TObjetTransactionnel::AbandonnerSauvegarde(std::unique_ptr<TObjetTransactionnel> ACopie) {
  ACopie->LibererSauvegarde();
  // The count and the chain are cleared so that the copy's destructor finds no open level to roll
  // back.
  ACopie->FNiveauxEnAttente = 0;
  ACopie->FSauvegarde.reset();
}

void TObjetTransactionnel::PrendreSauvegarde(std::unique_ptr<TObjetTransactionnel> ACopie) {
  // With 2 levels pending, the copy takes the 2 and the object restarts at 0.
  ACopie->FNiveauxEnAttente = FNiveauxEnAttente;
  ACopie->FSauvegarde = std::move(FSauvegarde);
  FNiveauxEnAttente = 0;
  FSauvegarde = std::move(ACopie);
}

void TObjetTransactionnel::Commit() {
  if (FNiveauxEnAttente > 0) {
    --FNiveauxEnAttente;
    return;
  }
  if (!FSauvegarde) return;
  if (FSauvegarde->FNiveauxEnAttente <= 0) {
    std::unique_ptr<TObjetTransactionnel> copie = std::move(FSauvegarde);
    FSauvegarde = std::move(copie->FSauvegarde);
    AbandonnerSauvegarde(std::move(copie));
  } else {
    // The copy stays, now serving the level outside it, which had none: taken with 1 pending, it
    // drops to 0 and a later Rollback still restores it.
    --FSauvegarde->FNiveauxEnAttente;
  }
}

void TObjetTransactionnel::Rollback() {
  if (FNiveauxEnAttente > 0) {
    --FNiveauxEnAttente;
    return;
  }
  if (!FSauvegarde) {
    AnnulerSansSauvegarde();
    return;
  }
  std::unique_ptr<TObjetTransactionnel> copie = std::move(FSauvegarde);
  Restaurer(*copie);
  FNiveauxEnAttente = copie->FNiveauxEnAttente;
  FSauvegarde = std::move(copie->FSauvegarde);
  AbandonnerSauvegarde(std::move(copie));
}

void TCollectionSingletonsTransactionnels::Ajouter(
    std::unique_ptr<TObjetTransactionnel> ASingleton) {
  const TClasse* classe = &ASingleton->Classe();
  FSingletons[classe] = std::move(ASingleton);
}

TObjetTransactionnel* TCollectionSingletonsTransactionnels::Singleton(
    const TClasse& AClasse) const {
  auto i = FSingletons.find(&AClasse);
  return i == FSingletons.end() ? nullptr : i->second.get();
}

void TCollectionSingletonsTransactionnels::Initialiser() {
  for (auto& [classe, s] : FSingletons)
    if (s) s->Initialiser();
}

void TCollectionSingletonsTransactionnels::Commit() {
  // The map goes by class address, so no singleton may count on another committing first.
  for (auto& [classe, s] : FSingletons)
    if (s) s->Commit();
}

void TCollectionSingletonsTransactionnels::Rollback() {
  for (auto& [classe, s] : FSingletons)
    if (s) s->Rollback();
}

}  // namespace calvane
