#pragma once

// The subjects of school-life files; the three the software makes stay as they are, silently.
// A subject that comes to require a file gives one to each of its punishments without one.
// Main thread only.

#include "services/interfaces/viescolaire/ServiceObjetDossier.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceObjetDossier : public TServiceMorvex, public virtual IServiceObjetDossier {
  CALVANE_CLASSE(TServiceObjetDossier, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceObjetDossier)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEOBJETDOSSIER(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceObjetDossier(CALVANE_PP_DECLARER_OPERATION_TSERVICEOBJETDOSSIER)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEOBJETDOSSIER
};

}  // namespace calvane
