#include "services/internet/ServicesInternet.h"

namespace calvane {

void EnregistrerServicesInternet() {
  EnregistrerServicesDeListe<TServicesInternetMrv>();
}

}  // namespace calvane
