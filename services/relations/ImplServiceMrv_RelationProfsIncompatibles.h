/*
 * Declares the service that creates and deletes rows of the incompatible-teachers link table. The
 * shared link base carries the common part of the work, while this class supplies the operation
 * descriptor and overrides the creation, the single deletion and the array deletion.
 */
#pragma once

// The pairs of teachers that must not be timetabled together, each pair in the order given. Main
// thread only.

#include "services/relations/ServiceLienMrv.h"
#include "services/relations/ServiceMrv_RelationProfsIncompatibles.h"

namespace calvane {

using TServiceLienRelationProfsIncompatibles =
    TServiceLienMrv<IServiceRelationProfsIncompatibles, TXiRelationProfsIncompatibles>;

class TServiceRelationProfsIncompatibles : public TServiceLienRelationProfsIncompatibles,
                                           public virtual IServiceRelationProfsIncompatibles {
  CALVANE_CLASSE(TServiceRelationProfsIncompatibles, TServiceLienRelationProfsIncompatibles)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationProfsIncompatibles)

 public:
  using TServiceLienRelationProfsIncompatibles::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // Both teacher numbers have the same type, so swapping them compiles and gives the pair the
  // other way round. The new row's number comes back in ANumeroCree.
  void Creer(uint32_t ANumeroProf1, uint32_t ANumeroProf2, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationProfsIncompatibles) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfsIncompatibles,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
