/*
 * Defines the options that callers hand to the operations on courses. Deleting, placing and
 * unplacing each have an enumeration and a TEnsemble type over it, so several options can be given
 * at once. The week-change mode and the violation option have no such set type here and are single
 * choices. Each enumeration is described to Boost, and its describe list must be kept in step with
 * it.
 */
#pragma once

// The option sets of the course operations that delete, place and unplace courses or change
// their weeks, as the course services and their callers pass them.

#include <boost/describe/enum.hpp>
#include <cstdint>

#include "foundation/collections/Ensemble.h"

namespace calvane {

// The options are independent members of a set: cRaiseSiErreur, for instance, can be joined to any
// of the others, and an empty set asks for none of them.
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

// Nine options, ordinals 0 to 8: one flag for each does not fit in eight bits, so a set of these
// cannot be carried in a single byte.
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

// Nine options as well, ordinals 0 to 8. cSubstitutsGarantisViables (2) and
// cSubstitutsGarantisViables_HACK (8) are separate members: putting one in the set does not put in
// the other, and code must test the one it means.
enum TypeOptionDeposeCours : uint8_t {
  cAutoriserDeposeVerrouilles,
  cExtraireCoursDepose,
  cSubstitutsGarantisViables,
  cAutoriserDeposeCloture,
  cAutoriserDeposeFils,
  cEtendreDeposeQuinzaineNonPlacee,
  cConserverAnnulationsDepose,
  cConserverMemosDepose,
  cSubstitutsGarantisViables_HACK
};
BOOST_DESCRIBE_ENUM(TypeOptionDeposeCours, cAutoriserDeposeVerrouilles, cExtraireCoursDepose,
                    cSubstitutsGarantisViables, cAutoriserDeposeCloture, cAutoriserDeposeFils,
                    cEtendreDeposeQuinzaineNonPlacee, cConserverAnnulationsDepose,
                    cConserverMemosDepose, cSubstitutsGarantisViables_HACK)
using TypeOptionsDeposeCours = TEnsemble<TypeOptionDeposeCours>;

// One mode excludes the others. cModifDomaineToutesContraintes has ordinal 0, so it is also what a
// value-initialised variable holds.
enum TypeModeModifDomaine : uint8_t {
  cModifDomaineToutesContraintes,
  cModifDomaineAutoriserReductionVerrouilles,
  cModifDomainePourRemplacementImport,
  cModifDomainePourFractionnementSansDepose
};
BOOST_DESCRIBE_ENUM(TypeModeModifDomaine, cModifDomaineToutesContraintes,
                    cModifDomaineAutoriserReductionVerrouilles, cModifDomainePourRemplacementImport,
                    cModifDomainePourFractionnementSansDepose)

enum TypeOptionViolation : uint8_t {
  // Ordinal 0, hence the value of a zeroed variable.
  cActiverViolations,
  cDesactiverViolations,
  cReconstruireViolations
};
BOOST_DESCRIBE_ENUM(TypeOptionViolation, cActiverViolations, cDesactiverViolations,
                    cReconstruireViolations)

}  // namespace calvane
