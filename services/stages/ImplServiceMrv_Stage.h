#pragma once

// The service of the pupils' internships: their periods follow their session, the pupil's
// planned meal absences follow their periods. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "storage/tables/stages/ServiceStage.h"

namespace calvane {

using TServiceLienStage = TServiceLienMrv<IServiceStage, TXiStage>;

class TServiceStage : public TServiceLienStage, public virtual IServiceStage {
  CALVANE_CLASSE(TServiceStage, TServiceLienStage)
  CALVANE_INTERFACES(TServiceMorvex, IServiceStage)

 public:
  using TServiceLienStage::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_STAGE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceStage(CALVANE_PP_DECLARER_OPERATION_STAGE)
#undef CALVANE_PP_DECLARER_OPERATION_STAGE

      private
      : void RemplacerDates(uint32_t AStage, const std::vector<TypeIntervalDateTime>& ADates,
                            TDateTime ADateReferente);
  void LierSessionAuxClasses(uint32_t AStage, uint32_t ASession);
  void SupprimerStage(uint32_t AStage);
};

class TServiceSuiviStage : public TServiceLienMrv<IServiceSuiviStage, TXiSuiviStage>,
                           public virtual IServiceSuiviStage {
  using TBase = TServiceLienMrv<IServiceSuiviStage, TXiSuiviStage>;
  CALVANE_CLASSE(TServiceSuiviStage, TBase)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSuiviStage)

 public:
  using TBase::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_SUIVISTAGE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceSuiviStage(CALVANE_PP_DECLARER_OPERATION_SUIVISTAGE)
#undef CALVANE_PP_DECLARER_OPERATION_SUIVISTAGE
};

}  // namespace calvane
