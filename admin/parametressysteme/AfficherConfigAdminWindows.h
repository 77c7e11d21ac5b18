#pragma once

#include <functional>
#include <string>

#include "shared/systeme/Type_ParamConfigAdminWindows.h"

class QWidget;

namespace calvane {

// Shows or applies a settings request: a process without the rights runs this program again
// through the elevation command (setting CALVANE_ELEVATION) and waits for it, the main loop
// handling its messages meanwhile, owner or not; when there is none, or it fails or is refused,
// the window opens in this process (read-only without the rights). A request that names a proxy, or
// shows its page, renews the process's HTTP session. AExecutable: the program run elevated (empty:
// this one); AEstAdministrateur: whether this process has the rights (empty:
// EstAdministrateurWindows).
void AfficherConfigAdminWindows(QWidget* AProprietaire, const TypeParamConfigAdminWindows& AParam,
                                const std::string& AExecutable = {},
                                const std::function<bool()>& AEstAdministrateur = {});

}  // namespace calvane
