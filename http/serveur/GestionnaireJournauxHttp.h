#pragma once

#include <memory>
#include <vector>

#include "http/serveur/EvenementHttp.h"

namespace calvane {

// Hands each event to every active journal that accepts it; a journal that fails stops
// neither the others nor the reply.
class TGestionnaireJournauxHttp {
 public:
  void AjouterJournal(TRef<IJournalHttp> AJournal) { FJournaux.push_back(std::move(AJournal)); }
  void Vider() { FJournaux.clear(); }
  void EnregistrerPuisLibererEvenement(std::unique_ptr<TEvenementHttp> AEvenement);

 private:
  std::vector<TRef<IJournalHttp>> FJournaux;
};

}  // namespace calvane
