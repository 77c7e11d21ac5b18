#pragma once

// Where the server keeps each kind of external file of a school base: the files
// that the data server publishes go to a cache in the data folder unless the
// application parameters name a folder for their kind; letters and import
// reports live in the data folder; the templates and quizzes shipped with the
// program in its own folder. Folders that do not exist are made.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace calvane {

class TXiFichierExterne;
struct IConfigurationFichierExterne;

struct TDossiersFichiersExternes {
  std::string DossierDonnees;
  std::string DossierProgramme;
  // The folder that the application parameters give to a kind; empty when none.
  std::function<std::string(uint32_t AGenre)> RepertoireConfigure;
};

// Declares every kind on the table. A non-zero base identifier adds a sub-folder
// to the kinds that hold one base's files.
void DeclarerRacinesFichiersExternes(TXiFichierExterne& AFichiers,
                                     const TDossiersFichiersExternes& ADossiers,
                                     uint32_t AIdentificateurBase);
void DeclarerRacinesFichiersExternes(IConfigurationFichierExterne& AConfiguration,
                                     const TDossiersFichiersExternes& ADossiers,
                                     uint32_t AIdentificateurBase);

// The folders that the configuration gives to the kinds that the data server publishes (1, 6,
// 7, 10, 12, 13 and 14, in this order), those it gives only: where the published files of the
// spaces are looked for after the data folder's cache.
std::vector<std::string> RepertoiresConfiguresFichiersPublies(
    const std::function<std::string(uint32_t AGenre)>& ARepertoireConfigure);

// The kinds that the data server publishes which the table declares, each with its sub-folder
// under its main root: what the spaces publish of a loaded base.
std::map<uint32_t, std::string> GenresFichiersPublies(const TXiFichierExterne& AFichiers);

// The folder of FICHIERSEXTERNES/<kind key> in the application parameters, for the kinds
// that the data server publishes; empty otherwise or when the parameters are missing.
std::string RepertoireConfigureFichiersExternes(uint32_t AGenre);

}  // namespace calvane
