/*
 * Keeps messages that must wait their turn and shows them one after another. The waiting list is a
 * queue, filled at the back and emptied from the front, while the messages on screen form a stack,
 * because each one runs its own modal loop inside the previous one. The idle service calls
 * Executer, which empties the queue.
 */
#include "ui/dialogues/PileMessagesEnAttente.h"

#include <utility>

#include "foundation/objet/ClasseFinalisable.h"
#include "ui/dialogues/QSBoiteDeDialogue.h"

namespace calvane {
namespace {

// A plain pointer, never destroyed by the statics' end: the finalisation, which may run
// after that end, frees the pile once.
TPileMessagesEnAttente*& InstancePile() {
  static TPileMessagesEnAttente* instance = nullptr;
  return instance;
}

}  // namespace

TPileMessagesEnAttente::TPileMessagesEnAttente() {
  // Registers this very object, so it must keep its address until the destructor signals its end.
  TServicesApplication::Ajouter(this, dsiIdle, psiIndifferent, true);
}

TPileMessagesEnAttente::~TPileMessagesEnAttente() {
  TServicesApplication::SignalerDestruction(this);
}

// Only the pointer is kept, so the message must stay alive until it is shown.
void TPileMessagesEnAttente::Empiler(TQSCustomBoiteDeDialogue* AMessage) {
  FAttente.push_back(AMessage);
}

TQSCustomBoiteDeDialogue* TPileMessagesEnAttente::Depiler() {
  if (FAttente.empty()) return nullptr;
  TQSCustomBoiteDeDialogue* message = FAttente.front();
  FAttente.pop_front();
  return message;
}

void TPileMessagesEnAttente::MontrerMessage(TQSCustomBoiteDeDialogue* AMessage) {
  FAffiches.push_back(AMessage);
  // A message freed on closing must not stay in the list of those on screen.
  struct TRetrait {
    std::vector<TQSCustomBoiteDeDialogue*>& Affiches;
    // Modal loops end innermost first, so the last entry is this call's own. With A on screen and
    // B opened over it, the list is A, B, then A again once B returns. Only the vector is touched,
    // not the message.
    ~TRetrait() { Affiches.pop_back(); }
  } retrait{FAffiches};
  AMessage->ShowModal();
}

// The queue is read again after each message, so one added while another is on screen is shown by
// the same call.
void TPileMessagesEnAttente::AfficherMessagesEnAttente() {
  while (TQSCustomBoiteDeDialogue* message = Depiler()) MontrerMessage(message);
}

bool TPileMessagesEnAttente::MessageAfficheVisible(TQSCustomBoiteDeDialogue*& AMessage) const {
  // Searches from the innermost outwards: with A visible and B, opened later, hidden, the answer
  // is A.
  for (auto message = FAffiches.rbegin(); message != FAffiches.rend(); ++message)
    if ((*message)->isVisible()) {
      AMessage = *message;
      return true;
    }
  AMessage = nullptr;
  return false;
}

bool TPileMessagesEnAttente::Executer() {
  AfficherMessagesEnAttente();
  return true;
}

TPileMessagesEnAttente& TSingletonPileMessagesEnAttente::Instance() {
  if (!InstancePile()) {
    InstancePile() = new TPileMessagesEnAttente;
    TClasseFinalisable::EnregistrerPourFinalisation(&TSingletonPileMessagesEnAttente::Finaliser);
  }
  return *InstancePile();
}

void TSingletonPileMessagesEnAttente::Finaliser() {
  // The pointer is cleared before the delete, so a second call deletes null and does nothing.
  delete std::exchange(InstancePile(), nullptr);
}

}  // namespace calvane
