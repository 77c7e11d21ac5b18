#pragma once

#include <string>

namespace calvane {

// Tells the person who started the program, and the system journal, a message of a program
// that has no window: "title: text" on the standard error and in syslog (information level).
void SignalerMessageSysteme(const std::string& ATitre, const std::string& ATexte);

}  // namespace calvane
