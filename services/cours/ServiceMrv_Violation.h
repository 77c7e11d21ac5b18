#pragma once

// The row-number parameters of the violation service and its registration.

#include <cstdint>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/cours/ServiceViolation.h"

namespace calvane {

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceViolation();

// Registers the interface's description; called at start-up.
void EnregistrerServiceViolation();

}  // namespace calvane
