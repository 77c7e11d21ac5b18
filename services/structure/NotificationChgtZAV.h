#pragma once

// The timetable-change listener: whoever shows a timetable may register it in the interface
// registry to be told that classes, parts or course labels changed. This server registers
// none, so a change tells no one unless a component did.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct INotificationChgtZAV : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{74E6CD8F-1746-4E8B-AA9E-BEFDEB07C036}");
  // AGenre: the kind of change.
  virtual void Notifier(int32_t AGenre) = 0;
};

// Tells the registered listener, when there is one; main thread only.
void NotifierChgtZAV(int32_t AGenre);

}  // namespace calvane
