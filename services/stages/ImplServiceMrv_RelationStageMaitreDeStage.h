#pragma once

// The service of an internship's tutors: each new one comes last in the order of rank, and a
// deletion renumbers nobody. Main thread only.

#include "services/interfaces/stages/ServiceRelationStageMaitreDeStage.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationStageMaitreDeStage =
    TServiceLienMrv<IServiceRelationStageMaitreDeStage, TXiRelationStageMaitreDeStage>;

class TServiceRelationStageMaitreDeStage : public TServiceLienRelationStageMaitreDeStage,
                                           public virtual IServiceRelationStageMaitreDeStage {
  CALVANE_CLASSE(TServiceRelationStageMaitreDeStage, TServiceLienRelationStageMaitreDeStage)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationStageMaitreDeStage)

 public:
  using TServiceLienRelationStageMaitreDeStage::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_RELATIONSTAGEMAITRE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationStageMaitreDeStage(
      CALVANE_PP_DECLARER_OPERATION_RELATIONSTAGEMAITRE)
#undef CALVANE_PP_DECLARER_OPERATION_RELATIONSTAGEMAITRE
};

}  // namespace calvane
