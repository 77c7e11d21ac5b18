#pragma once

// The stored violations kept in step with course changes: the course
// services call these after they rewrite course rows. Each does nothing
// when the base has no violation manager or its management is off. Main
// thread, inside the caller's transaction.

#include <cstdint>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/ModeAutomatique.h"

namespace calvane {

class TBaseXiMrv;

// A placed or changed course, re-evaluated on the base's shared relaxed grid.
void MajViolationsCours(TBaseXiMrv& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                        uint32_t AAnciennePlaceVraie, TypeModeAuto AModeAutomatique,
                        bool APendantPosePere);
// A course taken off some weeks.
void MajViolationsDepose(TBaseXiMrv& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                         uint32_t AAnciennePlaceVraie, TypeModeAuto AModeAutomatique);
// A split course: the copy takes over the origin's relations.
void MajViolationsFractionnement(TBaseXiMrv& ABase, uint32_t ANumeroCopie, uint32_t ANumeroOrigine,
                                 const TypeDomaine& ADomaineOrigine, TypeModeAuto AModeAutomatique);
// Two pieces merged back: the target takes over the absorbed one's relations.
void MajViolationsCompactage(TBaseXiMrv& ABase, uint32_t ANumeroCible, uint32_t ANumeroFusionne);

}  // namespace calvane
