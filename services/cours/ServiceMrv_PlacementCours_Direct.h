#pragma once

// The record-level placement service of a school base, as the course facade reaches it,
// found in the base's list of services at each call: it puts courses on the weekly grid,
// places children inside their fathers, takes courses off, changes the weeks on which
// courses exist and drives the stored violations. It publishes nothing.

#include <cstdint>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/OptionsOperationsCours.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/valeurs/DateEffet.h"
#include "services/cours/NumeroArticleParametre.h"
#include "timetable/contraintes/Type_ModeEvaluationCours.h"

namespace calvane {

// Placer answers what blocked the placement, ARefus the codes of a refusal; a place at or
// past the grid's places per week is no place. PoserFils runs inside the caller's
// transaction. Deposer and ModifierDomaine answer their refusals at the positions of the
// list, the other courses going on. MettreAJourViolations: AAnciennePlaceVraie is
// 0xFFFFFFFF unless one course is updated at its old real place.
#define CALVANE_METHODES_IServicePlacementCoursDirect(M)                                        \
  M(TypeObstaclesSuperposition, Placer, (const TypeDateEffet&, ADateEffet), (uint32_t, ACours), \
    (uint32_t, APlace), (TypeGenrePeriode, AQuinzaine), (uint32_t, ADuree),                     \
    (const TypeDomaine&, ADomaine), (const TypeDomaine&, ADomaineSubstitutsProteges),           \
    (TypeOptionsPlacementCours, AOptionsPlacement),                                             \
    (TSortie<std::vector<uint32_t>>, ACousinsGenants), (TSortie<uint32_t>, AFractionne),        \
    (TSortie<TypeRefus>, ARefus))                                                               \
  M(TypeObstaclesSuperposition, PoserFils, (const TypeDateEffet&, ADateEffet),                  \
    (uint32_t, ACoursFils), (uint32_t, APlaceRelative), (TypeGenrePeriode, AQuinzaine),         \
    (uint32_t, ADuree), (const TypeDomaine&, ADomaine), (TypeOptionsPlacementCours, AOptions),  \
    (TSortie<std::vector<uint32_t>>, ACousinsGenants))                                          \
  M(TypeRefusMultiple, Deposer, (const TypeDateEffet&, ADateEffet),                             \
    (const std::vector<uint32_t>&, AListeCours), (const TypeDomaine&, ADomaine),                \
    (const TypeDomaine&, ADomaineSubstitutsProteges), (TypeOptionsDeposeCours, AOptionsDepose)) \
  M(TypeRefusMultiple, ModifierDomaine, (const TypeDateEffet&, ADateEffet),                     \
    (const std::vector<uint32_t>&, AListeCours), (const TypeDomaine&, ADomainePotentielAjoute), \
    (const TypeDomaine&, ADomainePotentielEnleve), (uint32_t, ACalendrier),                     \
    (TypeModeModifDomaine, AMode))                                                              \
  M(void, ActiverViolations, (TypeOptionViolation, AAction))                                    \
  M(void, MettreAJourViolations, (const std::vector<uint32_t>&, ACours),                        \
    (const TypeDomaine&, ADomaineModifie), (uint32_t, AAnciennePlaceVraie),                     \
    (TypeModeAuto, AModeAutomatique))
CALVANE_INTERFACE_INVOCABLE(IServicePlacementCoursDirect, ::calvane::IInterface,
                            "{040F665B-B507-45C3-B8F7-9FA748FEA9C5}",
                            CALVANE_METHODES_IServicePlacementCoursDirect);

// Its parameters that carry row numbers: courses, and the calendar of ModifierDomaine.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePlacementCoursDirect();

// Registers the interface's description; called at start-up.
void EnregistrerServicePlacementCoursDirect();

}  // namespace calvane
