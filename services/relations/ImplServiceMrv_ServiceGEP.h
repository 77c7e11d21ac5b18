/*
 * Declares the service that creates, modifies and deletes the GEP teaching services, over the
 * table named by TXiServiceGEP. The descriptor given by Descripteur is what the base reads when it
 * declares the service's proxies, so registration and methods have to agree on it. Single-row
 * changes return nothing, while their list forms take an option and return an IResultat.
 */
#pragma once

// The national database's teaching services; a deletion takes the row's course links, and the
// deletion by establishments, the step of a transfer to another establishment, reports a row
// it could not delete once the others are gone. Main thread only.

#include "services/interfaces/gep/ServiceServiceGEP.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienServiceGEP = TServiceLienMrv<IServiceServiceGEP, TXiServiceGEP>;

// The link base uses the interface as a template argument and does not derive from it, so the
// interface is inherited here as well for the overrides below to have something to override.
class TServiceServiceGEP : public TServiceLienServiceGEP, public virtual IServiceServiceGEP {
  CALVANE_CLASSE(TServiceServiceGEP, TServiceLienServiceGEP)
  CALVANE_INTERFACES(TServiceMorvex, IServiceServiceGEP)

 public:
  using TServiceLienServiceGEP::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  // Gives an instance the same descriptor that the static method gives without one.
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeServiceGEP& AServiceGEP, uint32_t& ANumeroCree) override;
  void ModifierMatiereGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroMatiere) override;
  TRef<IResultat> ModifierMatiereGEPTableau(const std::vector<uint32_t>& ATableauServicesGEP,
                                            uint32_t ANumeroMatiere,
                                            TypeOptionOperationTableau AOption) override;
  void ModifierProfesseurGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroProfesseur) override;
  TRef<IResultat> ModifierProfesseurGEPTableau(const std::vector<uint32_t>& ATableauServicesGEP,
                                               uint32_t ANumeroProfesseur,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierDisciplineGEP(uint32_t ANumeroServiceGEP, uint32_t ANumeroDiscipline) override;
  TRef<IResultat> ModifierDisciplineGEPTableau(const std::vector<uint32_t>& ATableauServicesGEP,
                                               uint32_t ANumeroDiscipline,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierTraite(uint32_t ANumeroServiceGEP, bool ATraite) override;
  void ModifierEtablissement(uint32_t ANumeroServiceGEP, uint32_t ANumeroEtablissement) override;
  // The numbers are those of establishments, not of services as in SupprimerTableau; both lists
  // have the same type, so the compiler cannot tell them apart.
  void SupprimerAvecEtablissements(const std::vector<uint32_t>& ATableauEtablissements) override;
  void Supprimer(uint32_t ANumeroServiceGEP) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauServicesGEP,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
