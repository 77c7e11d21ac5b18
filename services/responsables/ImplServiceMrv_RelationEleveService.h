#pragma once

// Pupils' bonuses on graded services: rows whose pupil and period setting must be live. Main
// thread only.

#include "services/interfaces/notation/ServiceRelationEleveService.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationEleveService : public TServiceMorvex,
                                     public virtual IServiceRelationEleveService {
  CALVANE_CLASSE(TServiceRelationEleveService, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationEleveService)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_BONUS(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationEleveService(CALVANE_PP_DECLARER_SURCHARGE_BONUS)
#undef CALVANE_PP_DECLARER_SURCHARGE_BONUS

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
