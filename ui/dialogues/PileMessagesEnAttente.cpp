#include "ui/dialogues/PileMessagesEnAttente.h"

#include <memory>

#include "foundation/objet/ClasseFinalisable.h"
#include "ui/dialogues/QSBoiteDeDialogue.h"

namespace calvane {
namespace {

std::unique_ptr<TPileMessagesEnAttente>& InstancePile() {
  static std::unique_ptr<TPileMessagesEnAttente> instance;
  return instance;
}

}  // namespace

TPileMessagesEnAttente::TPileMessagesEnAttente() {
  TServicesApplication::Ajouter(this, dsiIdle, psiIndifferent, true);
}

TPileMessagesEnAttente::~TPileMessagesEnAttente() {
  TServicesApplication::SignalerDestruction(this);
}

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
    ~TRetrait() { Affiches.pop_back(); }
  } retrait{FAffiches};
  AMessage->ShowModal();
}

void TPileMessagesEnAttente::AfficherMessagesEnAttente() {
  while (TQSCustomBoiteDeDialogue* message = Depiler()) MontrerMessage(message);
}

bool TPileMessagesEnAttente::MessageAfficheVisible(TQSCustomBoiteDeDialogue*& AMessage) const {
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
    InstancePile() = std::make_unique<TPileMessagesEnAttente>();
    TClasseFinalisable::EnregistrerPourFinalisation(&TSingletonPileMessagesEnAttente::Finaliser);
  }
  return *InstancePile();
}

void TSingletonPileMessagesEnAttente::Finaliser() {
  InstancePile().reset();
}

}  // namespace calvane
