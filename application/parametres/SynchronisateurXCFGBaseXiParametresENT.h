#pragma once

// Keeps the CAS choice of the server's parameter file and the automatic-task parameters of a
// loaded school base in step: a companion of each loaded base.

#include <functional>
#include <memory>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "schooldata/parametres/ServiceParametresTachesAuto.h"

namespace calvane {

class TBaseXiMrv;
class TRuzBase;

// Each time the image has read its base: the base must search the users by their product
// identifier exactly when the CAS sign-on is on with the first connection by product
// identifier. When the base's CAS export record says otherwise, the record goes to the base's
// automatic-task service with that one value changed; a failure to send it is dropped. Main
// thread only; owned by the base it serves.
class TSynchronisateurXCFGBaseXiParametresENT : public TObjetInterfacable {
  CALVANE_CLASSE(TSynchronisateurXCFGBaseXiParametresENT, TObjetInterfacable)

 public:
  using TFournisseurService = std::function<TRef<IServiceParametresTachesAuto>()>;

  // Without AService, the service is the one of the base's list of services at each change.
  // The synchroniser follows AImage's events for as long as both live.
  TSynchronisateurXCFGBaseXiParametresENT(TBaseXiMrv& ABaseXi,
                                          TRef<IGestionParametresENT> AGestionParametresENT,
                                          TRuzBase& AImage, TFournisseurService AService = {});
  ~TSynchronisateurXCFGBaseXiParametresENT() override;

  void Synchroniser();

 private:
  TBaseXiMrv& FBaseXi;
  TRef<IGestionParametresENT> FGestionParametresENT;
  TFournisseurService FService;
  // Cleared when the synchroniser goes, or when the image is destroyed.
  std::shared_ptr<TSynchronisateurXCFGBaseXiParametresENT*> FAbonnement;
};

}  // namespace calvane
