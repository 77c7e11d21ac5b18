#pragma once

// The journal of the creations, deletions and mailings of pupils' absences. This program keeps
// none: the program hosting a base may attach one to it under this class, and the services
// hand it their operations through the procedures below, which do nothing without one.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"

namespace calvane {

enum TypeOperationAbsence : uint8_t {
  TOA_Creation,
  TOA_Suppression,
  TOA_EnvoiSMS,
  TOA_EnvoiLettre
};

class TJournalisationOperationAbsence : public TObjetInterfacable {
  CALVANE_CLASSE(TJournalisationOperationAbsence, TObjetInterfacable)

 public:
  // The journals' contents, one stream each.
  virtual std::vector<std::vector<uint8_t>> GetListeStreamJounaux() = 0;
  virtual void JournaliserOperationAbsence(TypeOperationAbsence AOperation,
                                           uint32_t ANumeroArticle) = 0;
  // AChampsArticle: the texts of the row's fields.
  virtual void JournaliserOperationAbsence(TypeOperationAbsence AOperation,
                                           std::span<const std::string> AChampsArticle) = 0;
  virtual void EffacerLesJournauxInutiles() = 0;
  virtual void JournaliserModificationMode(bool AEnModeUsageExclusif, bool AAvecSauvegarde) = 0;
  virtual void MettreAJourTimerJournal() = 0;
  virtual void FermerJournal() = 0;
};

// The journal attached to the base; null when none.
TJournalisationOperationAbsence* JournalisationOperationAbsenceDeBase(const TBaseXi* ABase);
void JournaliserOperationAbsence(const TBaseXi* ABase, TypeOperationAbsence AOperation,
                                 uint32_t ANumeroArticle);
void JournaliserOperationAbsence(const TBaseXi* ABase, TypeOperationAbsence AOperation,
                                 std::span<const std::string> AChampsArticle);

}  // namespace calvane
