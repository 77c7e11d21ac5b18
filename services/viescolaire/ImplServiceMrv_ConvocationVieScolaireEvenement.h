#pragma once

// The links between a school-life convocation and the events that caused it. Main thread only.

#include "services/interfaces/viescolaire/ServiceConvocationVieScolaireEvenement.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceConvocationVieScolaireEvenement
    : public TServiceMorvex,
      public virtual IServiceConvocationVieScolaireEvenement {
  CALVANE_CLASSE(TServiceConvocationVieScolaireEvenement, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceConvocationVieScolaireEvenement)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICECONVOCATIONVIESCOLAIREEVENEMENT(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceConvocationVieScolaireEvenement(
      CALVANE_PP_DECLARER_OPERATION_TSERVICECONVOCATIONVIESCOLAIREEVENEMENT)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICECONVOCATIONVIESCOLAIREEVENEMENT
};

}  // namespace calvane
