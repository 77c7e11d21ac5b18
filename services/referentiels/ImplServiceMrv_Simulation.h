#pragma once

// The service of the coefficient simulations. Main thread only.

#include "services/referentiels/ServiceMrv_Simulation.h"
#include "services/relations/ServiceLienMrv.h"

namespace calvane {

using TServiceLienSimulation = TServiceLienMrv<IServiceSimulation, TXiSimulation>;

class TServiceSimulation : public TServiceLienSimulation, public virtual IServiceSimulation {
  CALVANE_CLASSE(TServiceSimulation, TServiceLienSimulation)
  CALVANE_INTERFACES(TServiceMorvex, IServiceSimulation)

 public:
  using TServiceLienSimulation::TServiceLienMrv;

  static const TDescripteurServiceLien& DescripteurStatique();
  const TDescripteurServiceLien& Descripteur() const override { return DescripteurStatique(); }

  void CreerSurModele(TypeSimulation& ASimulation, uint32_t& ANumeroCree) override;
  // Teacher 0 is the school's.
  void Creer(uint32_t ANumeroProfesseur, const std::string& ALibelle,
             uint32_t& ANumeroCree) override;
  // One transaction: the copy takes the source's classes that the teacher is principal teacher
  // of (every class for teacher 0) and one coefficient per subject, holding the value of the
  // source's last coefficient of that subject.
  void Dupliquer(uint32_t ANumeroSimulationACopier, uint32_t ANumeroProfesseur,
                 const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroSimulation, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroSimulation) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauSimulations,
                                   TypeOptionOperationTableau AOption) override;
};

}  // namespace calvane
