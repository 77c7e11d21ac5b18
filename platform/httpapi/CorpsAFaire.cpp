#include "platform/httpapi/CorpsAFaire.h"

namespace calvane {

const std::string& TCorpsAFaire::Octets() {
  std::call_once(FFait, [this] {
    TSuite suite;
    FOctets = FFaire(suite);
    FFaire = nullptr;
    const TVerrouMutex verrou(FVerrouSuite);
    FSuite = std::move(suite);
  });
  return FOctets;
}

TCorpsAFaire::TSuite TCorpsAFaire::PrendreSuite() {
  const TVerrouMutex verrou(FVerrouSuite);
  return std::exchange(FSuite, nullptr);
}

const std::string& TCorpsAFaire::OctetsSurThreadPrincipal() {
  const std::string& octets = Octets();
  if (TSuite suite = PrendreSuite()) suite();
  return octets;
}

}  // namespace calvane
