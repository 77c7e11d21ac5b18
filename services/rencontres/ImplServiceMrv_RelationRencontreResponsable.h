/*
 * Declares the service for the links between meetings and guardians. No method moves a link to
 * another meeting: that takes a deletion and a creation.
 */
#pragma once

// The guardians invited to the parents' meetings, plain links. Main thread only.

#include "services/interfaces/rencontres/ServiceRelationRencontreResponsable.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationRencontreResponsable : public TServiceMorvex,
                                             public virtual IServiceRelationRencontreResponsable {
  CALVANE_CLASSE(TServiceRelationRencontreResponsable, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationRencontreResponsable)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroRencontre, uint32_t ANumeroResponsable,
             uint32_t& ANumeroCree) override;
  // Replaces the guardian in place, so the link keeps its number and its meeting.
  void ModifierResponsable(uint32_t ANumeroRelationRencontreResponsable,
                           uint32_t ANumeroResponsable) override;
  void Supprimer(uint32_t ANumeroRelationRencontreResponsable) override;
  // Applies the single deletion to the rows of the array and reports through the returned result.
  TRef<IResultat> SupprimerTableau(
      const std::vector<uint32_t>& ATableauRelationsRencontreResponsable,
      TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
