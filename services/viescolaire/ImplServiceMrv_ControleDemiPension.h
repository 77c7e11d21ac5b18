#pragma once

// The half-board control rows of the canteen; a change of a pupil's meal states moves the counts
// to prepare (unless the meal is locked) and served, never below 0. Main thread only.

#include "services/viescolaire/ServiceMrv_ControleDemiPension.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TXiControleDemiPension;

class TServiceControleDemiPension : public TServiceMorvex,
                                    public virtual IServiceControleDemiPension {
  CALVANE_CLASSE(TServiceControleDemiPension, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceControleDemiPension)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  TXiControleDemiPension& Controles() const;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_CONTROLE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceControleDemiPension(CALVANE_PP_DECLARER_OPERATION_CONTROLE)
#undef CALVANE_PP_DECLARER_OPERATION_CONTROLE
};

}  // namespace calvane
