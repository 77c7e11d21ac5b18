#pragma once

// The service of the forecast teachers' splits; taking a row out of its group gives the group
// the duration of the rows left in it, or deletes the group left empty when asked. Main thread
// only.

#include "services/previsionnel/ServiceMrv_RelationProfesseurPrevisionnel.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationProfesseurPrevisionnel =
    TServiceLienMrv<IServiceRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel>;

class TServiceRelationProfesseurPrevisionnel
    : public TServiceLienRelationProfesseurPrevisionnel,
      public virtual IServiceRelationProfesseurPrevisionnel {
  CALVANE_CLASSE(TServiceRelationProfesseurPrevisionnel, TServiceLienRelationProfesseurPrevisionnel)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationProfesseurPrevisionnel)

 public:
  using TServiceLienRelationProfesseurPrevisionnel::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void Creer(uint32_t ANumeroPere, uint32_t ANumeroFils, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationProfesseurPrevisionnel,
                 bool ASupprimerProfPereSiBesoin) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   bool ASupprimerProfPereSiBesoin,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
