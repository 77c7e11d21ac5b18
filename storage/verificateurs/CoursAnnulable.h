#pragma once

// Whether a course may be cancelled on some weeks, as the checks of
// cancellations and of substitute courses ask it: the course exists, is a
// normal or historical course that is not a father, and the weeks lie within
// its own together with those on which a historical course already replaces
// it.

#include <cstdint>
#include <string>

#include "foundation/temps/TypeDomaine.h"

namespace calvane {

class TBaseXiMrv;

bool CoursAnnulable(TBaseXiMrv& ABase, uint32_t ACours, const TypeDomaine& ADomaine);

// Empty when the course may be cancelled; otherwise "Cours non annulable :"
// and the reasons: the course is missing, or its status, placement, parentage
// and weeks.
std::string RaisonsCoursNonAnnulable(TBaseXiMrv& ABase, uint32_t ACours,
                                     const TypeDomaine& ADomaine);

}  // namespace calvane
