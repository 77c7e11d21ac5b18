#pragma once

// The national pupil database's pupils: their mirror rows; a deleted one leaves the school pupils
// that pointed to it without mirror and takes its grant, group and subject links. Main thread
// only.

#include "services/interfaces/gep/ServiceEleveGEPDirect.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceEleveGEPDirect : public TServiceMorvex, public virtual IServiceEleveGEPDirect {
  CALVANE_CLASSE(TServiceEleveGEPDirect, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceEleveGEPDirect)

 public:
  using TServiceMorvex::TServiceMorvex;

#define CALVANE_PP_DECLARER_SURCHARGE_MIROIR(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceEleveGEPDirect(CALVANE_PP_DECLARER_SURCHARGE_MIROIR)
#undef CALVANE_PP_DECLARER_SURCHARGE_MIROIR

      protected : void DeclarerProxies() override;
};

}  // namespace calvane
