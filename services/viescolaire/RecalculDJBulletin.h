#pragma once

#include <cstdint>

namespace calvane {

struct IServiceAbsenceEleve;
class TRequetesAbsenceEleve;

// Recounts the report card's half-days of AAbsence and stores them through AService, marked as
// computed or raw as the count was.
void RecalculerDJBulletin(IServiceAbsenceEleve& AService, TRequetesAbsenceEleve& ARequetes,
                          uint32_t AAbsence);

}  // namespace calvane
