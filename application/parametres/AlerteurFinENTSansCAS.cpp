/*
 * Runs the periodic check that leaves the warning. The constructor builds the task and subscribes
 * to the base's events; those events switch the task on and off, and each run comes back through
 * Travailler() to AlerterSiNecessaire(), which asks AlerteFinENTSansCASDue() before it adds a
 * message. The clock is injected and shared by the task and the check.
 */
#include "application/parametres/AlerteurFinENTSansCAS.h"

#include "application/parametres/ParametresENT.h"
#include "foundation/erreurs/Erreur.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/temps/CustomTime.h"

namespace calvane {

TTacheAlerteFinENTSansCAS::TTacheAlerteFinENTSansCAS(TAlerteurFinENTSansCAS& AAlerteur,
                                                     TypeHorloge AMaintenant)
    : TCustomTachePlanifiee(false, std::move(AMaintenant)), FAlerteur(AAlerteur) {}

void TTacheAlerteFinENTSansCAS::Travailler() {
  try {
    FAlerteur.AlerterSiNecessaire();
  } catch (const std::exception&) {
    // A warning that could not be left is tried again at the next run.
  }
}

TAlerteurFinENTSansCAS::TAlerteurFinENTSansCAS(
    TRef<IGestionParametresENT> AGestionParametresENT,
    TRef<IGestionMessageALireClient> AGestionMessageALireClient, TRuzBase& AImage, bool ADebug,
    TCustomTachePlanifiee::TypeHorloge AMaintenant)
    : FGestionParametresENT(std::move(AGestionParametresENT)),
      FGestionMessageALireClient(std::move(AGestionMessageALireClient)),
      FDebug(ADebug),
      FMaintenant(AMaintenant ? std::move(AMaintenant) : TCustomTachePlanifiee::TypeHorloge([] {
        return TUtilitaireDateTime::Maintenant();
      })),
      FAbonnement(std::make_shared<TAlerteurFinENTSansCAS*>(this)) {
  // The task holds a plain reference to this alerter, so the destructor has to stop it.
  FTachePlanifiee = Creer<TTacheAlerteFinENTSansCAS>(*this, FMaintenant);
  FTachePlanifiee->SetPeriode(ADebug ? TypeDuree::Heures(1) : TypeDuree(1));
  FTachePlanifiee->SetDebut(PremiereExecutionAlerteFinENTSansCAS(FMaintenant(), ADebug));
  // The callback holds a weak pointer to a small cell, not to the alerter, because the base may
  // keep the callback after the alerter is gone.
  AImage.AbonnerEvenements([abonnement = std::weak_ptr<TAlerteurFinENTSansCAS*>(FAbonnement)](
                               TRuzBase&, TypeEvenementRuzBase AEvenement) {
    const std::shared_ptr<TAlerteurFinENTSansCAS*> alerteur = abonnement.lock();
    // Two cases end here: the cell no longer exists, or the destructor has emptied it and is still
    // running.
    if (!alerteur || !*alerteur) return;
    if (AEvenement == TypeEvenementRuzBase::evt_FinLectureBase)
      (*alerteur)->FTachePlanifiee->SetActive(true);
    else if (AEvenement == TypeEvenementRuzBase::evt_DestructionBase)
      (*alerteur)->FTachePlanifiee->SetActive(false);
  });
}

TAlerteurFinENTSansCAS::~TAlerteurFinENTSansCAS() {
  *FAbonnement = nullptr;
  FTachePlanifiee->SetActive(false);
}

void TAlerteurFinENTSansCAS::AlerterSiNecessaire() {
  if (!FGestionParametresENT || !FGestionMessageALireClient) return;
  // Keeps no record of earlier warnings: the task's period and the day test set how often one is
  // left.
  if (!AlerteFinENTSansCASDue(FGestionParametresENT->GetPublicationENT(), FMaintenant(), FDebug))
    return;
  FGestionMessageALireClient->AjouterMessageSuperUtilisateur(
      KInterlocuteurServeurDonnees, KContexteMessagesApplicatifs,
      TRef<IResultat>(Creer<TErreur>(TexteAlerteFinENTSansCAS())), KMessageALireVersServeur);
}

}  // namespace calvane
