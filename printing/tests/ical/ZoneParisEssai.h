#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace calvane {

// The zone of the tests' expected times (TZ), restored afterwards.
class TZoneParisEssai {
 public:
  TZoneParisEssai() {
    if (const char* ancien = std::getenv("TZ")) FAncien = ancien;
    setenv("TZ", "Europe/Paris", 1);
  }
  ~TZoneParisEssai() {
    if (FAncien)
      setenv("TZ", FAncien->c_str(), 1);
    else
      unsetenv("TZ");
  }
  TZoneParisEssai(const TZoneParisEssai&) = delete;
  TZoneParisEssai& operator=(const TZoneParisEssai&) = delete;

 private:
  std::optional<std::string> FAncien;
};

}  // namespace calvane
