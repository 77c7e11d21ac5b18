#pragma once

// The catalogue of the course engine's constraints and the one routine that
// assembles them, level by level, into a normal or a substitute set. Each set
// keeps only the constraints whose reasons it can produce.

#include <memory>

#include "schooldata/calculateur/Diagnostic.h"

namespace calvane {

class TBaseXiMrv;
class TJeuDeContraintesCours;
class TOptimisationsCoursPeres;

// The reasons that depend on the half-day limits and on half-board.
TypeDiagnostics DiagnosticsDemiJournees();
// The reasons of the constraints between two subjects of a class.
TypeDiagnostics DiagnosticsMatieres();

// A TJeuDeContraintesSubstitut when APourSubstitut. The caller owns the set;
// the set owns its context and its constraints. AOptimPere is not owned and
// may be null.
std::unique_ptr<TJeuDeContraintesCours> CreerJeuDeContraintesCours(
    TBaseXiMrv& ABase, TOptimisationsCoursPeres* AOptimPere, bool APourSubstitut);

}  // namespace calvane
