#pragma once

// The curricula a class follows: links made on the table and deleted one by one or by array,
// none of them counted as a success. Main thread only.

#include "services/structure/ServiceMrv_RelationClasseMEF.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationClasseMEF : public TServiceMorvex, public virtual IServiceRelationClasseMEF {
  CALVANE_CLASSE(TServiceRelationClasseMEF, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationClasseMEF)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeRelationClasseMEF& ARelationClasseMEF, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroClasse, uint32_t ANumeroMEF, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationClasseMEF) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
