// The spaces' publication as the benchmarks of the spaces' calls see it: always published.
#pragma once

#include "foundation/objet/ObjetInterfacable.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspaces.h"

namespace calvane::banc {

class TPublicationEspacesBanc : public TObjetInterfacable,
                                public virtual IGestionPublicationServeurHttpEspaces {
  CALVANE_INTERFACES(TObjetInterfacable, IGestionPublicationServeurHttpEspaces)

 public:
  bool GetEstPublie() override { return true; }
};

}  // namespace calvane::banc
