/*
 * Exposes the respondent rows as a service that declares no field of its own: constructors are
 * inherited, and the methods work on the table that Repondants() fetches from the base.
 */
#pragma once

// The rows of a quiz run's respondents. Main thread only.

#include "services/interfaces/notation/ServiceExecutionQCM.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationExecutionQCMRepondant : public TServiceMorvex,
                                              public virtual IServiceRelationExecutionQCMRepondant {
  CALVANE_CLASSE(TServiceRelationExecutionQCMRepondant, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationExecutionQCMRepondant)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationExecutionQCMRepondant& ARelation, uint32_t& ANumeroCree) override;
  void ModifierRessenti(uint32_t ANumeroRelationExecutionQCMRepondant, int32_t ARessenti) override;
  // SupprimerTableau calls this for its elements, so a change to the check here applies to both.
  void Supprimer(uint32_t ANumeroRelationExecutionQCMRepondant) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationExecutionQCMRepondant& Repondants() const;
};

}  // namespace calvane
