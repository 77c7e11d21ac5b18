#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// Two questions about the disk that holds a path.
class TQSPartition {
 public:
  TQSPartition() = delete;

  // The volume's serial number; 0 for an empty path, a disk that is not a local fixed one, or
  // when the system cannot tell.
  static uint32_t GetVolumeInformation(const std::string& APartionName);
  // True unless the location is on a local fixed disk (a network share, a removable or optical
  // medium, an absent location); false for an empty text.
  static bool EstDisqueDistant(const std::string& APartionName);
};

}  // namespace calvane
