#pragma once

// What the homework-link service declares beside its interface: the rows its parameters carry,
// and the registration of its description.

#include <cstdint>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/notation/ServiceRelationDevoirService.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationDevoirService();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationDevoirService();

}  // namespace calvane
