#pragma once

#include <memory>

#include "foundation/collections/CustomArray.h"

namespace calvane {

class TArrayOfString : public TTableauValeurs<TMethodesString, IParametreString> {
  CALVANE_OBJET_SERIALISABLE(TArrayOfString, TCustomArray)

 public:
  explicit TArrayOfString(int32_t ATaille = 0, int32_t AIncrement = 100)
      : TTableauValeurs(ATaille, AIncrement) {}
  void Assigner(const TArrayOfString& AAutre) { AssignerDe(AAutre); }
  std::unique_ptr<TArrayOfString> Cloner() const;
  void AjouterTableau(const TArrayOfString& AAutre);
  void EnleverTableau(const TArrayOfString& AAutre);

 protected:
  int32_t TailleMinimaleElement() const override { return 4; }
};

}  // namespace calvane
