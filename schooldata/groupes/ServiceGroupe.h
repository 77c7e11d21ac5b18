#pragma once

// What the tables ask of the group service of the school base, found in the
// base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceGroupe : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{3924CEAE-6064-4A60-8F2E-C3DCA7185ACF}");
  // Creates a group of that name; the flags say whether the timetabling
  // product made it and keeps it up to date.
  virtual uint32_t Creer(const std::string& ANom, bool ACreeDansZAV, bool AMAJAutoDepuisZAV) = 0;
};

}  // namespace calvane
