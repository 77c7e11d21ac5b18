#pragma once

// The school's teaching modalities: made, matched to national ones, renamed; a deleted one leaves
// its courses to the modality "CG"; the two predefined ones stay. Main thread only.

#include "services/interfaces/modalites/ServiceModalite.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceModalite : public TServiceMorvex, public virtual IServiceModalite {
  CALVANE_CLASSE(TServiceModalite, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceModalite)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_MODALITE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceModalite(CALVANE_PP_DECLARER_SURCHARGE_MODALITE)
#undef CALVANE_PP_DECLARER_SURCHARGE_MODALITE

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
