#pragma once

// The pupils' boarding regimes; a deleted one leaves its pupils, and the national-database
// mirrors that named it, without a regime. Main thread only.

#include "services/interfaces/viescolaire/ServiceRegimeEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRegimeEleve : public TServiceMorvex, public virtual IServiceRegimeEleve {
  CALVANE_CLASSE(TServiceRegimeEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRegimeEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEREGIMEELEVE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRegimeEleve(CALVANE_PP_DECLARER_OPERATION_TSERVICEREGIMEELEVE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEREGIMEELEVE
};

}  // namespace calvane
