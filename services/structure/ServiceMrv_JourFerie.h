#pragma once

// What the server adds to the bank-holiday service declared below it: its row-number
// parameters and the registration of its description.

#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/calendrier/ServiceJourFerie.h"

namespace calvane {

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceJourFerie();

// Registers the interface's description; called at start-up.
void EnregistrerServiceJourFerie();

}  // namespace calvane
