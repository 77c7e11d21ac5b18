/*
 * Forwards the request unchanged to AfficherConfigAdminWindows, passing null as the owner window.
 */
#include "admin/serveurs/LancementConfigAdminWindows.h"

#include "admin/parametressysteme/AfficherConfigAdminWindows.h"

namespace calvane {

void LancerConfigAdminWindows(const TypeParamConfigAdminWindows& AParam) {
  AfficherConfigAdminWindows(nullptr, AParam);
}

}  // namespace calvane
