#pragma once

namespace calvane {

// Registers what the administration channel to a server carries: serialisable exceptions, the
// invocable services and their proxies, the pipe's interlocutor, the super-user's
// authentication, the applicative administration service and the notifications a server
// pushes (updates, progress, messages). Called once at start, before any channel opens.
void EnregistrerCanalAdministration();

}  // namespace calvane
