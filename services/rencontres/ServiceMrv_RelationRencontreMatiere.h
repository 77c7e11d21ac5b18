#pragma once

// The parameters of the meetings' subject service that carry row numbers.

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/rencontres/ServiceRelationRencontreMatiere.h"

namespace calvane {

// In the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationRencontreMatiere();

}  // namespace calvane
