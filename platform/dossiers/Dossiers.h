#pragma once

#include <string>

namespace calvane {

// The folders that stand for the system's special folders. Each is read from an
// environment variable first (listed in the README), then from the XDG variables,
// then from the home folder; none is created here.
//
//   configuration    CALVANE_DOSSIER_CONFIG, else $XDG_CONFIG_HOME/calvane,
//                    else ~/.config/calvane
//   program data     CALVANE_DOSSIER_DONNEES_PROGRAMME, else $XDG_DATA_HOME/calvane,
//                    else ~/.local/share/calvane (machine-wide data of the programs)
//   application data CALVANE_DOSSIER_DONNEES_APPLICATION, else $XDG_STATE_HOME/calvane,
//                    else ~/.local/state/calvane (data of the current user)
//   temporary        TMPDIR, else /tmp
std::string DossierConfiguration();
std::string DossierDonneesProgramme();
std::string DossierDonneesApplication();
std::string DossierTemporaire();

}  // namespace calvane
