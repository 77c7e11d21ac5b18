#pragma once

namespace calvane {

// The administration program: the Windows-settings mode when its first word is exactly
// "CONFIG_ADMIN_WINDOWS", else the normal mode. Answers the exit code.
int ExecuterAdminServeurHttpCalvane(int AArgc, char** AArgv);

}  // namespace calvane
