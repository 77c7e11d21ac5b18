#pragma once

#include <string>

namespace calvane {

// The facts of one request that the blacklist keys and journals by.
struct TypeInfosBlackList {
  std::string AdresseIP;
  std::string AdresseIPAvecProxy;
  std::string XForwardedFor;
  // The client address is one of the trusted proxies: the forwarded-for header counts.
  bool EstUneAdresseXForwardedFor = false;
  std::string IpOrigine;
  std::string ChaineProxy;
};

}  // namespace calvane
