/*
 * Tells the data server that a base is being unloaded, as a one-way command sent through the
 * network interlocutor found in the shared extension dictionary. Every missing link on that path
 * ends the call quietly, and the caller gets no result that tells a sent command from a skipped
 * one.
 */
#include "transport/client/SignalementDechargementBase.h"

#include <cstdint>

#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "transport/client/InterlocuteurReseau.h"
#include "transport/ordres/OrdresBaseUtilisateurs.h"

namespace calvane {

namespace {

// The interlocutor that stands for the data server.
constexpr int32_t kGenreInterlocuteurServeurDonnees = 1;

}  // namespace

void SignalerDechargementBase() {
  TRef<IGestionnaireInterlocuteurs> gestionnaire =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>();
  if (!gestionnaire) return;
  TRef<IInterlocuteur> interlocuteur =
      gestionnaire->GetInterlocuteur(kGenreInterlocuteurServeurDonnees);
  // The cast gives null both for an absent interlocutor and for one that is not a
  // TInterlocuteurReseau, so one test covers both.
  auto* reseau = dynamic_cast<TInterlocuteurReseau*>(interlocuteur.get());
  if (!reseau) return;
  TRef<TCommandeSignalerDechargementBase> commande = Creer<TCommandeSignalerDechargementBase>();
  commande->FInterlocuteur = interlocuteur;
  TRef<IErreur> erreur;
  reseau->EnvoyerAsynchrone(*commande, 0, erreur);
}

}  // namespace calvane
