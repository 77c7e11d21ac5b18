#pragma once

// The parameters of the week-label service of courses that carry row numbers.

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/cours/ServiceRelationCoursEtiquette.h"

namespace calvane {

// In the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationCoursEtiquette();

}  // namespace calvane
