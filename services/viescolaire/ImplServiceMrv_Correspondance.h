#pragma once

// The correspondences between the school base's resources and the timetabling product's.
// Main thread only.

#include "services/interfaces/viescolaire/ServiceCorrespondance.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceCorrespondance : public TServiceMorvex, public virtual IServiceCorrespondance {
  CALVANE_CLASSE(TServiceCorrespondance, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCorrespondance)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICECORRESPONDANCE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceCorrespondance(CALVANE_PP_DECLARER_OPERATION_TSERVICECORRESPONDANCE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICECORRESPONDANCE
};

}  // namespace calvane
