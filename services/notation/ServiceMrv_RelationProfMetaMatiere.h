#pragma once

// What the server adds to the teacher/meta-subject link service declared below it: its
// row-number parameters and the registration of its description.

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/matieres/ServiceRelationProfMetaMatiere.h"

namespace calvane {

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRelationProfMetaMatiere();

// Registers the interface's description; called at start-up.
void EnregistrerServiceRelationProfMetaMatiere();

}  // namespace calvane
