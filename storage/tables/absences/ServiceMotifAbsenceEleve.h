#pragma once

// What the loading code asks of the pupil-absence motive service, found in
// the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"

namespace calvane {

struct IServiceMotifAbsenceEleve : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8102F935-0DC1-481C-9EB2-3F0DCD51F92F}");
  // Writes the whole record over the motive, keeping only its Ident: even
  // the fields the not-yet-known motive protects from other changes.
  virtual void ForcerModifier(uint32_t ANumeroMotifAbsenceEleve,
                              TypeMotifAbsenceEleve& AMotifAbsenceEleve) = 0;
};

}  // namespace calvane
