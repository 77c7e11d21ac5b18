#pragma once

#include <string>
#include <vector>

namespace calvane {

// Starts another program with its arguments (no shell); answers its process id. Raises
// EErreurPlateforme when it cannot be started.
int LancerProgramme(const std::string& AChemin, const std::vector<std::string>& AArguments);
// Asks the program started by LancerProgramme to end (SIGTERM), then waits for it.
void TerminerProgramme(int AProcessus);

}  // namespace calvane
