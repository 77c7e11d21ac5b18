#pragma once

// The write path of the stored violations: whole rows are stored as given, the father
// courses of a link are filled in here, and the whole store can be emptied at once. Main
// thread only.

#include "services/cours/ServiceMrv_Violation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceViolation : public TServiceMorvex, public virtual IServiceViolation {
  CALVANE_CLASSE(TServiceViolation, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceViolation)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeViolation& AViolation, uint32_t& ANumeroCree) override;
  void CreerRelationCoursSurModele(TypeRelationViolationCours& ARelation,
                                   uint32_t& ANumeroCree) override;
  void ModifierSurModele(uint32_t ANumeroViolation, TypeViolation& AViolation) override;
  void ModifierRelationCoursSurModele(uint32_t ANumeroRelationViolationCours,
                                      TypeRelationViolationCours& ARelation) override;
  void SupprimerRelationCours(uint32_t ANumeroRelationViolationCours) override;
  void Supprimer(uint32_t ANumeroViolation) override;
  void ToutSupprimer() override;

 protected:
  void DeclarerProxies() override;

 private:
  // The references checked, then the fathers of the course and of its accomplice filled in.
  void CompleterRelation(TypeRelationViolationCours& ARelation);
};

}  // namespace calvane
