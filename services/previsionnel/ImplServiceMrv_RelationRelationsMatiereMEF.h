#pragma once

// The service of the mother → daughter links of the subject–curriculum relations; a link makes
// the mother its own mother and the daughter hers, and its deletion makes the daughter its own
// mother. Main thread only.

#include "storage/tables/niveaux/ServiceRelationRelationsMatiereMEF.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationRelationsMatiereMEF =
    TServiceLienMrv<IServiceRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF>;

class TServiceRelationRelationsMatiereMEF : public TServiceLienRelationRelationsMatiereMEF,
                                            public virtual IServiceRelationRelationsMatiereMEF {
  CALVANE_CLASSE(TServiceRelationRelationsMatiereMEF, TServiceLienRelationRelationsMatiereMEF)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationRelationsMatiereMEF)

 public:
  using TServiceLienRelationRelationsMatiereMEF::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void Creer(uint32_t ANumeroRelationMere, uint32_t ANumeroRelationFille,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationRelationsMatiereMEF) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
