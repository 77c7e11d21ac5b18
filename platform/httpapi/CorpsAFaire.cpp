#include "platform/httpapi/CorpsAFaire.h"

namespace calvane {

const std::string& TCorpsAFaire::Octets() {
  std::call_once(FFait, [this] {
    FOctets = FFaire();
    FFaire = nullptr;
  });
  return FOctets;
}

}  // namespace calvane
