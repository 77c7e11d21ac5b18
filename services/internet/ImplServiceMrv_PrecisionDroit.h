#pragma once

// The service of the right precisions. Every precision may be changed and deleted; the
// references of its beneficiary and object are the table's to test. Main thread only.

#include "services/interfaces/droits/ServicePrecisionDroit.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServicePrecisionDroit : public TServiceMorvex, public virtual IServicePrecisionDroit {
  CALVANE_CLASSE(TServicePrecisionDroit, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServicePrecisionDroit)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_OPERATION_PRECISION_DROIT(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServicePrecisionDroit(CALVANE_PP_DECLARER_OPERATION_PRECISION_DROIT)
#undef CALVANE_PP_DECLARER_OPERATION_PRECISION_DROIT

      protected : void DeclarerProxies() override;

 private:
  TXiPrecisionDroit& Precisions() const;
};

}  // namespace calvane
