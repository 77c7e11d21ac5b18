#pragma once

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// The data server's answers to the web entries, pushed to the web server as notifications of
// the loaded base: the answer of an entry of a session, an exception the data server met, and
// the end of a change of publisher identifier. Each carries the identifier of the connection
// it came over. The slot order is the method number on the wire; the identifier is shared
// with the data server.
#define CALVANE_METHODES_INotifieurCSSaisieTrelvix(M)                                             \
  M(void, Saisie, (uint32_t, ANumeroSession), (uint32_t, AIdSaisie), (const std::string&, AJSON), \
    (int32_t, AIdentConnexion))                                                                   \
  M(void, TraceExceptionSaisie, (const std::string&, AMessage), (int32_t, AIdentConnexion))       \
  M(void, ReponseModifierIDNathan, (uint32_t, ANumeroSession), (uint32_t, AIdSaisie),             \
    (bool, AEchec), (int32_t, AIdentConnexion))
CALVANE_INTERFACE_INVOCABLE(INotifieurCSSaisieTrelvix, ::calvane::IInterface,
                            "{371B7180-9100-4032-8320-018224F6D3EE}",
                            CALVANE_METHODES_INotifieurCSSaisieTrelvix);

void EnregistrerNotifieurCSSaisieTrelvix();

}  // namespace calvane
