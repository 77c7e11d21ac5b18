#pragma once

// What the teacher–meta-subject link service declares beside its interface: the rows its
// parameters carry and the registration of its description.

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/notation/ServiceRelationProfMetaMatiere.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationProfMetaMatiere();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationProfMetaMatiere();

}  // namespace calvane
