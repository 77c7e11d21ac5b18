#pragma once

// The national subjects: their fields set without checks, moved to another establishment
// dropping the links their school subjects already have there, deleted with their pupil,
// curriculum and service links, their school links deleted or only dereferenced. Main thread
// only.

#include "services/interfaces/matieres/ServiceMatiereGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceMatiereGEP : public TServiceMorvex, public virtual IServiceMatiereGEP {
  CALVANE_CLASSE(TServiceMatiereGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMatiereGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_MATIERE_GEP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceMatiereGEP(CALVANE_PP_DECLARER_SURCHARGE_MATIERE_GEP)
#undef CALVANE_PP_DECLARER_SURCHARGE_MATIERE_GEP

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
