/*
 * Declares a link service with two ways to create a link, from a filled record or from its two
 * numbers, and with removal of one link or of a list. The operations are described by name in the
 * static descriptor, which the implementation passes to the shared forms.
 */
#pragma once

// The service of the orientations offered by establishments. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "services/relations/ServiceMrv_RelationOrientationEtablissement.h"

namespace calvane {

using TServiceLienRelationOrientationEtablissement =
    TServiceLienMrv<IServiceRelationOrientationEtablissement, TXiRelationOrientationEtablissement>;

// The interface is a virtual base, so it shares one subobject with any other path that inherits it
// virtually.
class TServiceRelationOrientationEtablissement
    : public TServiceLienRelationOrientationEtablissement,
      public virtual IServiceRelationOrientationEtablissement {
  CALVANE_CLASSE(TServiceRelationOrientationEtablissement,
                 TServiceLienRelationOrientationEtablissement)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationOrientationEtablissement)

 public:
  using TServiceLienRelationOrientationEtablissement::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // ARelation is taken by non-const reference: a caller should not count on its record being
  // unchanged afterwards.
  void CreerSurModele(TypeRelationOrientationEtablissement& ARelation,
                      uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroOrientation, uint32_t ANumeroEtablissement,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationOrientationEtablissement) override;
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauRelationOrientationEtablissement,
      TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
