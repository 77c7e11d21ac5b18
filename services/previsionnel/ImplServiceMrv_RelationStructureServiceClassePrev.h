/*
 * Declares a link service with creation from two numbers or from a filled row, and deletion one by
 * one or in an array. The class declares no method to alter a link: giving it another need or
 * service means deleting it and creating a new one.
 */
#pragma once

// The service of the links between the needs of the forecast classes and the forecast teaching
// services they serve. Main thread only.

#include "services/previsionnel/ServiceMrv_RelationStructureServiceClassePrev.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationStructureServiceClassePrev =
    TServiceLienMrv<IServiceRelationStructureServiceClassePrev,
                    TXiRelationStructureServiceClassePrev>;

class TServiceRelationStructureServiceClassePrev
    : public TServiceLienRelationStructureServiceClassePrev,
      public virtual IServiceRelationStructureServiceClassePrev {
  CALVANE_CLASSE(TServiceRelationStructureServiceClassePrev,
                 TServiceLienRelationStructureServiceClassePrev)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationStructureServiceClassePrev)

 public:
  using TServiceLienRelationStructureServiceClassePrev::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  // Returns the shared static object; no descriptor is built per instance.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // The model is taken by non-const reference, so the signature does not promise that it stays
  // unchanged.
  void CreerSurModele(TypeRelationStructureServiceClassePrev& ARelationStructureServiceClassePrev,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroStructure, uint32_t ANumeroService, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationStructureServiceClassePrev) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauRelationsStructureServiceClassePrev,
      TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
