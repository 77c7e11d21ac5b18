#pragma once

// The teachers' kinds of service: a deleted one leaves its teachers without; the predefined ones
// stay. Main thread only.

#include "services/interfaces/modalites/ServiceModaliteService.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceModaliteService : public TServiceMorvex, public virtual IServiceModaliteService {
  CALVANE_CLASSE(TServiceModaliteService, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceModaliteService)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_MODALITE_SERVICE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceModaliteService(CALVANE_PP_DECLARER_SURCHARGE_MODALITE_SERVICE)
#undef CALVANE_PP_DECLARER_SURCHARGE_MODALITE_SERVICE

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
