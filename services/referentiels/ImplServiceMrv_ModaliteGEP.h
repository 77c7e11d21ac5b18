#pragma once

// The national modalities: marked as processed, deleted with the school modalities' link to them
// and their national teaching services, and imported into the school modalities. Main thread only.

#include "services/interfaces/modalites/ServiceModaliteGEP.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceModaliteGEP : public TServiceMorvex, public virtual IServiceModaliteGEP {
  CALVANE_CLASSE(TServiceModaliteGEP, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceModaliteGEP)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_MODALITE_GEP(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceModaliteGEP(CALVANE_PP_DECLARER_SURCHARGE_MODALITE_GEP)
#undef CALVANE_PP_DECLARER_SURCHARGE_MODALITE_GEP

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
