/*
 * Declares the service that attaches relations to forecast structures and offers two ways to take
 * them off. Supprimer and SupprimerTableau act on the link alone, while DetacherStructure and
 * DetacherStructuresTableau also look after the structure itself. A caller picks one pair or the
 * other according to whether a structure covering nothing may remain.
 */
#pragma once

// The service of the relations a forecast structure covers; detaching a structure's last
// relation takes the structure with it. Main thread only.

#include "storage/tables/previsionnel/ServiceRelationStructureMatiereMEF.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationStructureMatiereMEF =
    TServiceLienMrv<IServiceRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF>;

class TServiceRelationStructureMatiereMEF : public TServiceLienRelationStructureMatiereMEF,
                                            public virtual IServiceRelationStructureMatiereMEF {
  CALVANE_CLASSE(TServiceRelationStructureMatiereMEF, TServiceLienRelationStructureMatiereMEF)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationStructureMatiereMEF)

 public:
  using TServiceLienRelationStructureMatiereMEF::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  // Virtual access to the same static object that DescripteurStatique returns.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void Creer(uint32_t ANumeroStructure, uint32_t ANumeroRelation, uint32_t& ANumeroCree) override;
  // Takes a link's number, not a structure's, although it may end in the deletion of the
  // structure.
  void DetacherStructure(uint32_t ANumeroRelationStructureMatiereMEF) override;
  void ModifierStructure(uint32_t ANumeroRelationStructureMatiereMEF,
                         uint32_t ANumeroStructure) override;
  void ModifierRelationMatiereMEF(uint32_t ANumeroRelationStructureMatiereMEF,
                                  uint32_t ANumeroRelationMatiereMEF) override;
  TRef<IResultat> DetacherStructuresTableau(const std::vector<uint32_t>& ATableauRelations,
                                            TypeOptionOperationTableau AOption) override;
  void Supprimer(uint32_t ANumeroRelationStructureMatiereMEF) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelations,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
