#pragma once

// The record-level service of the link between father and child courses: one more copy of a
// child at the first free place of its father, the arrangement of a father's children fixed
// or freed, and fathers turned into simple courses.

#include <cstdint>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/valeurs/DateEffet.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

#define CALVANE_METHODES_IServiceParenteCoursDirect(M)                                   \
  M(uint32_t, DupliquerFils, (const TypeDateEffet&, ADateEffet), (uint32_t, ACoursFils)) \
  M(TypeRefus, AncrerSeancesPere, (uint32_t, ACours), (bool, AAncrer))                   \
  M(TypeRefusMultiple, CoursPeresEnSimples, (const TypeDateEffet&, ADateEffet),          \
    (const std::vector<uint32_t>&, AListeCoursPeres), (bool, AAutoriserDepose),          \
    (const TypeDomaine&, ADomaine))
CALVANE_INTERFACE_INVOCABLE(IServiceParenteCoursDirect, ::calvane::IInterface,
                            "{BB5EC181-3A4C-44A4-BAF3-921D7072111F}",
                            CALVANE_METHODES_IServiceParenteCoursDirect);

// Its parameters that carry course numbers.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceParenteCoursDirect();

// Registers the interface's description; called at start-up.
void EnregistrerServiceParenteCoursDirect();

}  // namespace calvane
