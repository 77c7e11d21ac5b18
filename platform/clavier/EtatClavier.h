#pragma once

#include <memory>

namespace calvane {

// The state of the keyboard's lock keys.
class IEtatClavier {
 public:
  virtual ~IEtatClavier() = default;
  // True while Caps Lock is on.
  virtual bool VerrMajActive() = 0;
};

// The keyboard of the display the program runs on, read from the X keyboard extension's
// indicators. The X library is loaded when first needed, so that programs without a display
// (the server) never depend on it; without display or library, Caps Lock reads as off.
std::unique_ptr<IEtatClavier> CreerEtatClavierSysteme();

}  // namespace calvane
