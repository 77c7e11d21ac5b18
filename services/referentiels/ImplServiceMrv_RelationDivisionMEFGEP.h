#pragma once

// The links of the national divisions to the national curricula. Main thread only.

#include "services/referentiels/ServiceMrv_RelationDivisionMEFGEP.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationDivisionMEFGEP =
    TServiceLienMrv<IServiceRelationDivisionMEFGEP, TXiRelationDivisionMEFGEP>;

class TServiceRelationDivisionMEFGEP : public TServiceLienRelationDivisionMEFGEP,
                                       public virtual IServiceRelationDivisionMEFGEP {
  CALVANE_CLASSE(TServiceRelationDivisionMEFGEP, TServiceLienRelationDivisionMEFGEP)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationDivisionMEFGEP)

 public:
  using TServiceLienRelationDivisionMEFGEP::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void Creer(uint32_t ANumeroDivision, uint32_t ANumeroMEF, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationDivisionMEFGEP) override;
  // Its result counts no success, even when every link went.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsDivisionMEFGEP,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
