#pragma once

// The class councils' convocations: the parameters of their interface that carry row numbers.

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/viescolaire/ServiceConvocationConseil.h"

namespace calvane {

// Its parameters that carry row numbers, in the order of the method list; ANumeroConvoque
// numbers a row of the table its genre names.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceConvocationConseil();

}  // namespace calvane
