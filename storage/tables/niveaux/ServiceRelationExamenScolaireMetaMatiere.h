#pragma once

// What the loading code asks of the service of the links between exams and
// meta-subjects, found in the base's list of service proxies.

#include <cstdint>

#include "foundation/objet/ObjetInterfacable.h"

namespace calvane {

struct IServiceRelationExamenScolaireMetaMatiere : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{CA024D8F-D7E8-4C94-BF42-AABC2E2BB828}");
  // Deletes the link of row ANumeroRelation.
  virtual void Supprimer(uint32_t ANumeroRelation) = 0;
};

}  // namespace calvane
