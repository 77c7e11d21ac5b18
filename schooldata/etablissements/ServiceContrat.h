#pragma once

// What the tables ask of the contract service of the school base, found in
// the base's list of service proxies.

#include <cstdint>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceContrat : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{68C3EE60-CC1B-4A4E-80F9-1E3E290C0CF3}");
  // Creates a contract of that code with the new-row values.
  virtual void Creer(const std::string& ACode, uint32_t& ANumeroCree) = 0;
};

}  // namespace calvane
