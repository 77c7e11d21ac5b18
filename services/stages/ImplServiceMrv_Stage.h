#pragma once

// The service of the pupils' internships: their periods follow their session, the pupil's
// planned meal absences follow their periods. Main thread only.

#include "services/interfaces/stages/ServiceStage.h"
#include "services/relations/ServiceLienMrv.h"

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
  void EnleverChamp(uint32_t AStage, uint32_t TypeStage::*AChamp);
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

// The sessions of internships and those of past years: a deleted session leaves its internships
// without it, and those that would belong to no session go.
class TServiceSessionDeStage : public TServiceLienMrv<IServiceSessionDeStage, TXiSessionDeStage>,
                               public virtual IServiceSessionDeStage {
  using TBase = TServiceLienMrv<IServiceSessionDeStage, TXiSessionDeStage>;
  CALVANE_CLASSE(TServiceSessionDeStage, TBase)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSessionDeStage)

 public:
  using TBase::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_SESSIONDESTAGE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceSessionDeStage(CALVANE_PP_DECLARER_OPERATION_SESSIONDESTAGE)
#undef CALVANE_PP_DECLARER_OPERATION_SESSIONDESTAGE
};

class TServiceSessionDeStageHistorique
    : public TServiceLienMrv<IServiceSessionDeStageHistorique, TXiSessionDeStageHistorique>,
      public virtual IServiceSessionDeStageHistorique {
  using TBase = TServiceLienMrv<IServiceSessionDeStageHistorique, TXiSessionDeStageHistorique>;
  CALVANE_CLASSE(TServiceSessionDeStageHistorique, TBase)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSessionDeStageHistorique)

 public:
  using TBase::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_SESSIONHISTORIQUE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceSessionDeStageHistorique(CALVANE_PP_DECLARER_OPERATION_SESSIONHISTORIQUE)
#undef CALVANE_PP_DECLARER_OPERATION_SESSIONHISTORIQUE
};

}  // namespace calvane
