#pragma once

// The publisher's sign-on asks nothing of this program: a peer that implements the interface
// gives it its own behaviour. Main thread only.

#include "services/internet/ServiceMrv_IManuelSSO.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceIManuelSSO : public TServiceMorvex, public virtual IServiceIManuelSSO {
  CALVANE_CLASSE(TServiceIManuelSSO, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceIManuelSSO)

 public:
  using TServiceMorvex::TServiceMorvex;

  void DemanderURLConnexionUtilisateurConnecte() override {}

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
