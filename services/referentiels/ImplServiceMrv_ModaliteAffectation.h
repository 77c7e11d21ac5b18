#pragma once

// The teachers' kinds of appointment: a deleted one leaves its teachers without; the predefined
// ones stay. Main thread only.

#include "services/interfaces/modalites/ServiceModaliteAffectation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceModaliteAffectation : public TServiceMorvex,
                                    public virtual IServiceModaliteAffectation {
  CALVANE_CLASSE(TServiceModaliteAffectation, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceModaliteAffectation)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_MODALITE_AFFECTATION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceModaliteAffectation(CALVANE_PP_DECLARER_SURCHARGE_MODALITE_AFFECTATION)
#undef CALVANE_PP_DECLARER_SURCHARGE_MODALITE_AFFECTATION

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
