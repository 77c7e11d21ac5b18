#pragma once

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"
#include "web/saisie/DictionnaireFlux.h"

namespace calvane {

// The data server's service for the web server: what users enter in the web spaces goes
// there; none of the calls answers at once (the answers come back as notifications carrying
// the entry identifier and the session number). The slot order is the method number on the
// wire.
#define CALVANE_METHODES_IServiceTrelvix(M)                                           \
  M(void, SaisieTrelvix, (uint32_t, ANumeroSession), (uint32_t, AIdSaisie),           \
    (bool, AAvecReponseForcee), (const std::string&, AXML),                           \
    (TDictionnaireFlux*, ADictionnaireFlux), (int32_t, AIdentConnexion))              \
  M(void, ModifierLoginCAS, (const std::string&, AJSON), (int32_t, AIdentConnexion))  \
  M(void, RecupererInfosConnexion, (uint32_t, ANumeroSession), (uint32_t, AIdSaisie), \
    (const std::string&, AJSON), (int32_t, AIdentConnexion))                          \
  M(void, ModifierIDNathan, (uint32_t, ANumeroSession), (const std::string&, AJSON),  \
    (uint32_t, AIdSaisie), (int32_t, AIdentConnexion))                                \
  M(void, Authentification, (const std::string&, AJSON))                              \
  M(void, MAJSemainesClotureesSiClotureAutomatique)
CALVANE_INTERFACE_INVOCABLE(IServiceTrelvix, ::calvane::IInterface,
                            "{08A26AF4-B970-40BC-9FC4-B90FA2041CFD}",
                            CALVANE_METHODES_IServiceTrelvix);

void EnregistrerServiceTrelvix();

}  // namespace calvane
