#pragma once

#include <cstdint>
#include <string>

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

// The client-type mask of the administration channel's services.
inline constexpr int32_t KMasqueClientsAdministration = 128;

// The server's application services that the administration program calls over the
// administration channel. The GUIDs and method orders are their identity on the wire.
#define CALVANE_METHODES_IServiceAdministrationApplicatifServeur(M)                        \
  M(void, StopperApplication)                                                              \
  M(void, GetLibelles, (TSortie<std::string>, ANom), (TSortie<std::string>, ADescriptif))  \
  M(void, AffecterLibelles, (const std::string&, ANom), (const std::string&, ADescriptif)) \
  M(std::string, GetJournal, (const std::string&, ACategories), (int32_t, AIndiceJournal)) \
  M(void, ReinitParamWinhttp)                                                              \
  M(bool, GetConfigRapportErreur)                                                          \
  M(void, SetConfigRapportErreur, (bool, ActiveAuto))                                      \
  M(void, GenererException)
CALVANE_INTERFACE_INVOCABLE(IServiceAdministrationApplicatifServeur, ::calvane::IInterface,
                            "{FC1D84A2-E778-405E-9634-58BD2834E883}",
                            CALVANE_METHODES_IServiceAdministrationApplicatifServeur);

void EnregistrerServiceAdministrationApplicatifServeur();

}  // namespace calvane
