#pragma once

// The service of the internship subjects: a deleted subject takes its offers and internships. Main
// thread only.

#include "services/relations/ServiceLienMrv.h"
#include "services/stages/ServiceMrv_SujetDeStage.h"

namespace calvane {

using TServiceLienSujetDeStage = TServiceLienMrv<IServiceSujetDeStage, TXiSujetDeStage>;

class TServiceSujetDeStage : public TServiceLienSujetDeStage, public virtual IServiceSujetDeStage {
  CALVANE_CLASSE(TServiceSujetDeStage, TServiceLienSujetDeStage)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSujetDeStage)

 public:
  using TServiceLienSujetDeStage::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_SUJETDESTAGE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceSujetDeStage(CALVANE_PP_DECLARER_OPERATION_SUJETDESTAGE)
#undef CALVANE_PP_DECLARER_OPERATION_SUJETDESTAGE
};

}  // namespace calvane
