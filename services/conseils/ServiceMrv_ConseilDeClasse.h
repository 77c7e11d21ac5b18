#pragma once

// The class councils: the parameters of their interface that carry row numbers.

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceConseilDeClasse.h"

namespace calvane {

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceConseilDeClasse();

}  // namespace calvane
