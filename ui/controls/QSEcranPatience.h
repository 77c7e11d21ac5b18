#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shared/attente/ImplAttenteRetourAsynchrone.h"

class QWidget;

namespace calvane {

// The exit code that a program killed for outliving its delay is given.
inline constexpr uint32_t KCodeSortieDelaiDepasse = 1460;

// The words that run AFichier for the verb: "runas" puts the command of the setting
// CALVANE_ELEVATION (blank-separated words; empty: no elevation, so no words) in front; "open"
// and "explore" hand anything but an executable file to xdg-open; any other verb runs the file.
std::vector<std::string> MotsLancement(const std::string& AFichier,
                                       const std::vector<std::string>& AParametres,
                                       const std::string& AVerbe);

// Starts the file (no shell: each parameter one word) and waits for its end. With a waiter the
// application's other windows are disabled meanwhile and its messages handled; past ADelai
// milliseconds (0: no limit) the program is killed, AExitCode takes 1460 and the answer is
// false; an interruption of the waiter passes on and the program keeps running. Without a
// waiter the process is waited for ADelai at most (0 only looks): true, with its code, when it
// ended. False when it could not be started. AModeAffichage is kept for the callers' sake: the
// started program chooses its own windows. AHorloge: the tick count in milliseconds (the
// steady clock by default).
bool LancerEtAttendre(const std::string& AFichier, const std::vector<std::string>& AParametres,
                      const std::string& ARepertoire, const std::string& AVerbe,
                      int32_t AModeAffichage, uint32_t& AExitCode, QWidget* AParent,
                      const TRef<IAttenteRetourAsynchrone>& AAttente, uint32_t ADelai,
                      const std::function<uint32_t()>& AHorloge = {});

// Opens the folder in the file manager, without waiting.
void ExplorerDossier(const std::string& AChemin);
// Opens the document with the program the desktop gives its kind (the shell's "open"), without
// waiting.
void OuvrirDocument(const std::string& AChemin);

}  // namespace calvane
