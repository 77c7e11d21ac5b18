#pragma once

// What the readers of older infirmary visits ask of the visit services, done
// on the loaded tables themselves: those services are not in this program
// yet. Each change is applied without the checks of a user's change and
// recorded.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiPassageInfirmerie;

class TServicesPassageInfirmerieLocaux {
 public:
  explicit TServicesPassageInfirmerieLocaux(TBaseXi& ABase) : FBase(ABase) {}

  // Each raises when its table is missing or the row is refused.
  uint32_t CreerActeMedicalPassageInfirmerie(uint32_t ANumeroPassageInfirmerie,
                                             uint32_t ANumeroActeMedical);
  uint32_t CreerSymptomeMedicalPassageInfirmerie(uint32_t ANumeroPassageInfirmerie,
                                                 uint32_t ANumeroSymptomeMedical);
  void ModifierTypeIntervention(uint32_t ANumeroPassageInfirmerie,
                                uint32_t ANumeroTypeIntervention);
  void ModifierIssueIntervention(uint32_t ANumeroPassageInfirmerie,
                                 uint32_t ANumeroIssueIntervention);

  // The predefined row of an origin in the tables of intervention kinds and
  // outcomes; 0 when none or when the table is missing.
  uint32_t IssuePredefinie(uint8_t AOrigine);
  uint32_t InterventionPredefinie(uint8_t AOrigine);

  // "operation visit value" lines, in the order of the changes.
  const std::vector<std::string>& Journal() const { return FJournal; }

 private:
  TXiPassageInfirmerie& Passages();

  TBaseXi& FBase;
  std::vector<std::string> FJournal;
};

}  // namespace calvane
