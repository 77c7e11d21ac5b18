#pragma once

#include <string>

#include "foundation/objet/Interface.h"

namespace calvane {

class TObjetSerialisable;

// What a formatter's reader asks about objects that a stream names without
// carrying them (the stored data of a base, named in commands and reports).
// Set on a formatter by its owner; deserialisers read it back.
struct IContexteSerialisation : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{665A926C-FCCC-4A68-93AB-744271BB08A1}");
  // The object of that name, not counted; null when the context knows none.
  virtual TObjetSerialisable* GetObjetNomme(const std::string& ANom) = 0;
};

}  // namespace calvane
