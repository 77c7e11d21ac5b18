#pragma once

// The pupils' exit regimes; the default one is kept, and a deleted one gives its pupils, and
// the national-database mirrors that named it, the default one. Main thread only.

#include "services/interfaces/viescolaire/ServiceRegimeEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRegimeSortie : public TServiceMorvex, public virtual IServiceRegimeSortie {
  CALVANE_CLASSE(TServiceRegimeSortie, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRegimeSortie)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEREGIMESORTIE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRegimeSortie(CALVANE_PP_DECLARER_OPERATION_TSERVICEREGIMESORTIE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEREGIMESORTIE
};

}  // namespace calvane
