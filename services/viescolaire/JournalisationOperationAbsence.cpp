/*
 * Finds the journal attached to a base under the journal's class and forwards absence operations
 * to it, by row number or by field texts. The lookup is repeated at every call, so a journal
 * attached later is picked up.
 */
#include "services/viescolaire/JournalisationOperationAbsence.h"

namespace calvane {

TJournalisationOperationAbsence* JournalisationOperationAbsenceDeBase(const TBaseXi* ABase) {
  if (!ABase) return nullptr;
  // The cast also gives null when nothing is attached.
  return dynamic_cast<TJournalisationOperationAbsence*>(
      ABase->ObjetAttache(TJournalisationOperationAbsence::ClasseStatique()));
}

void JournaliserOperationAbsence(const TBaseXi* ABase, TypeOperationAbsence AOperation,
                                 uint32_t ANumeroArticle) {
  if (TJournalisationOperationAbsence* journal = JournalisationOperationAbsenceDeBase(ABase))
    journal->JournaliserOperationAbsence(AOperation, ANumeroArticle);
}

void JournaliserOperationAbsence(const TBaseXi* ABase, TypeOperationAbsence AOperation,
                                 std::span<const std::string> AChampsArticle) {
  if (TJournalisationOperationAbsence* journal = JournalisationOperationAbsenceDeBase(ABase))
    journal->JournaliserOperationAbsence(AOperation, AChampsArticle);
}

}  // namespace calvane
