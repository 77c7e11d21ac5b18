/*
 * Registers the whole link service list through the header's template.
 */
#include "services/relations/ServicesLiens.h"

namespace calvane {

void EnregistrerServicesLiens() {
  EnregistrerServicesDeListe<TServicesLiensMrv>();
}

}  // namespace calvane
