#pragma once

// The row-number parameters of the room service, whose method list storage declares (the
// loading code calls it too).

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/salles/ServiceSalle.h"

namespace calvane {

// In the order of the method list; the holders of a right travel in the table of their kind.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceSalle();

}  // namespace calvane
