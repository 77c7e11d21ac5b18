#pragma once

// The service of the internship kinds: a deleted kind takes its sessions and offers. Main thread
// only.

#include "services/relations/ServiceLienMrv.h"
#include "services/stages/ServiceMrv_TypeDeStage.h"

namespace calvane {

using TServiceLienTypeDeStage = TServiceLienMrv<IServiceTypeDeStage, TXiTypeDeStage>;

class TServiceTypeDeStage : public TServiceLienTypeDeStage, public virtual IServiceTypeDeStage {
  CALVANE_CLASSE(TServiceTypeDeStage, TServiceLienTypeDeStage)
  CALVANE_INTERFACES(TServiceMorvex, IServiceTypeDeStage)

 public:
  using TServiceLienTypeDeStage::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_TYPEDESTAGE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceTypeDeStage(CALVANE_PP_DECLARER_OPERATION_TYPEDESTAGE)
#undef CALVANE_PP_DECLARER_OPERATION_TYPEDESTAGE
};

}  // namespace calvane
