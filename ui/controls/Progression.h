#pragma once

// A wait window as the code that shows it sees it (shared/administration/I_Progression.h:
// its progress and whether the user asked to stop); the window is freed on the last
// release.

#include "foundation/objet/Interface.h"
#include "shared/administration/I_Progression.h"

namespace calvane {

// Whether the window that disables the others can be interrupted.
struct IRequeteFenetreDesactivable : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8C0F68B9-CDDA-4BA3-A017-61BD96EA5913}");
  virtual bool AvecInterruption() = 0;
};

}  // namespace calvane
