#pragma once

// The reply of a digital-workspace portal to the export of the base's identifiers, given
// back to the base so that each person keeps the CAS login the portal gives. The slot number
// travels on the wire.

#include <cstdint>
#include <vector>

#include "foundation/invocation/InterfaceInvocable.h"

namespace calvane {

#define CALVANE_METHODES_IServiceGestionExportDonneesVersENT(M) \
  M(void, GererReponseRequetesENT, (const std::vector<uint8_t>&, AReponse))
CALVANE_INTERFACE_INVOCABLE(IServiceGestionExportDonneesVersENT, ::calvane::IInterface,
                            "{B5F70CDC-338E-4572-A5ED-CEB714B3681E}",
                            CALVANE_METHODES_IServiceGestionExportDonneesVersENT);

// Registers the interface's description; called at start-up.
void EnregistrerServiceGestionExportDonneesVersENT();

}  // namespace calvane
