#pragma once

// The timetable's overlap analyser and evaluation weeks given to the course
// verifiers below, which cannot reach this layer: the server registers the
// object at start-up under IAnalyseSuperpositionCours.

#include "storage/verificateurs/AnalyseSuperpositionCours.h"

namespace calvane {

TRef<IAnalyseSuperpositionCours> CreerAnalyseSuperpositionCoursMrv();

}  // namespace calvane
