#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"

#include "foundation/erreurs/Exception.h"
#include "schooldata/base/BaseXiMrv.h"

namespace calvane {

TCustomListePatcheursRuzBaseMorvex::TCustomListePatcheursRuzBaseMorvex(
    TBaseXi& ABase, uint8_t AProduitBase, const TypeVersion& AVersionBase)
    : TListePatcheursRuzBase(ABase, ProduitPatche(AProduitBase, AVersionBase), AVersionBase) {}

uint8_t TCustomListePatcheursRuzBaseMorvex::ProduitPatche(uint8_t AProduitBase,
                                                          const TypeVersion& AVersionBase) {
  if (AProduitBase != PQS_MORVEX) return AProduitBase;
  const TypeVersion debut(AVersionBase, 2);
  if (debut == TypeVersion{22, 0}) return PQS_ZAV;
  if (debut == TypeVersion{23, 0}) return PQS_CALVANE;
  return AProduitBase;
}

void TCustomListePatcheursRuzBaseMorvex::AffecterBase(TBaseXi& ABase) {
  TListePatcheursRuzBase::AffecterBase(ABase);
  FBaseMrv = dynamic_cast<TBaseXiMrv*>(&ABase);
  if (!FBaseMrv) throw EInvalidCast("Transtypage de classe incorrect");
}

}  // namespace calvane
