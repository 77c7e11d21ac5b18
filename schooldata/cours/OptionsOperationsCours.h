#pragma once

// The option sets of the course operations that delete, place and unplace courses, as the
// course services and their callers pass them.

#include <boost/describe/enum.hpp>
#include <cstdint>

#include "foundation/collections/Ensemble.h"

namespace calvane {

enum TypeOptionSuppressionCours : uint8_t {
  cAutoriserSuppressionVerrouilles,
  cSupprimerAussiSurDomaineCloture,
  cPourCompactage,
  cConserverSubstituts,
  // A refusal of one course raises instead of being answered.
  cRaiseSiErreur
};
BOOST_DESCRIBE_ENUM(TypeOptionSuppressionCours, cAutoriserSuppressionVerrouilles,
                    cSupprimerAussiSurDomaineCloture, cPourCompactage, cConserverSubstituts,
                    cRaiseSiErreur)
using TypeOptionsSuppressionCours = TEnsemble<TypeOptionSuppressionCours>;

enum TypeOptionPlacementCours : uint8_t {
  cAutoriserFairePlaceVerrouilles,
  cReorganiserSiFilsVolatiles,
  cExtraireCoursPlace,
  cConserverTousAmenagements,
  cConserverAnnulationsPlace,
  cConserverVerrou,
  cEtudeAnnulationsGrossiere,
  cRespecterPropFixe,
  cAutoriserFairePlaceHistorique
};
BOOST_DESCRIBE_ENUM(TypeOptionPlacementCours, cAutoriserFairePlaceVerrouilles,
                    cReorganiserSiFilsVolatiles, cExtraireCoursPlace, cConserverTousAmenagements,
                    cConserverAnnulationsPlace, cConserverVerrou, cEtudeAnnulationsGrossiere,
                    cRespecterPropFixe, cAutoriserFairePlaceHistorique)
using TypeOptionsPlacementCours = TEnsemble<TypeOptionPlacementCours>;

}  // namespace calvane
