#pragma once

// The discipline of one class or group of a forecast structure: links made on the table, their
// discipline changed, deleted one by one or by array, none of them counted as a success. Main
// thread only.

#include "services/structure/ServiceMrv_RelationDisciplineStructurePRV.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationDisciplineStructurePRV
    : public TServiceMorvex,
      public virtual IServiceRelationDisciplineStructurePRV {
  CALVANE_CLASSE(TServiceRelationDisciplineStructurePRV, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationDisciplineStructurePRV)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroStructure, uint32_t AIndiceStructure, uint32_t ANumeroDiscipline,
             TypeGenreStructure AGenreStructure, uint32_t& ANumeroCree) override;
  void ModifierDiscipline(uint32_t ANumeroRelationDisciplineStructurePRV,
                          uint32_t ANumeroDiscipline) override;
  TRef<IResultat> ModifierDisciplineTableau(const std::vector<uint32_t>& ATableauRelations,
                                            uint32_t ANumeroDiscipline,
                                            TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationDisciplineStructurePRV) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
