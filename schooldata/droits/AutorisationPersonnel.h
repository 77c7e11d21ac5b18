#pragma once

// What a staff member's rights profile lets him do beyond the school-life
// group rights.

#include <cstdint>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TAutorisationPersonnel {
 public:
  TAutorisationPersonnel() = delete;
  // His row and its profile exist and the web spaces' rubric of the profile grants sending
  // SMS.
  static bool LaPersonneEstAutoriseeAEnvoyerSMS(TBaseXi& ABase, uint32_t APersonnel);
};

}  // namespace calvane
