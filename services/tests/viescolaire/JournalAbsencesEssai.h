/*
 * Keeps one line per reported operation, in call order, for a test to read back, and leaves the
 * rest of the journal interface without effect.
 */
#pragma once

// The journal of absence operations that a host attaches to a base, recording what it is told.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "services/viescolaire/JournalisationOperationAbsence.h"

namespace calvane::essai {

class TJournalAbsencesEssai : public TJournalisationOperationAbsence {
 public:
  // One of Numero and Champs is filled, depending on which overload was called.
  struct TLigne {
    TypeOperationAbsence Operation;
    uint32_t Numero;
    std::vector<std::string> Champs;
  };
  std::vector<std::vector<uint8_t>> GetListeStreamJounaux() override { return {}; }
  void JournaliserOperationAbsence(TypeOperationAbsence AOperation,
                                   uint32_t ANumeroArticle) override {
    // Only the row number is known here, so the fields stay empty.
    Lignes.push_back({AOperation, ANumeroArticle, {}});
  }
  void JournaliserOperationAbsence(TypeOperationAbsence AOperation,
                                   std::span<const std::string> AChampsArticle) override {
    // The strings are copied because a span does not own them and the caller's may be gone when
    // the test reads the line. No number is given, hence 0.
    Lignes.push_back({AOperation, 0, {AChampsArticle.begin(), AChampsArticle.end()}});
  }
  void EffacerLesJournauxInutiles() override {}
  void JournaliserModificationMode(bool, bool) override {}
  void MettreAJourTimerJournal() override {}
  void FermerJournal() override {}

  std::vector<TLigne> Lignes;
};

}  // namespace calvane::essai
