#pragma once

// The network trace of the process: one trace named "Reseau", created with the
// first transport, whose level is the value "Reseau" of the current user's key
// "Software\Quelm Sorbalint\Traces" (0, no trace, when absent). Levels: 1
// activation and deactivation, 2 socket events, 9 every order sent and
// dispatched. Main thread only.

#include <cstdint>
#include <string>

#include "foundation/texte/TraceSimple.h"

namespace calvane {

inline constexpr int32_t kNiveauTraceActivation = 1;
inline constexpr int32_t kNiveauTraceSocket = 2;
inline constexpr int32_t kNiveauTraceOrdres = 9;

TTraceSimple& TraceReseau();

}  // namespace calvane
