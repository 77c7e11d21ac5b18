#pragma once

// A growable array of object references, ordered by address when it keeps
// itself sorted. With its release flag set it frees the objects it drops,
// and those it still holds when it is destroyed.

#include "foundation/collections/CustomArray.h"
#include "foundation/parametres/ParametreObject.h"

namespace calvane {

class TArrayOfObject : public TTableauValeurs<TMethodesObject, IParametreObject> {
  CALVANE_OBJET_SERIALISABLE(TArrayOfObject, TCustomArray)

 public:
  explicit TArrayOfObject(int32_t ATaille = 0, int32_t AIncrement = 100)
      : TTableauValeurs(ATaille, AIncrement) {}
  ~TArrayOfObject() override { Vider(); }

 protected:
  // The "NIL" name of an absent object.
  int32_t TailleMinimaleElement() const override { return 4; }
};

}  // namespace calvane
