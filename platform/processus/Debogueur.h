#pragma once

namespace calvane {

// True when a debugger (or any tracer) is attached to the process: the "TracerPid" line of
// /proc/self/status names a process. False when that file cannot be read.
bool DebogueurAttache();

}  // namespace calvane
