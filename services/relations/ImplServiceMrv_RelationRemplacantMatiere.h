/*
 * Declares three ways to fill a teacher's list: all the subjects, the subjects the teacher
 * teaches, or a list given by the caller. Each exists for one teacher and for an array of
 * teachers, beside the plain creation and deletion of a link. The array versions take an error
 * option and return a result, while the single ones return nothing.
 */
#pragma once

// The substitute subjects of the teachers. Each assignment also marks the teacher as a potential
// substitute. Main thread only.

#include <functional>

#include "services/interfaces/professeurs/ServiceRelationRemplacantMatiere.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienRelationRemplacantMatiere =
    TServiceLienMrv<IServiceRelationRemplacantMatiere, TXiRelationRemplacantMatiere>;

class TServiceRelationRemplacantMatiere : public TServiceLienRelationRemplacantMatiere,
                                          public virtual IServiceRelationRemplacantMatiere {
  CALVANE_CLASSE(TServiceRelationRemplacantMatiere, TServiceLienRelationRemplacantMatiere)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationRemplacantMatiere)

 public:
  using TServiceLienRelationRemplacantMatiere::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // Does not pass through Affecter, so this call alone does not set the potential-substitute mark.
  void Creer(uint32_t ANumeroRemplacant, uint32_t ANumeroMatiere, uint32_t& ANumeroCree) override;
  // Leaves the teacher's mark as it is, even when the last link goes.
  void Supprimer(uint32_t ANumeroRelationRemplacantMatiere) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRelationsRemplacantMatiere,
                                   TypeOptionOperationTableau AOption) override;
  // Adds the missing links and keeps those already there.
  void AffecterToutesLesMatieresAuProfesseur(uint32_t ANumeroProfesseur) override;
  TRef<IResultat> AffecterToutesLesMatieresAuxProfesseurs(
      const std::vector<uint32_t>& ANumerosProfesseurs,
      TypeOptionOperationTableau AOption) override;
  // Unlike the other two assignments, this one first deletes the teacher's existing links,
  // including those created by hand.
  void AffecterLesMatieresEnseigneesAuProfesseur(uint32_t ANumeroProfesseur) override;
  TRef<IResultat> AffecterLesMatieresEnseigneesAuxProfesseurs(
      const std::vector<uint32_t>& ANumerosProfesseurs,
      TypeOptionOperationTableau AOption) override;
  // Adds to the existing links; the list must hold neither a repeated subject nor one already
  // linked.
  void AffecterMatieresAuProfesseur(const std::vector<uint32_t>& ANumerosMatieres,
                                    uint32_t ANumeroProfesseur) override;
  TRef<IResultat> AffecterMatieresAuxProfesseurs(const std::vector<uint32_t>& ANumerosMatieres,
                                                 const std::vector<uint32_t>& ANumerosProfesseurs,
                                                 TypeOptionOperationTableau AOption) override;

 private:
  // AAffecter then the potential-substitute mark, in one transaction.
  void Affecter(uint32_t ANumeroProfesseur, const std::function<void()>& AAffecter);
};

}  // namespace calvane
