#pragma once

// The reference list of medical acts given at the infirmary; deleting an act takes its links to
// visits. Main thread only.

#include "services/interfaces/eleves/ServiceActeMedical.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceActeMedical : public TServiceMorvex, public virtual IServiceActeMedical {
  CALVANE_CLASSE(TServiceActeMedical, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceActeMedical)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_ACTE_MEDICAL(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceActeMedical(CALVANE_PP_DECLARER_OPERATION_ACTE_MEDICAL)
#undef CALVANE_PP_DECLARER_OPERATION_ACTE_MEDICAL
};

}  // namespace calvane
