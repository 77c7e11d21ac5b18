#include "application/rapports/StockagePolitiqueRapportErreur.h"

#include "application/administration/ServicesAdministrationApplicatif.h"

namespace calvane {

TStockagePolitiqueRapportErreur::TStockagePolitiqueRapportErreur(
    TRef<IPersistanceParametresApplicatif> APersistance)
    : FPersistance(std::move(APersistance)) {}

bool TStockagePolitiqueRapportErreur::GetActiveAuto() {
  if (!FPersistance) return false;
  FPersistance->Charger();
  bool active = false;
  try {
    LirePolitiqueRapportErreur(FPersistance->GetRacine(), active);
  } catch (const std::exception&) {
    return false;
  }
  return active;
}

void TStockagePolitiqueRapportErreur::SetActiveAuto(bool AActiveAuto) {
  if (!FPersistance) return;
  EcrirePolitiqueRapportErreur(FPersistance->GetRacine(), AActiveAuto);
  FPersistance->Sauver();
}

}  // namespace calvane
