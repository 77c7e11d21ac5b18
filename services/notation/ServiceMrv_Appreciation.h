#pragma once

// What the appraisal services declare beside their interfaces: the evolution mark of a text,
// the rows their parameters carry, and the registration of their descriptions.

#include <cstdint>
#include <string>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/interfaces/notation/ServiceAppreciation.h"

namespace calvane {

// The evolution mark a rank-8 text stands for: "+", "=", "-", anything else none.
TypeEvolution EvolutionDeTexte(const std::string& ATexte);

const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceAppreciation();
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceAppreciationAnnuelle();
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceAppreciationGenerique();

// Registers the three interfaces' descriptions; called at start-up.
void EnregistrerServicesAppreciation();

}  // namespace calvane
