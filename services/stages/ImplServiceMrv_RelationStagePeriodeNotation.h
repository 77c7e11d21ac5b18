#pragma once

// The service of the grading periods an internship is reported in: the first link of a report-card
// template's pupils to a period turns its internship blocks on. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "storage/tables/stages/ServiceRelationStagePeriodeNotation.h"

namespace calvane {

using TServiceLienRelationStagePeriodeNotation =
    TServiceLienMrv<IServiceRelationStagePeriodeNotation, TXiRelationStagePeriodeNotation>;

class TServiceRelationStagePeriodeNotation : public TServiceLienRelationStagePeriodeNotation,
                                             public virtual IServiceRelationStagePeriodeNotation {
  CALVANE_CLASSE(TServiceRelationStagePeriodeNotation, TServiceLienRelationStagePeriodeNotation)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationStagePeriodeNotation)

 public:
  using TServiceLienRelationStagePeriodeNotation::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

#define CALVANE_PP_DECLARER_OPERATION_RELATIONSTAGEPERIODE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRelationStagePeriodeNotation(
      CALVANE_PP_DECLARER_OPERATION_RELATIONSTAGEPERIODE)
#undef CALVANE_PP_DECLARER_OPERATION_RELATIONSTAGEPERIODE

      private : void ActiverBlocsStageDuBulletin(uint32_t AStage, uint32_t APeriode);
};

}  // namespace calvane
