#pragma once

// The row-number parameters of the class-council session service, whose method list the
// school data declares.

#include <vector>

#include "schooldata/viescolaire/ServiceSessionConseil.h"
#include "services/cours/NumeroArticleParametre.h"

namespace calvane {

// In the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceSessionConseil();

}  // namespace calvane
