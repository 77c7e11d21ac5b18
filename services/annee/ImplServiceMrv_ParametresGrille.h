#pragma once

// The grid parameter service of a school base: writes its weekly grid block, keeps the year
// within 52 weeks when the first day of the week changes, and fits the half-board services
// into their window. Main thread only.

#include "storage/tables/absences/ServiceParametresGrille.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TParametresGrille;

class TServiceParametresGrille : public TServiceMorvex, public virtual IServiceParametresGrille {
  CALVANE_CLASSE(TServiceParametresGrille, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceParametresGrille)

 public:
  using TServiceMorvex::TServiceMorvex;

  void ModifierPlacesParSequence(uint32_t AValeur) override;
  void ModifierSequencesParJour(uint32_t AValeur) override;
  void ModifierDureeSequence(double AValeur) override;
  void ModifierPremierJourSemaineAvecVerificationAnneeSansModifTouteBase(uint32_t AValeur) override;
  void ModifierJoursConcernesDemiPension(uint32_t AJour, bool AValeur) override;
  void ModifierDemiPensionServiceActif(uint32_t AService, bool AValeur) override;
  void MettreDemiPensionServicesInactifFrom(uint32_t AService) override;
  void ModifierDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur) override;
  void ModifierDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut,
                                          uint32_t AFin) override;
  void ModifierDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin) override;
  void ModifierDemiPensionDebutFinEtMAJServicesDPInactif(uint32_t ADebut, uint32_t AFin) override;
  void ModifierDemiPensionActivations(bool AActivation, bool AActivationRepartition) override;
  void ModifierJourneeContinue(bool AValeur, bool AActualiserServicesDP,
                               bool AInitJoursLibresPrJourneeContinu) override;
  void ModifierJoursLibres(TypeDemiJournee ADemiJour, uint32_t AJour, bool AValeur) override;
  void ModifierJoursLibresDeLaJournee(uint32_t AJour, bool AValeur) override;
  void ModifierAvecHeuresPleinesApresMidi(bool AValeur) override;
  void ModifierGrilleImposeeparZAV(bool AValeur) override;
  void ModifierPlaceDemiJourneeAbsence(uint32_t AValeur) override;

 protected:
  void DeclarerProxies() override;

 private:
  TParametresGrille& Grille() const;
  // Each of the four services brought inside the window, unless the half-board is active.
  void AjusterServicesDansFenetre();
};

}  // namespace calvane
