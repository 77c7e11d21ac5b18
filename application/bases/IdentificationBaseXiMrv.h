#pragma once

#include "http/sortant/I_IdentificationBaseXiMrv.h"

namespace calvane {

// The school bases are those that the server holds by rank (and the current one).
class TIdentificationBaseXiMrv : public TObjetInterfacable,
                                 public virtual IIdentificationBaseXiMrv {
  CALVANE_CLASSE(TIdentificationBaseXiMrv, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IIdentificationBaseXiMrv)

 public:
  bool EstBaseXiMrv(TBaseXi* ABaseXi) override;
};

}  // namespace calvane
