#pragma once

namespace calvane {

// True on the thread that started the process (recorded during static
// initialisation, which runs on that thread).
bool EstThreadPrincipalProcessus();

}  // namespace calvane
