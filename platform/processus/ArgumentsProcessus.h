#pragma once

#include <string>
#include <vector>

namespace calvane {

// The words of the process's command line, the program's path first (read from
// /proc/self/cmdline; empty when it cannot be read).
std::vector<std::string> ArgumentsProcessus();

// The full path of the running program (empty when it cannot be read).
std::string CheminProgramme();

}  // namespace calvane
