#pragma once

// The kinds of school-life event that a grid entry gives to several pupils at once.

#include <cstdint>

namespace calvane {

enum TypeRessourceAbsence : uint8_t {
  TR_Absence,
  TR_Retard,
  TR_AbsenceRepas,
  TR_Exclusion,
  TR_Infirmerie,
  TR_AbsenceInternat,
  TR_ExclusionInternat,
  TR_ExclusionDP,
  TR_Sanction
};

}  // namespace calvane
