#pragma once

#include <cstdint>
#include <string>

#include "application/surveillance/InfosSurveillanceServeurHttp.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "http/console/I_ComposantsServeurConsole.h"

namespace calvane {

// The server's state that the console's state service answers, read from the same sources as
// the monitoring snapshot, so that both tell the same. Main thread.
class TEtatServeurConsole : public TObjetInterfacable, public virtual IEtatServeurConsole {
  CALVANE_CLASSE(TEtatServeurConsole, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IEtatServeurConsole)

 public:
  explicit TEtatServeurConsole(TSourcesSurveillanceServeurHttp ASources);

  bool ConnecteAuServeur() override;
  bool EspacesPublies() override;
  // Only while connected and a base is loaded.
  std::string NomBaseChargee() override;
  bool ModeExclusif() override;
  uint32_t NbrSaisiesEnAttente() override;

 private:
  TSourcesSurveillanceServeurHttp FSources;
};

}  // namespace calvane
