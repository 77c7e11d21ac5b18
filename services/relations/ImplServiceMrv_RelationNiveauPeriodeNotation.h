#pragma once

// The service of the grading periods that concern a level: its standard forms only. Main
// thread only.

#include "services/interfaces/notation/ServiceRelationNiveauPeriodeNotation.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationNiveauPeriodeNotation =
    TServiceLienMrv<IServiceRelationNiveauPeriodeNotation, TXiRelationNiveauPeriodeNotation>;

class TServiceRelationNiveauPeriodeNotation : public TServiceLienRelationNiveauPeriodeNotation,
                                              public virtual IServiceRelationNiveauPeriodeNotation {
  CALVANE_CLASSE(TServiceRelationNiveauPeriodeNotation, TServiceLienRelationNiveauPeriodeNotation)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationNiveauPeriodeNotation)

 public:
  using TServiceLienRelationNiveauPeriodeNotation::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeRelationNiveauPeriodeNotation& ARelationNiveauPeriodeNotation,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroPeriodeNotation, uint32_t ANumeroNiveau,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationNiveauPeriodeNotation) override;
};

}  // namespace calvane
