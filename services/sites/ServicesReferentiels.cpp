#include "services/sites/ServicesReferentiels.h"

namespace calvane {

void EnregistrerServicesReferentiels() {
  EnregistrerServicesDeListe<TServicesReferentielsMrv>();
}

}  // namespace calvane
