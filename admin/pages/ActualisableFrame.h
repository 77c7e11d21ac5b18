#pragma once

#include <functional>
#include <utility>

#include "admin/serveurs/ServiceQuelmActualisation.h"

namespace calvane {

// A page's face towards its server's refresh service: the page's redraw.
class TActualisableFrame : public TObjetInterfacable, public virtual IActualisable {
  CALVANE_CLASSE(TActualisableFrame, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IActualisable)

 public:
  explicit TActualisableFrame(std::function<void()> AActualiser)
      : FActualiser(std::move(AActualiser)) {}
  void Actualiser() override {
    if (FActualiser) FActualiser();
  }
  // The page is gone.
  void Oublier() { FActualiser = nullptr; }

 private:
  std::function<void()> FActualiser;
};

}  // namespace calvane
