#pragma once

#include <string>

namespace calvane {

// What listing a folder found: the system error code (errno, 0 when the
// folder could be listed) and whether it holds any entry.
struct TResultatSonde {
  int Erreur = 0;
  bool Vide = true;
};

// Lists the first entry of the folder and closes it at once.
TResultatSonde SonderDossier(const std::string& ADossier);

// The system's text for an error code.
std::string TexteErreurSysteme(int ACode);

}  // namespace calvane
