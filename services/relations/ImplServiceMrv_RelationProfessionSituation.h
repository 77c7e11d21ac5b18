/*
 * Declares a service that can create a link, delete one or delete a list of them. A link has no
 * other field to change, so a different pairing means a new link.
 */
#pragma once

// The links of professions to situations. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "services/relations/ServiceMrv_RelationProfessionSituation.h"

namespace calvane {

using TServiceLienRelationProfessionSituation =
    TServiceLienMrv<IServiceRelationProfessionSituation, TXiRelationProfessionSituation>;

class TServiceRelationProfessionSituation : public TServiceLienRelationProfessionSituation,
                                            public virtual IServiceRelationProfessionSituation {
  // Uses the alias because a comma inside the template arguments would be read as the end of a
  // macro argument.
  CALVANE_CLASSE(TServiceRelationProfessionSituation, TServiceLienRelationProfessionSituation)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationProfessionSituation)

 public:
  using TServiceLienRelationProfessionSituation::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // The situation comes first, although the class name puts the profession first.
  void Creer(uint32_t ANumeroSituation, uint32_t ANumeroProfession, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationProfessionSituation) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
