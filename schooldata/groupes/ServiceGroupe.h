#pragma once

// What the tables ask of the group service of the school base, found in the
// base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceGroupe : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{A9BBD7EE-8FC0-490B-94E6-B985971E8B5B}");
  // Creates a group of that name; the flags say whether the timetabling
  // product made it and keeps it up to date.
  virtual uint32_t Creer(const std::string& ANom, bool ACreeDansZAV, bool AMAJAutoDepuisZAV) = 0;
  // Recomputes the group's grading kind from its composition; raises on a
  // failure.
  virtual void ActualiserGenreNotation(uint32_t ANumeroGroupe) = 0;
};

}  // namespace calvane
