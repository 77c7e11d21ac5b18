/*
 * Declares the service that implements IServiceSurMatiere on top of the common link base, which is
 * bound to the table of super-subjects. Calls arrive through the interface, and the descriptor
 * tells the base how each method is to be handled.
 */
#pragma once

// The service of the super-subjects; a deleted super-subject's teaching services get none.
// Main thread only.

#include "services/referentiels/ServiceMrv_SurMatiere.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienSurMatiere = TServiceLienMrv<IServiceSurMatiere, TXiSurMatiere>;

class TServiceSurMatiere : public TServiceLienSurMatiere, public virtual IServiceSurMatiere {
  CALVANE_CLASSE(TServiceSurMatiere, TServiceLienSurMatiere)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSurMatiere)

 public:
  using TServiceLienSurMatiere::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  // Returns the shared static object, so instances hold no descriptor of their own.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  // The new number comes back through ANumeroCree, as the method returns nothing; failures are
  // therefore not reported by a return value.
  void CreerSurModele(TypeSurMatiere& ASurMatiere, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroSurMatiere, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroSurMatiere) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSurMatieres,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
