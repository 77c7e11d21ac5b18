#pragma once

// The medical information items of the base. The predefined ones may be neither changed nor
// deleted; deleting an item takes its links to the files. Main thread only.

#include "services/interfaces/viescolaire/ServiceInfoMedicale.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceInfoMedicale : public TServiceMorvex, public virtual IServiceInfoMedicale {
  CALVANE_CLASSE(TServiceInfoMedicale, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceInfoMedicale)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  TXiInfoMedicale& Infos() const;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEINFOMEDICALE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceInfoMedicale(CALVANE_PP_DECLARER_OPERATION_TSERVICEINFOMEDICALE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEINFOMEDICALE
};

}  // namespace calvane
