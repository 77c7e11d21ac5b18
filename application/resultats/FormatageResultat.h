#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/erreurs/I_Resultat.h"

namespace calvane {

// The message of the result; when it has sub-results, an empty line, "Détail :", then each
// sub-result's message on a line of its own after an empty line. Line breaks are CR LF.
std::string TexteDetailleResultat(IResultat& AResultat);

// The message of the result, then for each sub-result CR LF, the separator, its title and CR LF
// when asked and it has one, and its message.
std::string TexteResultatAvecSousResultats(IResultat& AResultat, bool AAvecTitre,
                                           const std::string& ASeparateur);

// The whole tree, one result a line, each indented by two spaces a level, a result with
// sub-results followed by their count in brackets; past the first AMaximumParNiveau sub-results
// of a result, one line counts the others. Line breaks are CR LF.
std::string TexteArbreResultat(IResultat& AResultat, size_t AMaximumParNiveau);

// Shows the detailed text through the simple-message display (error kind when the result
// failed, information otherwise) and answers its answer: 1 without showing anything for a
// cancelled result when AIgnorerAnnulation; 6 when no display is registered or off the main
// thread.
int32_t AfficherResultat(IResultat& AResultat, const std::string& ATitre, bool AIgnorerAnnulation);

// Declares the unit's text. Called once at start-up.
void EnregistrerFormatageResultat();

}  // namespace calvane
