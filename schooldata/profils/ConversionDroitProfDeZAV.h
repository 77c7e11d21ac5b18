#pragma once

// The timetabling product's rights of a teacher profile, in that product's
// format: found in the interface registry, implemented by the server
// application.

#include <cstdint>
#include <vector>

#include "foundation/objet/Interface.h"
#include "foundation/serialisation/Version.h"

namespace calvane {

struct IConversionDroitProfDeZAV : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{6C1B8E52-3F0A-4D2B-9E67-1A4C5D8F2B90}");
  // The default rights block of a profile of that origin.
  virtual void DroitsParDefautProfil(int32_t AOrigine, std::vector<uint8_t>& ADroits) = 0;
  // A block stored in an older format brought to the current one.
  virtual void ConvertirDroits(const TypeVersion& AVersion, const std::vector<uint8_t>& AAnciens,
                               std::vector<uint8_t>& ADroits) = 0;
};

}  // namespace calvane
