#pragma once

#include <deque>
#include <vector>

#include "foundation/objet/ServicesApplication.h"

namespace calvane {

class TQSCustomBoiteDeDialogue;

// The information messages asked for while another message is on screen, shown in turn,
// oldest first, when the screen is free (at the next idle pass at the latest).
class TPileMessagesEnAttente : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TPileMessagesEnAttente, TServiceQuelmNonReentrant)

 public:
  TPileMessagesEnAttente();
  ~TPileMessagesEnAttente() override;

  void Empiler(TQSCustomBoiteDeDialogue* AMessage);
  TQSCustomBoiteDeDialogue* Depiler();
  // Shown modally, the innermost of the messages on screen meanwhile.
  void MontrerMessage(TQSCustomBoiteDeDialogue* AMessage);
  void AfficherMessagesEnAttente();
  // The innermost message on screen whose window is visible.
  bool MessageAfficheVisible(TQSCustomBoiteDeDialogue*& AMessage) const;
  bool MessagesEnAttente() const { return !FAttente.empty(); }

  bool Executer() override;

 private:
  std::deque<TQSCustomBoiteDeDialogue*> FAttente;
  std::vector<TQSCustomBoiteDeDialogue*> FAffiches;
};

class TSingletonPileMessagesEnAttente {
 public:
  TSingletonPileMessagesEnAttente() = delete;
  // Made on first use, registered as an idle service, freed at the program's end.
  static TPileMessagesEnAttente& Instance();
  static void Finaliser();
};

}  // namespace calvane
