#pragma once

// What blocks the placement of a course at a place, as the constraint engine
// reports it.

#include <boost/describe/enum.hpp>
#include <cstdint>

#include "foundation/collections/Ensemble.h"

namespace calvane {

enum TypeGenreObstacleSuperposition : uint8_t {
  rasGenantsVerrouillesRouges,
  rasGenantsClotures,
  rasGenantsCollectifs,
  rasGenantsSimples,
  rasGenantsFreres,
  rasGenantsSimplesDontNormaux,
  rasGenantsSimplesDontHistoriques,
  rasGenantsSimplesDontSubstituts,
  rasGenantsSimplesDontHistoriquesVerrouilles,
  rasGenantsSimplesDontHistoriquesNonVerrouilles,
  rasGenantsSimplesDontSubstitutsVerrouilles,
  rasGenantsSimplesDontSubstitutsNonVerrouilles,
  rasGenantsAvecResiduIllicite,
  rasHorsGrille,
  rasRessourceAbsente,
  rasJourFerie,
  rasDomaineCoursVide,
  rasRessourceDejaDansCours
};
BOOST_DESCRIBE_ENUM(TypeGenreObstacleSuperposition, rasGenantsVerrouillesRouges, rasGenantsClotures,
                    rasGenantsCollectifs, rasGenantsSimples, rasGenantsFreres,
                    rasGenantsSimplesDontNormaux, rasGenantsSimplesDontHistoriques,
                    rasGenantsSimplesDontSubstituts, rasGenantsSimplesDontHistoriquesVerrouilles,
                    rasGenantsSimplesDontHistoriquesNonVerrouilles,
                    rasGenantsSimplesDontSubstitutsVerrouilles,
                    rasGenantsSimplesDontSubstitutsNonVerrouilles, rasGenantsAvecResiduIllicite,
                    rasHorsGrille, rasRessourceAbsente, rasJourFerie, rasDomaineCoursVide,
                    rasRessourceDejaDansCours)

// Held in four bytes, as the peers store it: the eighteen kinds take the first
// three, the rest stay zero. The empty set means no obstacle.
using TypeObstaclesSuperposition =
    TEnsemble<TypeGenreObstacleSuperposition, rasGenantsVerrouillesRouges,
              static_cast<TypeGenreObstacleSuperposition>(31)>;
static_assert(sizeof(TypeObstaclesSuperposition) == 4);

}  // namespace calvane
