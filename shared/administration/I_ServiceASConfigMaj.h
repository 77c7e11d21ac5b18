#pragma once

#include <string>

#include "shared/administration/Type_ParamClientSvcMaj.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "shared/administration/TypeVersionDecrit.h"

namespace calvane {

// The automatic updates of the server over the administration pipe, every operation under the
// session key. The update-service client implements the same operations.
#define CALVANE_METHODES_IServiceASConfigMaj(M)                                                  \
  M(void, GetInformations, (TSortie<TypeParamClientSvcMaj>, AParam), (TSortie<bool>, AConnecte), \
    (TSortie<TypeVersion>, AMeilleureVersion))                                                   \
  M(void, SetParam, (const TypeParamClientSvcMaj&, AParam))                                      \
  M(void, SetMeilleureVersion, (const TypeVersion&, AVersion))                                   \
  M(void, ChercherDerniereVersionEx, (bool, AForcerInterrogation),                               \
    (TSortie<TypeVersion>, AVersion))                                                            \
  M(bool, VersionDisponible, (const TypeVersion&, AVersion))                                     \
  M(void, TelechargerVersion, (const TypeVersion&, AVersion))                                    \
  M(int32_t, NombreAutresClientsDeMemeExecutable)                                                \
  M(void, InstallerVersion, (const TypeVersion&, AVersion))                                      \
  M(bool, ServiceTelechargementAccessible)                                                       \
  M(bool, DroitDEcrireDans, (const std::string&, ACheminUnc))                                    \
  M(std::string, GetJournal, (const std::string&, ACategories), (int32_t, AIndiceJournal))       \
  M(void, Demarrer)                                                                              \
  M(void, AttendreConnexionServiceMaj)
CALVANE_INTERFACE_INVOCABLE(IServiceASConfigMaj, ::calvane::IInterface,
                            "{142AC0E3-9632-46A9-A82F-A212121C106A}",
                            CALVANE_METHODES_IServiceASConfigMaj);

void EnregistrerServiceASConfigMaj();

}  // namespace calvane
