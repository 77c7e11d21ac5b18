#pragma once

// The natures of sanction; predefined natures are fixed. Main thread only.

#include "services/viescolaire/ServiceMrv_NatureSanction.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceNatureSanction : public TServiceMorvex, public virtual IServiceNatureSanction {
  CALVANE_CLASSE(TServiceNatureSanction, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceNatureSanction)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  TXiNatureSanction& Natures() const;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_NATURE_SANCTION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceNatureSanction(CALVANE_PP_DECLARER_OPERATION_NATURE_SANCTION)
#undef CALVANE_PP_DECLARER_OPERATION_NATURE_SANCTION
};

}  // namespace calvane
