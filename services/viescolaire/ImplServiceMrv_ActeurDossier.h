#pragma once

// The victims and witnesses named in school-life files; a deleted one is cleared from the
// files. Main thread only.

#include "services/interfaces/viescolaire/ServiceActeurDossier.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceActeurDossier : public TServiceMorvex, public virtual IServiceActeurDossier {
  CALVANE_CLASSE(TServiceActeurDossier, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceActeurDossier)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEACTEURDOSSIER(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceActeurDossier(CALVANE_PP_DECLARER_OPERATION_TSERVICEACTEURDOSSIER)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEACTEURDOSSIER
};

}  // namespace calvane
