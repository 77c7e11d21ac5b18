#pragma once

// What the loading code asks of the graded-assessment service, found in the
// base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/notes/Note.h"

namespace calvane {

struct IServiceDevoir : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{EAF821A5-D2F7-41BB-8B5A-5D6D74F0D7DD}");
  // Gives the assessment the weight ACoefficient (grade encoding); the
  // teachers' statistics follow. An assessment that may not be edited is
  // left as it is.
  virtual void ModifierCoefficient(uint32_t ANumeroDevoir, TypeNote ACoefficient) = 0;
};

}  // namespace calvane
