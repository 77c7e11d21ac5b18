#pragma once

// The storage layer's name for the lookup of a base's service, which the
// grade helpers below it share.

#include "foundation/base/ServiceDeBase.h"
