#pragma once

// The school-life convocations. Deleting one takes its links to the events that caused it and its
// place in the school-life files, never the events themselves. Main thread only.

#include "services/interfaces/viescolaire/ServiceConvocationVieScolaire.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceConvocationVieScolaire : public TServiceMorvex,
                                       public virtual IServiceConvocationVieScolaire {
  CALVANE_CLASSE(TServiceConvocationVieScolaire, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceConvocationVieScolaire)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICECONVOCATIONVIESCOLAIRE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceConvocationVieScolaire(
      CALVANE_PP_DECLARER_OPERATION_TSERVICECONVOCATIONVIESCOLAIRE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICECONVOCATIONVIESCOLAIRE
};

}  // namespace calvane
