#pragma once

// The colour words and their conversions live with the pictures, below the printing engine,
// which draws with them too.
#include "shared/images/Couleurs.h"
