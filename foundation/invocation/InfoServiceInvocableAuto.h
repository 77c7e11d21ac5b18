#pragma once

#include "foundation/serialisation/SerialisationGenerique.h"

namespace calvane {

// The description of an invocable interface made from its description table:
// every method with its parameters, their modes, frame offsets and serialisers.
class TInfoServiceInvocableAuto : public TInfoServiceInvocable {
  CALVANE_CLASSE(TInfoServiceInvocableAuto, TInfoServiceInvocable)

 public:
  explicit TInfoServiceInvocableAuto(const TTableServiceInvocable& ATable);

  template <class I>
  static TRef<TInfoServiceInvocableAuto> De() {
    return Creer<TInfoServiceInvocableAuto>(I::Table());
  }
};

}  // namespace calvane
