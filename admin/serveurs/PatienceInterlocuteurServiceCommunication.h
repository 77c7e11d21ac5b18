#pragma once

#include "shared/administration/I_Progression.h"
#include "shared/communication/GestionAttenteMaxInterlocuteurServiceCommunication.h"

namespace calvane {

// Watches the calls over the update service's channel: one that lasts more than a second
// brings up a wait window, interruptible when asked, which goes once no call is left. The
// window is made by the given maker, else the registered one, else the skinned wait window.
class TPatienceInterlocuteurServiceCommunication
    : public TGestionAttenteMaxInterlocuteurServiceCommunication {
  CALVANE_CLASSE(TPatienceInterlocuteurServiceCommunication,
                 TGestionAttenteMaxInterlocuteurServiceCommunication)

 public:
  static constexpr uint32_t KDelaiAvantPatienceMs = 1000;

  explicit TPatienceInterlocuteurServiceCommunication(
      bool AInterruptible, TRef<IInstanciateurProgression> AInstanciateur = nullptr);

  void Verifier() override;
  void FinAttente(const TRef<IInterlocuteur>& AInterlocuteur, int32_t ANumeroAppel) override;
  virtual bool PeutAfficherPatience() { return true; }

  bool PatienceAffichee() const { return static_cast<bool>(FPatience); }

 private:
  bool FInterruptible;
  TRef<IInstanciateurProgression> FInstanciateur;
  TRef<IProgression> FPatience;
};

}  // namespace calvane
