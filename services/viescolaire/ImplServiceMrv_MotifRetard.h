#pragma once

// The lateness motives: the not-yet-known motive keeps its label, code and flags and is never
// deleted; a deleted motive's latenesses move to it. Main thread only.

#include "storage/tables/absences/ServiceMotifRetard.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceMotifRetard : public TServiceMorvex, public virtual IServiceMotifRetard {
  CALVANE_CLASSE(TServiceMotifRetard, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMotifRetard)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEMOTIFRETARD(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceMotifRetard(CALVANE_PP_DECLARER_OPERATION_TSERVICEMOTIFRETARD)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEMOTIFRETARD
};

}  // namespace calvane
