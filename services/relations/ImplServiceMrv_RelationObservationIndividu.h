#pragma once

// The observations attached to individuals; the same observation may be attached twice. Main
// thread only.

#include "services/interfaces/viescolaire/ServiceRelationObservationIndividu.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationObservationIndividu =
    TServiceLienMrv<IServiceRelationObservationIndividu, TXiRelationObservationIndividu>;

class TServiceRelationObservationIndividu : public TServiceLienRelationObservationIndividu,
                                            public virtual IServiceRelationObservationIndividu {
  CALVANE_CLASSE(TServiceRelationObservationIndividu, TServiceLienRelationObservationIndividu)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationObservationIndividu)

 public:
  using TServiceLienRelationObservationIndividu::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_OBSERVATION_INDIVIDU(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationObservationIndividu(
      CALVANE_PP_DECLARER_OPERATION_OBSERVATION_INDIVIDU)
#undef CALVANE_PP_DECLARER_OPERATION_OBSERVATION_INDIVIDU
};

}  // namespace calvane
