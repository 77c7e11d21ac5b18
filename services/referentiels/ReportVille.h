#pragma once

// The rows that name a town, handed to another town (or to none) before the town goes: the
// clearing steps of a town's deletion, and the move of a town's rows to its twin without
// department when a department goes. One cascade table, in the order the rows are cleared.

#include <cstdint>

#include "foundation/erreurs/I_Resultat.h"

namespace calvane {

class TServiceBaseTransactionnel;

// Every row of the base that names AVille names ANouvelle afterwards (0: none). Raises on the
// first row that cannot be changed; the caller's transaction undoes the others.
// An array operation's result in error raised as such.
void VerifierResultat(const TRef<IResultat>& AResultat);

void ReporterVille(const TServiceBaseTransactionnel& AService, uint32_t AVille, uint32_t ANouvelle);

}  // namespace calvane
