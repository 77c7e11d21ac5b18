#pragma once

// What the loading code asks of the service of the links between levels and
// competence pillars, found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationPalierPilierDeCompetence : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0C6213B5-F409-4545-80C2-59ED0A634555}");
  // Sets whether the link validates the domain; a link that may not change
  // is refused.
  virtual void ModifierAvecValidationDomaine(uint32_t ANumeroRelationPalierPilierDeCompetence,
                                             bool AAvecValidationDomaine) = 0;
};

}  // namespace calvane
