/*
 * Moves a lock counter by signed steps, held between 0 and INT32_MAX, and puts back on rollback
 * the value copied when the record was made.
 */
#include "storage/verrouillage/Utilitaire_CompteurVerrouillage.h"

#include <algorithm>
#include <cstdint>

namespace calvane {

bool TGestionCompteurVerrouillage::IncCompteur(int32_t ADelta, int32_t AIdConnexion) {
  // Summed in 64 bits so that it cannot overflow: 2 with -5 gives -3, stored as 0.
  const int64_t somme = static_cast<int64_t>(FCompteur) + ADelta;
  FCompteur = somme < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(somme, INT32_MAX));
  // The hook gets the ADelta asked for, even when the clamp applied less.
  if (AIdConnexion != 0) SurChangementConnexion(ADelta, AIdConnexion);
  return FCompteur > 0;
}

std::unique_ptr<TInfosTransactionSupplementaire>
TGestionCompteurVerrouillage::CreateInfosRollback() {
  return std::make_unique<TInfosRollbackCompteurVerrouillageSimple>(*this);
}

TInfosRollbackCompteurVerrouillageSimple::TInfosRollbackCompteurVerrouillageSimple(
    TGestionCompteurVerrouillage& ACompteurPere)
    : TInfosTransactionSupplementaire("TInfosRollbackCompteurVerrouillageSimple"),
      FCompteurPere(ACompteurPere),
      FValeur(ACompteurPere.FCompteur) {}

void TInfosRollbackCompteurVerrouillageSimple::Rollback(bool) {
  FCompteurPere.FCompteur = FValeur;
}

}  // namespace calvane
