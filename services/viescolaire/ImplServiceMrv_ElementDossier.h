#pragma once

// The elements that attach school-life events to a pupil's file; publishing one publishes its
// file, withdrawing the last withdraws it. Main thread only.

#include "services/interfaces/viescolaire/ServiceElementDossier.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceElementDossier : public TServiceMorvex, public virtual IServiceElementDossier {
  CALVANE_CLASSE(TServiceElementDossier, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceElementDossier)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEELEMENTDOSSIER(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceElementDossier(CALVANE_PP_DECLARER_OPERATION_TSERVICEELEMENTDOSSIER)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEELEMENTDOSSIER
};

}  // namespace calvane
