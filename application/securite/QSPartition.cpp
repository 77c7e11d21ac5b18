/*
 * Answers both questions through the platform's partition functions, handling the empty path here
 * first.
 */
#include "application/securite/QSPartition.h"

#include "platform/fichiers/Partition.h"

namespace calvane {

uint32_t TQSPartition::GetVolumeInformation(const std::string& APartionName) {
  if (APartionName.empty()) return 0;
  return NumeroSerieVolume(APartionName);
}

bool TQSPartition::EstDisqueDistant(const std::string& APartionName) {
  if (APartionName.empty()) return false;
  std::string racine = APartionName;
  // Gives one form to both spellings: "/data" and "/data/" are each queried as "/data/".
  if (racine.size() > 1 && racine.back() == '/') racine.pop_back();
  racine += '/';
  return !EstSurDisqueLocalFixe(racine);
}

}  // namespace calvane
