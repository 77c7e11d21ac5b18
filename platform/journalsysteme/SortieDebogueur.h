#pragma once

// The debugger output of the engine's developers, and the system's tick counter
// that times its profiles. The output is off until the operator directs it to
// the standard error or to a file (of the journal folder, for instance), which
// the journal thread writes so that a trace point never waits for a disk.
// Main thread.

#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

void CouperSortieDebogueur();
void DirigerSortieDebogueurVersErreurStandard();
void DirigerSortieDebogueurVersFichier(const std::string& AChemin);
// One line; nothing while the output is off.
void EcrireSortieDebogueur(std::string_view ALigne);

// Milliseconds of the monotonic clock, as a 32-bit counter that wraps about
// every 49.7 days.
uint32_t TicksSysteme();

}  // namespace calvane
