#pragma once

#include <cstdint>
#include <string_view>

namespace calvane {

class TMemory {
 public:
  // The peak virtual size of the current process in bytes (VmPeak), at most 0xFFFFFFFF;
  // raises EErreurPlateforme when the system does not tell.
  static uint32_t ProcessMemory();
  // The same read from the text of a process status file.
  static uint32_t ProcessMemoryDepuisStatut(std::string_view AStatut);
};

}  // namespace calvane
