#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace calvane {

// The full path of the running executable; empty when it cannot be read.
std::string CheminExecutable();

// The words of the process's command line, the program first (at most 4096 words of at most
// 64 KiB in all are read).
std::vector<std::string> ArgumentsProcessus();

// The id of the running process.
int IdentifiantProcessus();

// The effective user id of the running process.
uint32_t IdentifiantUtilisateurProcessus();

// The process runs with the system administrator's rights (effective user root).
bool EstAdministrateurSysteme();

}  // namespace calvane
