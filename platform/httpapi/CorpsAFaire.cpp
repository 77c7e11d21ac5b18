#include "platform/httpapi/CorpsAFaire.h"

namespace calvane {

const std::string& TCorpsAFaire::Octets() {
  if (FFait.load(std::memory_order_acquire)) return FOctets;
  const TVerrouMutex verrou(FVerrouFaire);
  if (!FFait.load(std::memory_order_relaxed)) {
    // A making that raises leaves the body unmade, for the next call to try again.
    TSuite suite;
    FOctets = FFaire(suite);
    FFaire = nullptr;
    {
      const TVerrouMutex verrouSuite(FVerrouSuite);
      FSuite = std::move(suite);
    }
    FFait.store(true, std::memory_order_release);
  }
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
