#pragma once

// What the loading code asks of the service of the internships' grading
// periods, found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationStagePeriodeNotation : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{67F2D5A0-6B8D-4867-83B6-889D7176BA1D}");
  // Deletes the link of row ANumeroRelationStagePeriodeNotation.
  virtual void Supprimer(uint32_t ANumeroRelationStagePeriodeNotation) = 0;
};

}  // namespace calvane
