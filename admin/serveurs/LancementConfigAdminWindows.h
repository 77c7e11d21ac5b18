#pragma once

#include "shared/systeme/Type_ParamConfigAdminWindows.h"

namespace calvane {

// Applies the request in the Windows-settings mode, with no window of its own as owner.
void LancerConfigAdminWindows(const TypeParamConfigAdminWindows& AParam);

}  // namespace calvane
