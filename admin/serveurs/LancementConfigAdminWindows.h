#pragma once

#include "shared/systeme/Type_ParamConfigAdminWindows.h"

namespace calvane {

// Runs this program again in its Windows-settings mode on the request and waits for its end
// (a few minutes at most: the mode asks nothing of the user for the requests made here).
void LancerConfigAdminWindows(const TypeParamConfigAdminWindows& AParam);

}  // namespace calvane
