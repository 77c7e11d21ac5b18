#pragma once

#include <string>

namespace calvane {

// The file ARelatif below ADossier, its "." and ".." segments resolved ("\" counts as "/");
// empty when it leads out of the folder or names the folder itself.
std::string FichierDansDossier(const std::string& ADossier, const std::string& ARelatif);

// The folder of the program's own executable file, ending with "/"; worked out once.
const std::string& DossierProgramme();

}  // namespace calvane
