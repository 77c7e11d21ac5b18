#pragma once

#include <memory>

#include "application/modele/ApplicationQuelm.h"
#include "shared/application/LigneDeCommande.h"

namespace calvane {

// The words of the command line that make the program an installation helper (compared
// exactly, case included).
inline constexpr const char* KMotInstallationHebergee = "INSTALLATION_HB";
inline constexpr const char* KMotInstallationServiceWindows = "INSTALLATION_SERVICEWINDOWS";
inline constexpr const char* KMotSignalementAppAdmin = "SIGNALEMENT_APPADMIN";

// The title and text of the program started by hand where it may not run.
inline constexpr const char* KTitreLancementImpossible = "Lancement impossible";
inline constexpr const char* KTexteLancementImpossible =
    "Cette application doit fonctionner en tant que service Windows.\r\nPour la piloter, utilisez "
    "l'application d'administration accessible depuis votre menu « Démarrer ».";

// The application of this run, chosen from the command line:
//   - an installation word first: the hosted-installation application;
//   - else the switch maj or testmaj: the update client;
//   - else, outside a service (switch svc) and unless ALancementAutorise (the common option
//     autoriserlancementserveursansservicent, or a debugger attached): the application that
//     only says "Lancement impossible";
//   - else the HTTP server application.
// A wrong hosted-installation parameter raises "Paramètre incorrect" or "Chaîne de caractères
// tronquée".
std::unique_ptr<TApplicationQuelm> CreerApplicationSelonLigne(const TLigneDeCommande& ALigne,
                                                              TBouclePrincipale* ABoucle,
                                                              bool ALancementAutorise);

// The application of this process, from its own command line, recorded as the process's
// current application (TInstanceApplicationQuelm).
TApplicationQuelm& FabriquerApplication(TBouclePrincipale* ABoucle);

}  // namespace calvane
