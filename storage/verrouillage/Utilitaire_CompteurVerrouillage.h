#pragma once

// A counter that guards a long operation on a base: while it is above 0 the
// operation must not start. Every transaction restores it when rolled back.

#include <cstdint>
#include <memory>

#include "foundation/transactions/Transaction.h"

namespace calvane {

class TGestionCompteurVerrouillage {
 public:
  virtual ~TGestionCompteurVerrouillage() = default;

  bool EstVerrouille() const { return FCompteur > 0; }
  int32_t Compteur() const { return FCompteur; }
  void Reinitialiser() { FCompteur = 0; }
  // Adds ADelta, never going below 0; tells the hook when a connection is
  // named. Answers whether the counter is then above 0.
  bool IncCompteur(int32_t ADelta, int32_t AIdConnexion);
  std::unique_ptr<TInfosTransactionSupplementaire> CreateInfosRollback();

 protected:
  virtual void SurChangementConnexion(int32_t ADelta, int32_t AIdConnexion) {
    (void)ADelta;
    (void)AIdConnexion;
  }

 private:
  friend class TInfosRollbackCompteurVerrouillageSimple;
  int32_t FCompteur = 0;
};

// The counter's value when the record was made; a rollback puts it back.
class TInfosRollbackCompteurVerrouillageSimple : public TInfosTransactionSupplementaire {
 public:
  explicit TInfosRollbackCompteurVerrouillageSimple(TGestionCompteurVerrouillage& ACompteurPere);
  void Rollback(bool AEtaitSimulation) override;

 private:
  TGestionCompteurVerrouillage& FCompteurPere;
  int32_t FValeur;
};

}  // namespace calvane
