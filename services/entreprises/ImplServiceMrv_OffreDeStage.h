#pragma once

// The service of the companies' internship offers. Main thread only.

#include "services/entreprises/ServiceMrv_OffreDeStage.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienOffreDeStage = TServiceLienMrv<IServiceOffreDeStage, TXiOffreDeStage>;

class TServiceOffreDeStage : public TServiceLienOffreDeStage, public virtual IServiceOffreDeStage {
  CALVANE_CLASSE(TServiceOffreDeStage, TServiceLienOffreDeStage)
  CALVANE_INTERFACES(TServiceMorvex, IServiceOffreDeStage)

 public:
  using TServiceLienOffreDeStage::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_OFFREDESTAGE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceOffreDeStage(CALVANE_PP_DECLARER_OPERATION_OFFREDESTAGE)
#undef CALVANE_PP_DECLARER_OPERATION_OFFREDESTAGE
};

}  // namespace calvane
