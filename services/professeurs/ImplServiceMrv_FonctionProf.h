#pragma once

// The teachers' functions: the predefined ones are kept; a deleted one is taken from the teachers
// that had it, in one transaction. Main thread only.

#include "schooldata/gep/ServiceFonctionProf.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceFonctionProf : public TServiceMorvex, public virtual IServiceFonctionProf {
  CALVANE_CLASSE(TServiceFonctionProf, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceFonctionProf)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_FONCTIONPROF(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceFonctionProf(CALVANE_PP_DECLARER_OPERATION_FONCTIONPROF)
#undef CALVANE_PP_DECLARER_OPERATION_FONCTIONPROF
};

}  // namespace calvane
