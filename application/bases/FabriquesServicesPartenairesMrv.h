#pragma once

namespace calvane {

// Registers the factories of the establishments', contact details' and other partner services
// and the descriptions of their interfaces; called once at start-up.
void EnregistrerFabriquesServicesPartenairesMrv();

}  // namespace calvane
