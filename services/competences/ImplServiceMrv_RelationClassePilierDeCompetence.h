#pragma once

// The pillars classes are given for a stage over the base's table, with the pupils' pillar
// relations made and removed with them and the class's evaluations on that pillar and stage. Main
// thread only.

#include "services/structure/ServiceMrv_RelationClassePilierDeCompetence.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationClassePilierDeCompetence
    : public TServiceMorvex,
      public virtual IServiceRelationClassePilierDeCompetence {
  CALVANE_CLASSE(TServiceRelationClassePilierDeCompetence, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationClassePilierDeCompetence)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroPilierDeCompetence, uint32_t ANumeroPalier,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationClassePilierDeCompetence) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauRelationsClassePilierDeCompetence,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;

 private:
  TXiRelationClassePilierDeCompetence& Relations() const;
  void SupprimerEvaluationsDeClasse(uint32_t AClasse, uint32_t APilier, uint32_t APalier);
  void SupprimerEvaluationsHistoriquesDeClasse(uint32_t AClasse, uint32_t APilier,
                                               uint32_t APalier);
};

}  // namespace calvane
