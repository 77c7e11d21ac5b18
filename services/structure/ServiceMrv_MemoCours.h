#pragma once

// The remote description of the memos of courses (the interface is declared with the tables).

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/cours/ServiceMemoCours.h"

namespace calvane {

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceMemoCours();

// Registers the interface's description; called at start-up.
void EnregistrerServiceMemoCours();

}  // namespace calvane
