#pragma once

// The national divisions: creation, the field setters (each reference checked first), their
// transfer between establishments and their deletion with what names or hangs on them. Main
// thread only.

#include "schooldata/gep/ServiceDivisionGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceDivisionGEP : public TServiceMorvex, public virtual IServiceDivisionGEP {
  CALVANE_CLASSE(TServiceDivisionGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceDivisionGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_OPERATION_DIVISIONGEP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceDivisionGEP(CALVANE_PP_DECLARER_OPERATION_DIVISIONGEP)
#undef CALVANE_PP_DECLARER_OPERATION_DIVISIONGEP

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
