#pragma once

// The base instantiator of the product family: after a read it asks for the
// family's patch list and runs it. A program that must never patch the bases
// it loads (the web server) answers no to PatchsApplicables.

#include "foundation/basestockee/InstanciateurBase.h"
#include "storage/patchs/ListePatcheursRuzBase.h"

namespace calvane {

class TCustomInstanciateurBaseMorvex : public TCustomInstanciateurBase {
  CALVANE_CLASSE(TCustomInstanciateurBaseMorvex, TCustomInstanciateurBase)

 public:
  // The school file object (".cvl" files and the parameter records).
  TRef<TFichierRuzBase> CreerFichierRuzBase(TRuzBase& ABase) override;
  virtual bool PatchsApplicables() const { return true; }
  // The family's list for the base, its product and version read; null when
  // patches do not apply.
  virtual TRef<IListePatcheursRuzBase> CreerListePatcheurs(TRuzBase& ABase);
  void ExecuterPatchs(TRuzBase& ABase, bool AConversion, TRef<IErreur>& AErreur) override;
};

}  // namespace calvane
