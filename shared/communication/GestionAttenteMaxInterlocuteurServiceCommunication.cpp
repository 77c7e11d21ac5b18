/*
 * Keeps the list of calls that await an answer and interrupts those that last too long.
 * DebutAttente adds an entry stamped with the tick count and switches on an idle service and a
 * one-second timer; FinAttente removes the entry and switches both off once the list is empty. At
 * each idle pass the service calls Verifier, which in TTimeoutInterlocuteurServiceCommunication
 * compares the age of each call with FDureeMax.
 */
#include "shared/communication/GestionAttenteMaxInterlocuteurServiceCommunication.h"

#include <chrono>

#include "platform/mainloop/BouclePrincipale.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"

namespace calvane {

class TServiceAttenteMaxInterlocuteurServiceCommunication : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceAttenteMaxInterlocuteurServiceCommunication, TServiceQuelmNonReentrant)

 public:
  explicit TServiceAttenteMaxInterlocuteurServiceCommunication(
      TGestionAttenteMaxInterlocuteurServiceCommunication& AGestion)
      : FGestion(AGestion) {}
  bool Executer() override {
    FGestion.Verifier();
    return true;
  }

 private:
  // A plain reference: the manager takes the service out of the registry in its destructor, before
  // it goes.
  TGestionAttenteMaxInterlocuteurServiceCommunication& FGestion;
};

TGestionAttenteMaxInterlocuteurServiceCommunication::
    TGestionAttenteMaxInterlocuteurServiceCommunication()
    : FService(Creer<TServiceAttenteMaxInterlocuteurServiceCommunication>(*this)) {
  TServicesApplication::Ajouter(FService.get(), dsiIdle, psiIndifferent, false);
}

TGestionAttenteMaxInterlocuteurServiceCommunication::
    ~TGestionAttenteMaxInterlocuteurServiceCommunication() {
  if (FMinuterie)
    if (TBouclePrincipale* boucle = TServicesApplication::Boucle())
      boucle->ArreterMinuterie(FMinuterie);
  TServicesApplication::Enlever(FService.get());
}

bool TGestionAttenteMaxInterlocuteurServiceCommunication::Surveille() const {
  return FService->GetActif() && FMinuterie != 0;
}

void TGestionAttenteMaxInterlocuteurServiceCommunication::Activer(bool AActif) {
  FService->SetActif(AActif);
  TBouclePrincipale* boucle = TServicesApplication::Boucle();
  // DebutAttente comes here for each call, so the test of FMinuterie keeps a single timer. Without
  // a loop the service is active but no timer starts, and Surveille gives false.
  if (AActif && !FMinuterie && boucle) {
    // Its firing only wakes the loop, so that the check runs at least once a second.
    FMinuterie = boucle->DemarrerMinuterie(std::chrono::milliseconds(1000), true, [] {});
  } else if (!AActif && FMinuterie) {
    if (boucle) boucle->ArreterMinuterie(FMinuterie);
    FMinuterie = 0;
  }
}

void TGestionAttenteMaxInterlocuteurServiceCommunication::DebutAttente(
    const TRef<IInterlocuteur>& AInterlocuteur, int32_t ANumeroAppel) {
  FAppels.push_back({AInterlocuteur, ANumeroAppel, TickCount(), false});
  Activer(true);
}

void TGestionAttenteMaxInterlocuteurServiceCommunication::FinAttente(
    const TRef<IInterlocuteur>& AInterlocuteur, int32_t ANumeroAppel) {
  // Both the interlocutor and the number must match; an unknown pair removes nothing.
  for (auto it = FAppels.begin(); it != FAppels.end(); ++it)
    if (it->Interlocuteur == AInterlocuteur && it->NumeroAppel == ANumeroAppel) {
      FAppels.erase(it);
      break;
    }
  if (FAppels.empty()) Activer(false);
}

void TGestionAttenteMaxInterlocuteurServiceCommunication::Interrompre(size_t AIndice,
                                                                      const std::string& AMessage) {
  TypeAppelEnCours& appel = FAppels.at(AIndice);
  // An interrupted call stays listed until FinAttente, so later checks find it again; the flag
  // keeps the request to one.
  if (appel.InterruptionDemandee) return;
  // Marked before the request, since afterwards appel may refer to an erased entry.
  appel.InterruptionDemandee = true;
  // The request may end the wait at once, which changes the list: keep what it needs.
  const TRef<IInterlocuteurDistantServiceCommunication> distant =
      Convertir<IInterlocuteurDistantServiceCommunication>(appel.Interlocuteur);
  distant->InterrompreAppelSynchrone(appel.NumeroAppel, AMessage);
}

uint32_t TGestionAttenteMaxInterlocuteurServiceCommunication::TickCount() {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now().time_since_epoch());
  return static_cast<uint32_t>(ms.count());
}

void TTimeoutInterlocuteurServiceCommunication::Verifier() {
  if (FDureeMax == 0) return;
  const uint32_t maintenant = TickCount();
  // Interrupting may end a wait at once and so change the list: take the calls
  // first, then find each one again.
  std::vector<std::pair<IInterlocuteur*, int32_t>> depasses;
  // The unsigned 32-bit difference stays right when the counter wraps, after about 49.7 days: a
  // start at 4294967290 and now at 10 give 16 ms.
  for (size_t i = 0; i < NombreAppelsEnCours(); ++i)
    if (static_cast<uint32_t>(maintenant - TickCountDebut(i)) > FDureeMax)
      depasses.emplace_back(Appel(i).Interlocuteur.get(), Appel(i).NumeroAppel);
  // The stored pointers are only compared, never followed, so an interlocutor freed by an earlier
  // interruption does no harm here.
  for (const auto& [interlocuteur, numero] : depasses)
    for (size_t i = 0; i < NombreAppelsEnCours(); ++i)
      if (Appel(i).Interlocuteur.get() == interlocuteur && Appel(i).NumeroAppel == numero) {
        Interrompre(i, "La durée d'exécution maximale est dépassée.");
        break;
      }
}

}  // namespace calvane
