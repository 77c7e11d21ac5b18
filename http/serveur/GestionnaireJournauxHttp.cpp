/*
 * Offers an event to the journals in the order they were added, each in its own try, then frees it
 * on return.
 */
#include "http/serveur/GestionnaireJournauxHttp.h"

#include <exception>

namespace calvane {

void TGestionnaireJournauxHttp::EnregistrerPuisLibererEvenement(
    std::unique_ptr<TEvenementHttp> AEvenement) {
  for (const TRef<IJournalHttp>& journal : FJournaux) {
    try {
      if (journal->GetActif() && journal->AccepteEvenement(*AEvenement))
        journal->EnregistrerEvenement(*AEvenement);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace calvane
