#pragma once

// The service of the teachers' statuses; a deleted status's teachers get the supplied tenured one,
// or none. Main thread only.

#include "services/referentiels/ServiceMrv_Statut.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienStatut = TServiceLienMrv<IServiceStatut, TXiStatut>;

class TServiceStatut : public TServiceLienStatut, public virtual IServiceStatut {
  CALVANE_CLASSE(TServiceStatut, TServiceLienStatut)
  CALVANE_INTERFACES(TServiceMorvex, IServiceStatut)

 public:
  using TServiceLienStatut::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeStatut& AStatut, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, TypeStatutProfesseur AStatut,
             TypeOrigineCreationStatutProfesseur AOrigineCreation, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroStatut, const std::string& ALibelle) override;
  void ModifierStatut(uint32_t ANumeroStatut, TypeStatutProfesseur AStatut) override;
  void Supprimer(uint32_t ANumeroStatut) override;
};

}  // namespace calvane
