#include "services/sites/ServicesSites.h"

namespace calvane {

void EnregistrerServicesSites() {
  EnregistrerServicesDeListe<TServicesSitesMrv>();
}

}  // namespace calvane
