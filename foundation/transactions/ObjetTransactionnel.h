#pragma once

#include <map>
#include <memory>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

// A singleton of a base whose state follows the base's transactions. Each
// level begun counts as pending until a subclass takes a saved copy of the
// object for it (PrendreSauvegarde); the copies chain from the innermost level
// outwards. Commit and Rollback end one level: a pending one only counts down;
// otherwise Rollback restores the innermost copy and Commit drops it.
class TObjetTransactionnel : public TObjetInterfacable {
  CALVANE_CLASSE(TObjetTransactionnel, TObjetInterfacable)

 public:
  // Rolls back every open level first.
  ~TObjetTransactionnel() override;

  virtual void DebutTransaction() { ++FNiveauxEnAttente; }
  virtual void Commit();
  virtual void Rollback();
  virtual void Initialiser() {}
  bool EnTransaction() const { return FNiveauxEnAttente > 0 || FSauvegarde != nullptr; }
  int32_t NiveauxEnAttente() const { return FNiveauxEnAttente; }

 protected:
  // Rollback of a level that has no saved copy.
  virtual void AnnulerSansSauvegarde() {}
  // Called on a saved copy just before it is dropped.
  virtual void LibererSauvegarde() {}
  // Copies the saved copy's fields back into this object; each class copies
  // its own and calls its parent's.
  virtual void Restaurer(TObjetTransactionnel& ASauvegarde) { (void)ASauvegarde; }
  // Begins a level that has a saved copy of its own (an override of
  // DebutTransaction calls it instead of counting a pending level): the copy,
  // of the object's own class, takes the pending levels and the copy along.
  void PrendreSauvegarde(std::unique_ptr<TObjetTransactionnel> ACopie);

 private:
  // Drops a copy without rolling it back.
  static void AbandonnerSauvegarde(std::unique_ptr<TObjetTransactionnel> ACopie);

  int32_t FNiveauxEnAttente = 0;
  std::unique_ptr<TObjetTransactionnel> FSauvegarde;
};

// The transactional singletons of a base, one per class; it owns them.
class TCollectionSingletonsTransactionnels {
 public:
  // Replaces a singleton of the same class.
  void Ajouter(std::unique_ptr<TObjetTransactionnel> ASingleton);
  TObjetTransactionnel* Singleton(const TClasse& AClasse) const;
  size_t Nombre() const { return FSingletons.size(); }

  void Initialiser();
  void Commit();
  void Rollback();

 private:
  std::map<const TClasse*, std::unique_ptr<TObjetTransactionnel>> FSingletons;
};

}  // namespace calvane
