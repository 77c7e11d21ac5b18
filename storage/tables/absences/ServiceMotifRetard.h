#pragma once

// What the loading code asks of the lateness motive service, found in the
// base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"

namespace calvane {

struct IServiceMotifRetard : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8490AD12-CA46-49F6-B7F6-316AD50B4DA3}");
  // Writes the whole record over the motive, keeping only its Ident: even
  // the fields the not-yet-known motive protects from other changes.
  virtual void ForcerModifier(uint32_t ANumeroMotifRetard, TypeMotifRetard& AMotifRetard) = 0;
};

}  // namespace calvane
