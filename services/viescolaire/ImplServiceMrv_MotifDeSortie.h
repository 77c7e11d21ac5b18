#pragma once

// The motives for which pupils left the school; a deleted one is cleared from the pupils that
// named it. Main thread only.

#include "services/interfaces/eleves/ServiceMotifDeSortie.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceMotifDeSortie : public TServiceMorvex, public virtual IServiceMotifDeSortie {
  CALVANE_CLASSE(TServiceMotifDeSortie, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMotifDeSortie)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEMOTIFDESORTIE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceMotifDeSortie(CALVANE_PP_DECLARER_OPERATION_TSERVICEMOTIFDESORTIE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEMOTIFDESORTIE
};

}  // namespace calvane
