#pragma once

#include "application/administration/I_ServicesAdministrationApplicatif.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"

namespace calvane {

// The automatic error-report policy in the parameter file: the element TypeParamRapportErreur
// under the root, attribute ActiveAuto. Reading reloads the file first; a missing element or
// attribute reads as off. Main thread.
class TStockagePolitiqueRapportErreur : public TObjetInterfacable,
                                        public virtual IStockagePolitiqueRapportErreur {
  CALVANE_CLASSE(TStockagePolitiqueRapportErreur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IStockagePolitiqueRapportErreur)

 public:
  explicit TStockagePolitiqueRapportErreur(TRef<IPersistanceParametresApplicatif> APersistance);

  bool GetActiveAuto() override;
  void SetActiveAuto(bool AActiveAuto) override;

 private:
  TRef<IPersistanceParametresApplicatif> FPersistance;
};

}  // namespace calvane
