#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace calvane {

// Another program started as a child of this process, for the tests that need
// a peer of their own: its process id and the first line it wrote on its
// standard output (without the line feed; empty when none came in time).
struct TProgrammeEnfant {
  int Processus = -1;
  std::string PremiereLigne;
};

// Starts the program with the arguments and waits at most ADelai for its first
// output line; it should write nothing more there. Raises EErreurPlateforme when
// the program cannot be started.
TProgrammeEnfant LancerProgramme(const std::string& AChemin,
                                 const std::vector<std::string>& AArguments,
                                 std::chrono::milliseconds ADelai);
// Ends the child started by LancerProgramme (SIGTERM, then SIGKILL after 2 s) and waits for it.
void TerminerProgramme(int AProcessus);

}  // namespace calvane
