#pragma once

// The repair patches of the product family's school bases. The timetabling
// product's bases of 22.0 and 23.0 were written by the family's later
// products and are patched as theirs.

#include <cstdint>

#include "storage/patchs/ListePatcheursRuzBase.h"

namespace calvane {

class TBaseXiMrv;

class TCustomListePatcheursRuzBaseMorvex : public TListePatcheursRuzBase {
  CALVANE_CLASSE(TCustomListePatcheursRuzBaseMorvex, TListePatcheursRuzBase)

 public:
  TCustomListePatcheursRuzBaseMorvex(TBaseXi& ABase, uint8_t AProduitBase,
                                     const TypeVersion& AVersionBase);

  // The product whose patches a base gets: a timetabling-product base of
  // 22.0 is patched as the second product's, one of 23.0 as this one's.
  static uint8_t ProduitPatche(uint8_t AProduitBase, const TypeVersion& AVersionBase);

 protected:
  // A base that is not a school base raises EInvalidCast.
  void AffecterBase(TBaseXi& ABase) override;

  TBaseXiMrv* FBaseMrv = nullptr;
};

// The family's list. Its patches act through the school services and the
// data verifiers of the base; none is registered until those exist here.
class TListePatcheursRuzBaseMorvex : public TCustomListePatcheursRuzBaseMorvex {
  CALVANE_CLASSE(TListePatcheursRuzBaseMorvex, TCustomListePatcheursRuzBaseMorvex)

 public:
  using TCustomListePatcheursRuzBaseMorvex::TCustomListePatcheursRuzBaseMorvex;

 protected:
  void EnregistrerPatchs() override {}
};

}  // namespace calvane
