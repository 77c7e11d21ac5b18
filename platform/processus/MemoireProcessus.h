#pragma once

#include <cstdint>
#include <string_view>

namespace calvane {

class TMemory {
 public:
  // The peak of the memory the current process really holds, in bytes, at most 0xFFFFFFFF:
  // its peak resident size (VmHWM). Linux keeps no peak of the private memory a process
  // committed; of the peaks it keeps, the virtual one (VmPeak) counts every reservation of the
  // allocator and of the threads' stacks (0.9 to 1.1 GB on a server whose resident peak is
  // 155 MB), where the resident one follows what the process uses, its mapped code (some 60 MB)
  // included.
  // Raises EErreurPlateforme when the system does not tell.
  static uint32_t ProcessMemory();
  // The same read from the text of a process status file.
  static uint32_t ProcessMemoryDepuisStatut(std::string_view AStatut);
};

}  // namespace calvane
