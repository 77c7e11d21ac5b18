#pragma once

// The staff service's parameters that carry row numbers (the interface itself is declared with
// the staff tables, where their default-row managers reach it too).

#include <vector>

#include "schooldata/personnels/ServicePersonnel.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServicePersonnel();

}  // namespace calvane
