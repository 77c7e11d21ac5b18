#pragma once

// The service of the trades. Main thread only.

#include "services/entreprises/ServiceMrv_Metier.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienMetier = TServiceLienMrv<IServiceMetier, TXiMetier>;

class TServiceMetier : public TServiceLienMetier, public virtual IServiceMetier {
  CALVANE_CLASSE(TServiceMetier, TServiceLienMetier)
  CALVANE_INTERFACES(TServiceMorvex, IServiceMetier)

 public:
  using TServiceLienMetier::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_METIER(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceMetier(CALVANE_PP_DECLARER_OPERATION_METIER)
#undef CALVANE_PP_DECLARER_OPERATION_METIER
};

}  // namespace calvane
