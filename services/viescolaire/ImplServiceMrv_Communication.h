#pragma once

// The communications with the pupils' families; a deleted one leaves the school-life files
// that held it. Main thread only.

#include "services/interfaces/viescolaire/ServiceCommunication.h"
#include "transport/services/ServiceBase.h"

// Its own namespace keeps it apart from the pipe communication service of the same name.
namespace calvane::viescolaire {

class TServiceCommunication : public TServiceMorvex, public virtual IServiceCommunication {
  CALVANE_CLASSE(TServiceCommunication, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceCommunication)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICECOMMUNICATION(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceCommunication(CALVANE_PP_DECLARER_OPERATION_TSERVICECOMMUNICATION)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICECOMMUNICATION
};

}  // namespace calvane::viescolaire
