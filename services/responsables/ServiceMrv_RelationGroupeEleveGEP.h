#pragma once

// The row-number parameters of the national pupils' groups service, whose interface is declared
// beside its table.

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/gep/ServiceRelationGroupeEleveGEP.h"

namespace calvane {

// Its parameters that carry row numbers.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationGroupeEleveGEP();

}  // namespace calvane
