#pragma once

// The kinship list: plain row upkeep; a deleted kinship leaves the links that named it, of the
// school and of the national database, without kinship. Main thread only.

#include "services/responsables/ServiceMrv_LienParente.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceLienParente : public TServiceMorvex, public virtual IServiceLienParente {
  CALVANE_CLASSE(TServiceLienParente, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceLienParente)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_LIEN_PARENTE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceLienParente(CALVANE_PP_DECLARER_SURCHARGE_LIEN_PARENTE)
#undef CALVANE_PP_DECLARER_SURCHARGE_LIEN_PARENTE

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
