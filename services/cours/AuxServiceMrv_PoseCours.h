#pragma once

// The procedures that really put a course on the weekly grid, move it or take it off, for
// the placement service: the weeks concerned are made a course of their own, the way is
// cleared of the courses standing in it, the course leaves its old place, its row is
// written, a father's children move with it and the occupation cache follows. They keep no
// state and run inside the caller's transaction. Main thread only.

#include <cstdint>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/OptionsOperationsCours.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/valeurs/DateEffet.h"
#include "timetable/contraintes/Type_AgencementCoursPere.h"

namespace calvane {

class TServiceAccesCoursDirect;

// For Placer: APlace at or past the grid's places per week unplaces. ADispositions keeps the
// best arrangements computed for a father of volatile children (at most AMaxAgencements are
// tried), so that a second use for that father reads them.
void PoserCours(TServiceAccesCoursDirect& AService, const TypeDateEffet& ADateEffet,
                uint32_t ACours, TypeResultatPlacement& AResultat,
                TypeMeilleureDispositionsFilsVolatiles& ADispositions,
                TypeOptionsPlacementCours AOptions, const TypeDomaine& ADomaineSubstitutsProteges,
                uint32_t ADuree, const TypeDomaine& ADomaine, TypeGenrePeriode AQuinzaine,
                uint32_t APlace, uint32_t AMaxAgencements);
// For Deposer: the refusal of the split, if any.
TypeRefus DeposerCours(TServiceAccesCoursDirect& AService, const TypeDateEffet& ADateEffet,
                       uint32_t ACours, TypeOptionsDeposeCours AOptions,
                       const TypeDomaine& ADomaineSubstitutsProteges, const TypeDomaine& ADomaine);
// For PoserFils: the child at a place relative to its father.
void PoserCoursFils(TServiceAccesCoursDirect& AService, const TypeDateEffet& ADateEffet,
                    uint32_t ACoursFils, TypeResultatPlacement& AResultat,
                    TypeOptionsPlacementCours AOptions,
                    const TypeDomaine& ADomaineSubstitutsProteges, const TypeDomaine& ADomaine,
                    uint32_t ADuree, TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative);

}  // namespace calvane
