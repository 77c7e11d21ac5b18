#pragma once

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

class TBaseXi;

// Tells the school bases of the product from the other bases (the users base...). The layer
// that holds the school bases registers it, so that the code below it can narrow a base to a
// school base without knowing its class.
struct IIdentificationBaseXiMrv : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8B3D1F6A-2C54-4E97-A0B8-5D7E19C4F362}");
  virtual bool EstBaseXiMrv(TBaseXi* ABaseXi) = 0;

 protected:
  ~IIdentificationBaseXiMrv() = default;
};

}  // namespace calvane
