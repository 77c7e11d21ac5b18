/*
 * Declares the service for teachers' AHE links on top of the common link base, with overrides that
 * the standard forms carry out.
 */
#pragma once

// The teachers' AHE entries. Main thread only.

#include "services/relations/ServiceLienMrv.h"
#include "services/relations/ServiceMrv_RelationProfAHE.h"

namespace calvane {

using TServiceLienRelationProfAHE = TServiceLienMrv<IServiceRelationProfAHE, TXiRelationProfAHE>;

class TServiceRelationProfAHE : public TServiceLienRelationProfAHE,
                                public virtual IServiceRelationProfAHE {
  CALVANE_CLASSE(TServiceRelationProfAHE, TServiceLienRelationProfAHE)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationProfAHE)

 public:
  using TServiceLienRelationProfAHE::TServiceLienMrv;

  // Built once and shared; Descripteur() returns this same object.
  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // The new number comes back through ANumeroCree.
  void CreerSurModele(TypeRelationProfAHE& ARelationProfAHE, uint32_t& ANumeroCree) override;
  void Creer(uint32_t ANumeroProfesseur, uint32_t ANumeroAHE, TypeDuree ADureeAHE,
             uint32_t& ANumeroCree) override;
  // The only setter: to change the teacher or the AHE, no operation is declared here.
  void ModifierDuree(uint32_t ANumeroRelationProfAHE, TypeDuree ADureeAHE) override;
  void Supprimer(uint32_t ANumeroRelationProfAHE) override;
  // Repeats Supprimer over the list, with AOption passed to the array form.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsProfAHE,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
