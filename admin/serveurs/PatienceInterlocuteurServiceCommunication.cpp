/*
 * Polls the calls in progress and ties one wait window to them. Verifier opens the window once the
 * first call has lasted too long, and on later passes turns the user's interruption into an
 * interruption of the pending calls. FinAttente lets the base class update its list first, then
 * hides the window when that list is empty.
 */
#include "admin/serveurs/PatienceInterlocuteurServiceCommunication.h"

#include "ui/controls/InstanciateurPatienceSkin.h"

namespace calvane {

TPatienceInterlocuteurServiceCommunication::TPatienceInterlocuteurServiceCommunication(
    bool AInterruptible, TRef<IInstanciateurProgression> AInstanciateur)
    : FInterruptible(AInterruptible), FInstanciateur(std::move(AInstanciateur)) {}

void TPatienceInterlocuteurServiceCommunication::Verifier() {
  if (NombreAppelsEnCours() == 0) return;
  if (!FPatience) {
    // Call 0 alone is timed: at 1000 ms elapsed nothing shows yet, at 1001 the window may open.
    if (TickCount() - TickCountDebut(0) <= KDelaiAvantPatienceMs || !PeutAfficherPatience()) return;
    const TRef<IInstanciateurProgression> instanciateur =
        FInstanciateur ? FInstanciateur : InstanciateurPatienceProgramme();
    if (!instanciateur) return;
    TQSPatienceOptions options{QSPOInfinie};
    if (FInterruptible) options.Inclure(QSPOAvecInterruption);
    FPatience = instanciateur->CreerProgression({}, options);
    if (FPatience) FPatience->Afficher();
    return;
  }
  if (!FPatience->GetInterrompu()) return;
  // Interrupting may end a wait at once and so change the list: go down from its end.
  for (size_t indice = NombreAppelsEnCours(); indice > 0; --indice) {
    // Skips positions that a previous interruption removed: if three calls drop to one, 2 is
    // passed over and 1 handled.
    if (indice > NombreAppelsEnCours()) continue;
    if (!Appel(indice - 1).InterruptionDemandee)
      Interrompre(indice - 1, "Appel interrompu sur demande de l'utilisateur");
  }
}

void TPatienceInterlocuteurServiceCommunication::FinAttente(
    const TRef<IInterlocuteur>& AInterlocuteur, int32_t ANumeroAppel) {
  TGestionAttenteMaxInterlocuteurServiceCommunication::FinAttente(AInterlocuteur, ANumeroAppel);
  if (FPatience && NombreAppelsEnCours() == 0) {
    const TRef<IProgression> patience = std::move(FPatience);
    patience->Masquer();
  }
}

}  // namespace calvane
