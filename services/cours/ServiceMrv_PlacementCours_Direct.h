#pragma once

// The record-level placement service of a school base, as the course facade reaches it,
// found in the base's list of services at each call.

#include <cstdint>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/OptionsOperationsCours.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

struct IServicePlacementCoursDirect : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{040F665B-B507-45C3-B8F7-9FA748FEA9C5}");
  // Answers what blocked the placement; ARefus the codes of a refusal.
  virtual TypeObstaclesSuperposition Placer(const TypeDateEffet& ADateEffet, uint32_t ACours,
                                            uint32_t APlace, TypeGenrePeriode AQuinzaine,
                                            uint32_t ADuree, const TypeDomaine& ADomaine,
                                            const TypeDomaine& ADomaineSubstitutsProteges,
                                            TypeOptionsPlacementCours AOptionsPlacement,
                                            std::vector<uint32_t>& ACousinsGenants,
                                            uint32_t& AFractionne, TypeRefus& ARefus) = 0;
};

}  // namespace calvane
