#pragma once

namespace calvane {

// Whether this process may change the machine's settings that the Windows-settings mode
// handles: it runs as the system administrator, or it may write the service table and the
// HTTP configuration table.
bool EstAdministrateurWindows();

}  // namespace calvane
